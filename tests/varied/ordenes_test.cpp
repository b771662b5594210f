/*
 * Plays two games in which the user puts things in order, and checks their animation, sound and
 * final lists. The helpers turn pages, pick characters and see to pending matters, looking widgets
 * up by picture. The tests open a game themselves, while the two play functions expect a driver
 * that is already at the start of theirs and carry it through to the stored result.
 */
#include <set>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> rows(Driver& driver) { return driver.texts("list_text"); }

void turn(Driver& driver, int pages) {
  for (int i = 0; i < pages; ++i) driver.tap("Siguiente");
}

/// Taps characters by the letters that they carry.
void rank(Driver& driver, const std::string& letters) {
  // A letter that no tile's picture ends in is passed over silently, unlike in attend, which
  // throws.
  for (const char letter : letters) {
    for (const Widget& tile : driver.all("list_personajes_opciones"))
      if (tile.picture.back() == letter) driver.tap(tile);
    driver.wait(0.3);
  }
}

void attend(Driver& driver, const std::string& thing) {
  // Just the first match is clicked, and the search is by part of the picture's name, so it still
  // finds a thing whose picture has changed.
  for (const Widget& button : driver.all("list_buttons_prioridades"))
    if (button.picture.find(thing) != std::string::npos) return driver.click(button.center());
  throw DriverError("no " + thing);
}

TEST(Cocodrilo, TheCrossingIsUndoneByGoingBackAndPlaysAgain) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_COCODRILO);
  turn(driver, 7);
  // Both positions are taken on the page before the crossing, as the reference for going back.
  const float home = driver.get("bote").x;
  const float lair = driver.get("cocodrilo").x;
  turn(driver, 1);
  driver.wait(1);
  driver.tap("Regresar");
  // Time passes before the comparison so that a movement still running would show up as a shifted
  // boat or crocodile.
  driver.wait(2);
  EXPECT_EQ(driver.get("bote").x, home);
  EXPECT_EQ(driver.get("cocodrilo").x, lair);
  EXPECT_FALSE(driver.shown("humanL3"));
  turn(driver, 1);
  driver.wait(2.5);
  EXPECT_EQ(driver.get("bote").x, driver.get("bote2").x);
  EXPECT_EQ(driver.get("cocodrilo").x, driver.get("cocodrilo2").x);
}

TEST(Prioridades, SoundsFollowTheMuteSettingAndStopWithTheScreen) {
  for (const int mute : Sonidos::mute_states) {
    Driver driver;
    startGame(driver, Datos_Globales::TEST_PRIORIDADES);
    // The setting is changed before the button that starts the sounds is tapped.
    Sonidos::mute = mute;
    driver.tap("bt_continue");
    driver.wait(5);
    EXPECT_THAT(driver.device.playing(), SizeIs(mute == Sonidos::MUTE_NONE ? 5 : 0));
    driver.screen(Datos_Globales::SCENE_LEVELMAP);
    driver.wait(1);
    EXPECT_THAT(driver.device.playing(), IsEmpty());
  }
}

TEST(Prioridades, WhatIsSeenToFallsStillAndSilentAndCountsOnce) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_PRIORIDADES);
  // This comes before the start and must not count: with the baby counted once despite two clicks,
  // 4 of the 5 matters remain.
  attend(driver, "door");
  driver.tap("bt_continue");
  attend(driver, "baby");
  attend(driver, "baby");
  EXPECT_EQ(driver.text("text_disponible"), "Asuntos pendientes: 4");

  std::set<std::string> pictures;
  for (int i = 0; i < 30; ++i) {
    driver.wait(0.1);
    for (const Widget& button : driver.all("list_buttons_prioridades")) pictures.insert(button.picture);
  }
  // The baby keeps one still picture while the other four things go through four each, so 3
  // seconds of sampling collect 17 names.
  EXPECT_THAT(pictures, SizeIs(1 + 4 * 4));
  const auto playing = driver.device.playing();
  EXPECT_THAT(playing, SizeIs(4));
  for (const auto& sound : playing) EXPECT_NE(sound.clip, "prioridades/bebe");
}

}  // namespace

void playCocodrilo(Driver& driver) {
  for (int page = 0; page < 12; ++page) {
    driver.wait(1);
    expectSoundPage(driver, "page" + std::to_string(page));
    turn(driver, 1);
  }
  // Once the ranking is reached, the story can no longer be paged back.
  EXPECT_FALSE(driver.get("bt_anterior").enabled);
  rank(driver, "hi");
  expectSoundPage(driver, "ranking");
  // With "hi" before it, this makes five characters, which enables the next button.
  rank(driver, "lda");
  EXPECT_TRUE(driver.get("bt_siguiente").enabled);
  // A second tap takes a character out. That leaves h, l and d, and the next call adds a and then
  // i, so the order becomes h, l, d, a, i.
  rank(driver, "ia");
  EXPECT_FALSE(driver.get("bt_siguiente").enabled);
  rank(driver, "ai");
  turn(driver, 1);
  rank(driver, "h");
  turn(driver, 1);
  EXPECT_THAT(driver.text("txt_pregunta"), EndsWith("para usted es: Honradez"));
  EXPECT_THAT(driver.text("text_descripcion_primero"), testing::StartsWith("Honradez: "));
  EXPECT_EQ(driver.text("txt_valor"), "HONRADEZ");
  expectSoundPage(driver, "verdict");
  driver.tap("bt_continuar");
  EXPECT_THAT(rows(driver),
              ElementsAre("1- Honradez", "2- Amistad", "3- Lealtad", "4- Decencia", "5- Integridad"));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "b");
}

void playPrioridades(Driver& driver) {
  expectSoundPage(driver, "intro");
  driver.tap("bt_continue");
  // The order matters, as the verdict and list below are expected for this sequence. The continue
  // button must stay hidden until the fifth thing is seen to.
  for (const char* thing : {"water", "door", "clothes", "baby", "phone"}) {
    EXPECT_FALSE(driver.shown("bt_continue"));
    attend(driver, thing);
    expectSoundPage(driver, thing);
  }
  driver.tap("bt_continue");
  EXPECT_THAT(driver.text("text_comentario"), EndsWith("sería: Amor"));
  expectSoundPage(driver, "verdict");
  driver.tap("bt_continue");
  EXPECT_THAT(rows(driver), ElementsAre("1- Amor", "2- Amistad", "3- Dinero", "4- Familia", "5- Trabajo"));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "lv");
}
