/*
 * Declares a screen that ends on the first fruit tapped, and the test data that supplies its texts
 * and results.
 */
#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// One tap on one of five fruits; the fruit is the result.
class FrutasManager final : public Juego {
 public:
  explicit FrutasManager(const ui::Node& layout);

 private:
  void MostrarResultados(int indexFrutaElegida);

  // This list and the buttons are filled before the constructor's body runs, which pairs them by
  // index: picture k goes on button k.
  const std::vector<platform::Sprite> list_sprites_frutas =
      platform::loadSheet("graphics/Tests/TestFrutas/frutas");
  const std::vector<ui::Button> list_botones_frutas = layout.all<ui::Button>("list_botones_frutas");
  const ui::Text txt_comentario = layout.get<ui::Text>("txt_comentario");
};

struct Frutas final : TestConJuego<TestIds::TEST_FRUTAS, FrutasManager> {
  // Keys, not texts: Llenar() gives each its wording in dic_frases_extras.
  static constexpr const char* ELEGIR = "ELEGIR";
  static constexpr const char* PERA = "PERA";
  static constexpr const char* BANANO = "BANANO";
  static constexpr const char* TOMATE = "TOMATE";
  static constexpr const char* LIMON = "LIMON";
  static constexpr const char* FRESA = "FRESA";

  explicit Frutas(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/FrutasPrefab") {}
  void Llenar() override;
};
