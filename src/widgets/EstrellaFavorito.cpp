#include "widgets/EstrellaFavorito.h"

#include "engine/Datos_Globales.h"

EstrellaFavorito::EstrellaFavorito(const ui::Node& layout, Color recien_puesta, const char* sonido)
    : bt_favoritos(layout.get<ui::Button>("bt_favoritos")),
      aviso_favoritos(layout.get("aviso_favoritos")),
      recien_puesta_(recien_puesta),
      sonido_(sonido) {
  bt_favoritos.onClick([this] { ChangeFavoriteTest(); });
  Actualizar();
}

void EstrellaFavorito::Pintar(Color color) const { bt_favoritos.setInk(color.withAlpha(0.75F)); }

void EstrellaFavorito::Actualizar() const {
  Pintar(Datos_Globales::esFavorito(Datos_Globales::ACTUAL_TEST) ? Color::white() : Color::black());
}

void EstrellaFavorito::ChangeFavoriteTest() {
  Sonidos::PlaySound(sonido_);
  const int test = Datos_Globales::ACTUAL_TEST;
  const bool se_adiciona = !Datos_Globales::esFavorito(test);
  if (se_adiciona) {
    Datos_Globales::list_favoritos_test.push_back(test);
    bt_favoritos.setInteractable(false);
  } else {
    std::erase(Datos_Globales::list_favoritos_test, test);
  }
  Datos_Globales::saveData();
  Pintar(se_adiciona ? recien_puesta_ : Color::black());
  aviso_favoritos.MostrarFavorito(se_adiciona, [this] { bt_favoritos.setInteractable(true); });
}
