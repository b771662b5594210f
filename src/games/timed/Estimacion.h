#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/reglas.h"
#include "games/timed/TestParaDos.h"

namespace estimacion {

enum class Acierto { Perfecto, Excelente, Cuidado, CasiFallas, Fallaste };

/// A fraction from 0.01 to 0.96.
float sacarObjetivo();
/// How far apart two fractions are, free of the noise of single precision.
double distancia(float a, float b);
Acierto valorar(double error);
/// "37%". Halves go to the even neighbour.
std::string porcentaje(float fraccion);

}  // namespace estimacion

/// A bar that is touched once, and then shows where the target lay.
class BarraDeEstimacion {
 public:
  /// `sufijo` ends the names of its widgets.
  BarraDeEstimacion(const ui::Node& layout, const std::string& sufijo);

  /// Fills it up, hides the target and waits for a touch.
  void Abrir(ui::Action alResponder) const;
  [[nodiscard]] bool abierta() const { return slider_porcentaje.interactable(); }
  [[nodiscard]] float valor() const { return barra_relleno.value(); }
  void Revelar(float objetivo, estimacion::Acierto acierto) const;

 private:
  ui::Button slider_porcentaje;
  ui::Slider slider_guia;
  ui::Slider barra_relleno;
};

/// Touch the bar where the percentage lies: alone until a miss, or against someone for three turns.
class EstimacionManager final : public Juego, private Dificultad {
 public:
  explicit EstimacionManager(const ui::Node& layout);

  void AddCorrect() { SumarScore(1); }
  using Dificultad::SubirDificultad;

 private:
  void init1Player();
  void SiguienteNumero();
  void RevisarRespuesta();
  void WaitToShowAndNext();
  void WaitToShowAndLose();
  void MostrarResultados();

  void init2Player();
  void SiguienteNumero2();
  void EscogerRespuestaPlayer1() { EscogerRespuesta(barra2); }
  void EscogerRespuestaPlayer2() { EscogerRespuesta(barra1); }
  /// The verdict comes with the second answer, whoever gives it.
  void EscogerRespuesta(const BarraDeEstimacion& rival);
  void RevisarRespuesta2();
  void GanarRonda(int jugador);
  void WaitToShow2Players();

  void MostrarObjetivo(const ui::Text& texto);

  float respuesta = 0;
  int respuestas1 = 0;
  int respuestas2 = 0;

  const BarraDeEstimacion barra{layout, ""};
  const ui::Text txt_porcentaje = layout.get<ui::Text>("txt_porcentaje");
  const ui::Text txt_comentario = layout.get<ui::Text>("txt_comentario");

  const BarraDeEstimacion barra1{layout, "1"};
  const BarraDeEstimacion barra2{layout, "2"};
  const ui::Text txt_porcentajeTotal = layout.get<ui::Text>("txt_porcentajeTotal");
  const ui::Text txt_comentario2 = layout.get<ui::Text>("txt_comentario2");
  const std::vector<ui::Image> list_rondas = layout.all<ui::Image>("list_rondas");
  /// Undecided, won by player 1, won by player 2.
  const std::vector<platform::Sprite> list_sprites_rondas =
      platform::loadSheet("graphics/games/estimation/rondas");
};

struct Estimacion final : TestParaDos<TestIds::TEST_ESTIMACION, EstimacionManager> {
  static constexpr const char* AVISO = "AVISO";
  static constexpr const char* AVISO2 = "AVISO2";
  static constexpr const char* PERFECTO = "PERFECTO";
  static constexpr const char* EXCELENTE = "EXCELENTE";
  static constexpr const char* CUIDADO = "CUIDADO";
  static constexpr const char* CASI_FALLAS = "CASI_FALLAS";
  static constexpr const char* FALLASTE = "FALLASTE";
  static constexpr const char* GANO_RONDA1 = "GANO_RONDA1";
  static constexpr const char* GANO_RONDA2 = "GANO_RONDA2";
  static const Glosario::Fila INSTRUCTIONS_TEST;

  explicit Estimacion(int indexLenguaje) : TestParaDos(indexLenguaje, "prefabs_gameplays/EstimacionPrefab") {}
  void Llenar() override;
};
