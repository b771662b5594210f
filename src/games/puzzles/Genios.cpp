/*
 * Runs a grid puzzle in which four people get two of eight jobs each. The constructor wires the
 * cells, has RepartirRoles shuffle the solution, and passes the resulting order to RedactarPaginas
 * so that the clues agree with matrix_respuesta2. Each tap on a cell recounts the choices and
 * unlocks the button at exactly eight. The first press grades the grid and takes the time; the
 * next one ends the game and may record a new best score.
 */
#include "games/puzzles/Genios.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/unicode.h"
#include "services/APIs.h"
#include "text/Glosario.h"

void Genios::Llenar() {
  LlenarReto("la prueba del genio", "graphics/Tests/TestGenios");
  testTitle = "Test para Genios";
  urlResultado = paginaDeResultado("genios");
  useHighscore = true;
  range_results = {0, 1};
  const std::string web = split(platform::setting("maker_host"), "://").back();
  dic_frases_extras = {
      {"AYUDA_1",
       "El objetivo es adivinar cuáles son los 2 trabajos de cada persona según las pistas dadas..."},
      {"AYUDA_2",
       "Cada personaje tiene dos trabajos y ningún trabajo es repetido. Podrá enviar su respuesta al "
       "seleccionar los 8 trabajos."},
      {"AYUDA_3", "Pulse en los cuadros grises para marcar si el trabajo corresponde o no con la persona."},
      {"FRASE_1", "Pista: El job1 es amigo del job4."},
      {"FRASE_2", "Pista: nameD habla frecuentemente con el job6, pero casi nunca con el job3"},
      {"FRASE_3", "Pista: El job5 es más alto que el job6 pero más bajo que el job3."},
      {"FRASE_4", "Pista: nameA y el job6 viven en la misma ciudad."},
      {"FRASE_5", "Pista: nameA y el job3 le ganaron a nameC y al job4 una partida de tenis."},
      {"FRASE_6", "Pista: El job1, el job5 y nameB son aficionados al ajedrez."},
      {"FRASE_7", "Pista: nameC, el job7 y el job5 frecuentemente hacen excursiones."},
      {"FRASE_8", "Pista: nameC, el job2 y el job1 son aficionados a " + web + " :)"},
      {"NAME_1", "José"},
      {"NAME_2", "Jaime"},
      {"NAME_3", "Juan"},
      {"NAME_4", "Javier"},
      {"JOB_1", "músico"},
      {"JOB_2", "piloto"},
      {"JOB_3", "chofer"},
      {"JOB_4", "jardinero"},
      {"JOB_5", "bombero"},
      {"JOB_6", "pescador"},
      {"JOB_7", "cocinero"},
      {"JOB_8", "zapatero"},
  };
}

Matriz RotarAIzquierdaMatriz(const Matriz& matrix) {
  // front() needs a row, so an empty matrix gives an empty result. No row may be shorter than the
  // first. For example, {{1, 2}, {3, 4}} becomes {{3, 1}, {4, 2}}.
  Matriz rotada(matrix.empty() ? 0 : matrix.front().size());
  for (const auto& fila : std::views::reverse(matrix))
    for (auto [c, linea] : indexed(rotada)) linea.push_back(fila[c]);
  return rotada;
}

GeniosManager::GeniosManager(const ui::Node& layout) : Juego(layout) {
  for (const ui::Button& celda : layout.all<ui::Button>("list_botones_eleccion")) {
    // The size before the cell is added is its own index. The handler keeps that index and not a
    // reference, which the growing vector could leave dangling.
    celda.onClick([this, i = list_botones_eleccion.size()] {
      list_botones_eleccion[i].CambiarEstado();
      VerificarBotonesSeleccionados();
    });
    list_botones_eleccion.emplace_back(celda);
  }
  for (const auto& [rotulos, clave] : {std::pair{"list_txt_names", "NAME_"}, {"list_txt_jobs", "JOB_"}}) {
    const std::vector<std::string> textos = frases(clave);
    for (std::size_t i = 0; const ui::Text& rotulo : layout.all<ui::Text>(rotulos))
      rotulo.setText(textos.at(i++));
  }
  bt_continuar.setText(Glosario::CONTINUE());
  bt_continuar.onClick([this] { VerificarObjetos(); });
  manager.txt_paginacion.setText("");
  ayuda.Abrir(RedactarPaginas(RepartirRoles()));
  VerificarBotonesSeleccionados();
}

