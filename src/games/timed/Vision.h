#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// How much brighter the odd tile is at a level, in 255ths. Past the last level it stays as at the last.
int deltaDeTono(int nivel);
/// The time for a grid, which grows with the level.
float segundosDeVision(int nivel);

/// Which tile of the grid is slightly brighter than the rest?
class VisionManager final : public Juego {
 public:
  explicit VisionManager(const ui::Node& layout);

 private:
  static constexpr int numero_de_rondas_para_subir_dificultad = 6;

  void ResetGame();
  void RevisarDificultad();
  void SubirDificultad();
  void RevisarRespuesta(bool correcta);
  void MostrarResultados();

  /// One square grid serves both orientations, so the odd tile keeps its place when the screen turns.
  const std::vector<ui::Button> list_images = layout.all<ui::Button>("list_images");
  int delta_tono_color = 0;
  /// The level.
  int dificultad_actual = 0;
  /// The right answers since it last rose.
  int dificultad = 0;
};

struct Vision final : TestConJuego<TestIds::TEST_VISION, VisionManager> {
  static constexpr const char* PULSE_EN_DIFERENTE = "PULSE_EN_DIFERENTE";

  explicit Vision(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/VisionPrefab") {}
  void Llenar() override;
};
