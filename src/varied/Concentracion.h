#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// The time for a turn after so many right answers. It has no floor.
float segundosDeConcentracion(int aciertos);

/// The name of one colour, written in the ink of any.
struct ButtonConcentracion {
  enum { COLOR_ROJO, COLOR_AZUL, COLOR_VERDE, COLOR_MORADO };

  void ChangeTextAndColor(int index_txt, int index_tinta);

  ui::Button button;
  ui::Text text = button.get<ui::Text>("text");
  int index_text = COLOR_ROJO;
  int index_color = COLOR_ROJO;
};

/// Which of four coloured words says the colour asked for, or is written in it?
class ConcentracionManager final : public Juego {
 public:
  explicit ConcentracionManager(const ui::Node& layout);

 private:
  void SiguienteJuego();
  void ComprobarSeleccion(const ButtonConcentracion& button);
  void MostrarResultados();

  std::vector<ButtonConcentracion> list_buttons;
  const ui::Text txt_pregunta = layout.get<ui::Text>("txt_pregunta");
  /// The colour asked for, as a word if `es_texto` and as an ink if not.
  int indexRespuesta = 0;
  bool es_texto = false;
  /// The right answers so far.
  int aumentar_dificultad = 0;
  bool acabo_tiempo = false;
};

struct Concentracion final : TestConJuego<TestIds::TEST_CONCENTRACION, ConcentracionManager> {
  static constexpr const char* BUSCAR = "BUSCAR";
  static constexpr const char* PALABRA = "PALABRA";
  static constexpr const char* COLOR = "COLOR";

  explicit Concentracion(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/ConcentracionPrefab") {}
  void Llenar() override;
};
