/*
 * Declares the colour game and its data: the manager collects the picks, and Colores8 holds the
 * phrase keys and the texts they are turned into.
 */
#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// Four picks among eight colours. What a colour says depends on the turn in which it was picked.
class Colores8Manager final : public Juego {
 public:
  explicit Colores8Manager(const ui::Node& layout);

 private:
  void ContinuarInstrucciones();
  void MostrarResultados();

  // Read from the layout member of the base class, which is constructed before these fields. A
  // button's position here is its colour's index in results.
  const std::vector<ui::Button> list_buttons_colors = layout.all<ui::Button>("list_buttons_colors");
  const ui::Text txt_comentario = layout.get<ui::Text>("txt_comentario");
  // Indexes of the picked colours in order of picking, so a position here is a turn.
  std::vector<int> list_colores_seleccionados;
};

struct Colores8 final : TestConJuego<TestIds::TEST_8COLORES, Colores8Manager> {
  static constexpr const char* INSTRUCCIONES_1 = "INSTRUCCIONES_1";
  static constexpr const char* INSTRUCCIONES_2 = "INSTRUCCIONES_2";
  static constexpr const char* INSTRUCCIONES_3 = "INSTRUCCIONES_3";
  static constexpr const char* INSTRUCCIONES_4 = "INSTRUCCIONES_4";
  static constexpr const char* TITULO_DIRECCION = "TITULO_DIRECCION";
  static constexpr const char* TITULO_RECHAZO = "TITULO_RECHAZO";
  static constexpr const char* TITULO_POTENCIAL = "TITULO_POTENCIAL";
  static constexpr const char* TITULO_ESTADO_ACTUAL = "TITULO_ESTADO_ACTUAL";

  explicit Colores8(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/Colores8Prefab") {}
  void Llenar() override;
};
