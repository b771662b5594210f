/*
 * Runs a game of finding the one brighter tile in a grid. ResetGame starts the timer, takes the
 * brightness gap for the level and colours the tiles; a right tap raises the counters and calls it
 * again. A wrong tap or the end of the time leads to MostrarResultados, which replaces the usual
 * picture with a ladder of results.
 */
#include "games/timed/Vision.h"

#include <algorithm>
#include <array>

#include "engine/Sonidos.h"
#include "games/frame/crecer.h"
#include "games/timed/ResultadosVisionPrefab.h"
#include "platform/lists.h"
#include "platform/random.h"

namespace {

constexpr float TIME_DEFAULT = 10;
// Indexed by level, 0 to 23. The gap does not shrink at each step: it goes from 5 at level 16 back
// to 7 at level 17, then falls to 1.
constexpr std::array DELTAS = {20, 18, 15, 13, 12, 11, 10, 10, 9, 9, 8, 8,
                               7,  7,  6,  6,  5,  7,  6,  5,  4, 3, 2, 1};
constexpr int ULTIMO_NIVEL = static_cast<int>(DELTAS.size()) - 1;

}  // namespace

void Vision::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Vision";
  instructions_test =
      "¿Qué tan buenos son sus ojos para distinguir colores?\n\n Ponga a prueba la calidad de su percepción "
      "visual! \n\nTiene 15 segundos\nen cada ronda...";
  urlResultado = paginaDeResultado("vision");
  useHighscore = true;
  puntuacion_promedio_bueno = 20;
  total_question = 0;
  dic_frases_extras = {{PULSE_EN_DIFERENTE, "Pulse en el color diferente"}};

  const std::string hoja = "graphics/Tests/TestVision/resultados";
  range_results = {0, 4, 10, 14, 18, 20, 22, 24, 26, 28, 30, 100};
  // The ladder pairs these with its rungs and pictures by position, so their order matters.
  results = {
      {"Visión de ciego", "", "bl", hoja},    {"Visión de murciélago", "", "bt", hoja},
      {"Visión de topo", "", "ml", hoja},     {"Visión de conejo", "", "rb", hoja},
      {"Visión de camaleón", "", "ch", hoja}, {"Visión de mosca", "", "fl", hoja},
      {"Visión de rana", "", "fr", hoja},     {"Visión de perro", "", "dg", hoja},
      {"Visión de gato", "", "ct", hoja},     {"Visión de búho", "", "wl", hoja},
      {"Visión de aguila", "", "gl", hoja},   {"Visión de extraterreste", "", "et", hoja},
  };
}

// Level 30 is read as level 23 and gives 1.
int deltaDeTono(int nivel) { return DELTAS[std::min(nivel, ULTIMO_NIVEL)]; }

// Level 0 gives 10 seconds, level 1 gives 19 and level 2 gives 28.5.
float segundosDeVision(int nivel) {
  return nivel == 0 ? TIME_DEFAULT : TIME_DEFAULT * 0.95F * static_cast<float>(nivel + 1);
}

VisionManager::VisionManager(const ui::Node& layout) : Juego(layout) {
  barra_tiempo.overTime = enJuego([this] { MostrarResultados(); });
  barra_tiempo.slider.show();
  layout.get<ui::Text>("text_tap_diferent").setText(frase(Vision::PULSE_EN_DIFERENTE));
  ResetGame();
}

void VisionManager::ResetGame() {
  barra_tiempo.PutTimer(segundosDeVision(dificultad_actual));
  RevisarDificultad();
  // The hue starts at 50 of 360 degrees, which leaves out the reds and oranges below it.
  const float tono = platform::randomFloat(50.F / 360, 1);
  const int diferente = platform::randomIndex(list_images);
  for (auto [i, baldosa] : indexed(list_images)) {
    const bool correcta = i == diferente;
    // At level 0 the odd tile has brightness 120 against 100, out of 255; hue and saturation are
    // the same for all tiles.
    const int brillo = 100 + (correcta ? delta_tono_color : 0);
    baldosa.setColor(Color::hsv(tono, 0.5F, static_cast<float>(brillo) / 255));
    // Set again for each grid, because the odd tile moves and each handler holds its own answer by
    // value.
    alPulsar(baldosa, [this, correcta] { RevisarRespuesta(correcta); });
  }
  // Only the faces grow: a tile takes taps over its whole cell from the start.
  crecer(layout.all("cara"), 0, 0.25);
}

void VisionManager::RevisarDificultad() {
  // SubirDificultad raises the level without a limit, so it is capped here before the table is
  // read.
  dificultad_actual = std::min(dificultad_actual, ULTIMO_NIVEL);
  delta_tono_color = deltaDeTono(dificultad_actual);
}

void VisionManager::SubirDificultad() {
  // Five right answers return here and the sixth raises the level, so the last level, 23, comes
  // after 138.
  if (++dificultad < numero_de_rondas_para_subir_dificultad) return;
  dificultad = 0;
  ++dificultad_actual;
}

void VisionManager::RevisarRespuesta(bool correcta) {
  Sonidos::PlaySound(correcta ? Sonidos::COIN : Sonidos::FAIL);
  if (!correcta) return MostrarResultados();
  // Comes before ResetGame, so that a new level already applies to the next grid.
  SubirDificultad();
  SumarScore(1);
  ResetGame();
}

void VisionManager::MostrarResultados() {
  const ResultTest& resultado = test_data.GetResultFromScore(manager.score);
  manager.resultadoUrl = resultado.imgUrl;
  Terminar(Salida::DeslizadaEnVertical);
  EscribirResultado("", textoDe(resultado.description));
  manager.resultados().img_resultados.hide();

  // The ladder goes into the hidden picture's parent. It is a local object, gone before its
  // two-second scroll ends, which works because Recorrer copies the view.
  const ResultadosVisionPrefab escalera(manager.resultados().img_resultados.parent(), test_data.results);
  escalera.MostrarImagenEnIndex(indexOf(test_data.results, resultado));
  escalera.Recorrer();
}