std::vector<int> GeniosManager::RepartirRoles() {
  // The only solution of the clues: a row for each role, with its number under its owner.
  Matriz solucion = {{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 4},
                     {0, 0, 0, 5}, {0, 0, 6, 0}, {7, 0, 0, 0}, {0, 0, 8, 0}};
  std::vector<int> roles(TRABAJOS);
  std::iota(roles.begin(), roles.end(), 0);
  // Rows and roles swap together, so roles[r] stays the role of row r; i equal to j changes
  // nothing.
  for (int cambio = 0; cambio < TRABAJOS; ++cambio) {
    const int i = platform::randomIndex(roles);
    const int j = platform::randomIndex(roles);
    std::swap(solucion[i], solucion[j]);
    std::swap(roles[i], roles[j]);
  }
  matrix_respuesta2 = RotarAIzquierdaMatriz(solucion);
  // The rotation reads rows from the bottom, so column c comes from row 7 - c and the roles must
  // be reversed to match. Without any swaps, column 1 holds row 6, whose 7 lies under the first
  // person, and roles[1] is 6: the clues' job7 becomes the second job.
  std::ranges::reverse(roles);
  return roles;
}

std::vector<std::string> GeniosManager::RedactarPaginas(const std::vector<int>& roles) const {
  const std::vector<std::string> nombres = frases("NAME_");
  const std::vector<std::string> trabajos = frases("JOB_");
  std::vector<std::string> paginas = frases("AYUDA_");
  for (std::string pista : frases("FRASE_")) {
    // With eight roles each number is one digit, so no placeholder is the start of another, as
    // job1 would be of job10.
    for (const auto& [columna, rol] : indexed(roles))
      pista = replaceAll(pista, "job" + std::to_string(rol + 1), trabajos[columna]);
    // The std::string is needed: a literal plus a char would move a pointer.
    for (const auto& [persona, nombre] : indexed(nombres))
      pista = replaceAll(pista, std::string("name") + "ABCD"[persona], nombre);
    paginas.push_back(pista);
  }
  return paginas;
}

void GeniosManager::VerificarBotonesSeleccionados() const {
  bt_continuar.setInteractable(std::ranges::count_if(list_botones_eleccion, &ButtonToggle::seleccionado) ==
                               TRABAJOS);
}

void GeniosManager::VerificarObjetos() {
  // Taken before the solution is shown, so reading it costs no points. After 1000 seconds, 960 -
  // 1000 is clamped to 0.
  timer = std::max(0.F, TIMER_MAX - static_cast<float>(platform::realTime() - init_time));
  Sonidos::PlaySound(Sonidos::BOTON);
  alPulsar(bt_continuar, [this] { MostrarResultados(); });
  int aciertos = 0;
  for (const auto& [i, celda] : indexed(list_botones_eleccion)) {
    celda.button.setInteractable(false);
    // Cell 13 is person 1, job 5, both from 0. Each right cell turns green, chosen or not, but
    // counts as a hit if it was chosen.
    if (matrix_respuesta2[i / TRABAJOS][i % TRABAJOS] == 0) continue;
    celda.ColocarColorVerde();
    if (celda.seleccionado()) ++aciertos;
  }
  const std::string texto = replaceAll(Glosario::ACIERTOS_NUM_FROM_NUM(), "n1", std::to_string(aciertos));
  layout.get<ui::Text>("txt_aciertos").setText(replaceAll(texto, "n2", std::to_string(TRABAJOS)));
  // The button works with exactly eight cells chosen, so eight hits leave no wrong choice.
  if (aciertos == TRABAJOS) resultadoTest = RETO_COMPLETO;
}

void GeniosManager::MostrarResultados() {
  TerminarCon(test_data.results[resultadoTest]);
  // 240 seconds of play leave 720, and 720 / 960 * 1000 is 750 points.
  const float timer_count_score = std::ceil(timer / TIMER_MAX * 1000);
  // An unsolved grid, or a score that does not beat the best, is neither saved nor reported.
  if (resultadoTest != RETO_COMPLETO || timer_count_score <= test_data.bestscore) return;
  test_data.bestscore = timer_count_score;
  test_data.SaveData();
  APIs::ReportScoreByIndex(test_data.MY_INDEX_TEST, static_cast<int>(timer_count_score));
}
