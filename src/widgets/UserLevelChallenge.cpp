/*
 * Fills the level panel from the challenge service. One level number picks the text, the
 * creature's name and the badge, so the names and the sheet must both reach it: at() throws for a
 * level beyond them. The bar and the badge are animated by tasks kept in the object, so that a new
 * call can stop the ones still running.
 */
#include "widgets/UserLevelChallenge.h"

#include "services/ApiChallenges.h"
#include "text/Glosario.h"

namespace {

std::vector<std::string> nombresDeNiveles() {
  using G = Glosario;
  // Fifty names, for levels 0 to 49: HUMAN is 44, and ALIEN fills 45 to 49.
  return {G::CELL(),      G::JELLYFISH(), G::WORM(),   G::SLUG(),      G::SNAIL(),      G::CATERPILLAR(),
          G::BUTTERFLY(), G::FLY(),       G::BEE(),    G::DRAGONFLY(), G::ANT(),        G::SCORPION(),
          G::FISH(),      G::FROG(),      G::MOUSE(),  G::HEDGEHOG(),  G::ROOSTER(),    G::TURTLE(),
          G::SQUIRREL(),  G::RABBIT(),    G::OWL(),    G::CHAMELEON(), G::OCTOPUS(),    G::DOG(),
          G::CAT(),       G::PIG(),       G::HORSE(),  G::DEER(),      G::RHINO(),      G::GIRAFFE(),
          G::CROCODILE(), G::PIGEON(),    G::CROW(),   G::FOX(),       G::WOLF(),       G::TIGER(),
          G::SHARK(),     G::WHALE(),     G::MONKEY(), G::GORILLA(),   G::CHIMPANZEE(), G::ELEPHANT(),
          G::DOLPHIN(),   G::ORANGUTAN(), G::HUMAN(),  G::ALIEN(),     G::ALIEN(),      G::ALIEN(),
          G::ALIEN(),     G::ALIEN()};
}

}  // namespace

UserLevelChallenge::UserLevelChallenge(const ui::Node& panel)
    : text_level(panel.get<ui::Text>("text_level")),
      text_name_user_level(panel.get<ui::Text>("text_name_user_level")),
      slider_bar_level(panel.get<ui::Slider>("slider_bar_level")),
      image_level(panel.get<ui::Image>("image_level")),
      userlevel_names(nombresDeNiveles()) {}

void UserLevelChallenge::CargarDatosUsuario() {
  const int nivel = ApiChallenges::GetNivelRetos();
  text_level.setText(std::to_string(nivel));
  text_name_user_level.setText(userlevel_names.at(nivel));

  // A fill still under way would go on moving the bar after it is set back to 0.
  llenado_.cancel();
  slider_bar_level.setValue(0);
  llenado_ = ui::valueTo(slider_bar_level, ApiChallenges::GetPorcentajeActual(), 1);

  if (list_sprites_user.empty())
    list_sprites_user = platform::loadSheet("graphics/player_level/sd_playerlevels");
  image_level.setPicture(list_sprites_user.at(nivel));
  sacudida_.cancel();
  sacudida_ = ui::shakeScale(image_level, 0.75F, 1);
}
