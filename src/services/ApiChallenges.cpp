/*
 * Draws the daily challenges, judges plays against them and turns the points earned into a user
 * level. `Init` loads the stored state, builds the candidates, replaces keys that no longer exist
 * and draws again if the date has changed. A key is a candidate's position in the order of
 * creation, and the store holds such keys, so that order links saved data to the code.
 * `acomplishChallenge` and `RecuperarPuntos` both raise the points through one helper and then
 * save.
 */
#include "services/ApiChallenges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Datos_Globales.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/store.h"
#include "platform/unicode.h"

using Fila = Glosario::Fila;

// `getDescriptionChallenge` finds the marks between asterisks by their exact text, so a
// translation has to keep them letter for letter.
constexpr Fila ApiChallenges::DESCRIPCION_DEL_RETO{
    "Get a score of *score_goal* in the game: *test_id*",
    "Obtenga un puntaje de *score_goal* en el juego: *test_id*",
    "Obter uma pontuação de *score_goal* no jogo: *test_id*"};
constexpr Fila ApiChallenges::respuestas_correctas{" pts", " pts", " pts"};
constexpr Fila ApiChallenges::PUNTOS{"Points", "Puntos", "Pontos"};
constexpr Fila ApiChallenges::PRECISION_REQUERIDA{", with a precision of *precision_goal*%",
                                                  ", con una precisión mínima de: *precision_goal*%",
                                                  ", com uma precisão de *precision_goal*%"};
constexpr Fila ApiChallenges::REACCION_REQUERIDA{", with a reaction time of *reaction_goal*",
                                                 ", con un tiempo de reacción máximo de *reaction_goal*",
                                                 ", com um tempo de reacção de *reaction_goal*"};
constexpr Fila ApiChallenges::EN_DIFICULTAD{", on difficulty: *difficulty*", ", en dificultad: *difficulty*",
                                            ", em dificuldade: *difficulty*"};
constexpr Fila ApiChallenges::NEXT_LEVEL{"Next level:  ", "Siguiente nivel:  ", "Próximo nível:  "};
constexpr Fila ApiChallenges::MY_EVOLUTION{"USER LEVEL", "NIVEL DE USUARIO", "NÍVEL DO USUÁRIO"};
constexpr Fila ApiChallenges::NIVEL_DE_USUARIO{"User level", "Nivel de usuario", "Nível do usuário"};
constexpr Fila ApiChallenges::MY_LEVEL{"MY LEVEL", "MI NIVEL", "MEU NÍVEL"};

namespace {

// The stored keys of the challenges follow from this order.
constexpr std::array CANDIDATOS = {
    TestIds::TEST_CAPITALES,  TestIds::TEST_COORDINACION, TestIds::TEST_MEMORIA,
    TestIds::TEST_MULTITAREA, TestIds::TEST_MULTITAREA2,  TestIds::TEST_MULTITAREA3,
    TestIds::TEST_ORTOGRAFIA, TestIds::TEST_PIEDRA_PAPEL, TestIds::TEST_TRANSITO,
    TestIds::TEST_VISION,     TestIds::TEST_MAYORMENOR};

constexpr int PREMIO_DIFICIL = 150;
constexpr int PREMIO_FACIL = 100;

// Reads one value per slot. A stored list that is too short is ignored as a whole, and the slots
// stay 0 or false; of a longer one only the first values count. With two slots, a list of one
// gives two zeros, and a list of three gives its first two.
template <class T>
auto leerPorReto(const std::string& clave) {
  std::array<T, ApiChallenges::num_retos_diarios> valores = {};
  const auto guardados = platform::store().get<std::vector<T>>(clave);
  if (guardados.size() >= valores.size()) std::copy_n(guardados.begin(), valores.size(), valores.begin());
  return valores;
}

template <class T>
void guardarPorReto(const std::string& clave,
                    const std::array<T, ApiChallenges::num_retos_diarios>& valores) {
  platform::store().set(clave, std::vector<T>(valores.begin(), valores.end()));
}

// The parts are not padded, so March gives "3" and not "03". That is enough, because the text is
// only compared for equality with the stored one.
std::string textoDeHoy() {
  const platform::Date hoy = platform::today();
  return join({std::to_string(hoy.year), std::to_string(hoy.month), std::to_string(hoy.day)}, "-");
}

// Points into `map_challenges`, so the result holds only until `CrearRetos` or `Reset` clears the
// map. An unknown key gives null and adds no entry.
const ChallengeToDo* retoDe(int clave) {
  const auto reto = ApiChallenges::map_challenges.find(clave);
  return reto == ApiChallenges::map_challenges.end() ? nullptr : &reto->second;
}

void subirPuntosA(std::int64_t puntos) {
  int& actuales = ApiChallenges::best_score_challenge;
  // The present points are the lower bound, so they cannot fall: at 700 points, 500 leaves 700 and
  // 900 gives 900. The upper bound keeps the 64-bit value within an int.
  actuales = static_cast<int>(std::clamp<std::int64_t>(puntos, actuales, std::numeric_limits<int>::max()));
}

}  // namespace

// All goals that are set must be met at once. The divisions bring the goals to the units of the
// play: a precision goal of 80 is met by 0.85, and a reaction goal of 450 by 0.4 seconds. Goals of
// zero or less are skipped.
bool ChallengeToDo::superadoCon(int score, float precision, float reaccion) const {
  return static_cast<float>(score) >= score_goal &&
         (precision_goal <= 0 || precision >= precision_goal / 100) &&
         (reaction_goal <= 0 || reaccion <= reaction_goal / 1000);
}

int nivelDePuntos(int puntos) {
  const auto& umbrales = ApiChallenges::array_userlevel_points;
  // Finds the first threshold above the points and steps back one. 499 stops at index 1 and gives
  // level 0, while 500 stops at index 2 and gives level 1. Negative points would give -1, which is
  // raised to 0.
  return std::max(0, static_cast<int>(std::ranges::upper_bound(umbrales, puntos) - umbrales.begin()) - 1);
}

float progresoDePuntos(int puntos) {
  const auto& umbrales = ApiChallenges::array_userlevel_points;
  const int nivel = nivelDePuntos(puntos);
  // The top level has no next threshold, so this returns before the table would be read past its
  // end.
  if (!inRange(nivel + 1, umbrales)) return 1;
  // The share is taken of the current step, whose width varies: 750 is halfway from 500 to 1000,
  // and 4500 halfway from 4000 to 5000.
  return static_cast<float>(puntos - umbrales[nivel]) /
         static_cast<float>(umbrales[nivel + 1] - umbrales[nivel]);
}

void ApiChallenges::Init() {
  ya_inicio = true;
  // The order matters: the key check needs both the stored keys and the candidates, and the draw
  // needs the stored day.
  LoadData();
  CrearRetos();
  // In a language without candidates the keys are kept: they may be sound in the one they were drawn in.
  for (int& clave : array_retos_diarios)
    if (!map_challenges.empty() && !retoDe(clave)) clave = 0;
  // On a day already drawn this returns without saving, so keys set to 0 above reach the store
  // with the next save.
  ChangeChallengesPerDay();
}

// Clears the memory only; the stored values remain and come back with `LoadData`.
void ApiChallenges::Reset() {
  ya_inicio = false;
  map_challenges.clear();
  array_retos_diarios = {};
  array_retos_diarios_completados = {};
  array_retos_usados.clear();
  lastDay.clear();
  actual_index_retos = best_score_challenge = 0;
}

void ApiChallenges::LoadData() {
  lastDay = platform::store().get<std::string>("lastDayChallenges");
  array_retos_diarios = leerPorReto<int>("array_retos_diarios");
  array_retos_diarios_completados = leerPorReto<bool>("array_retos_diarios_completados");
  array_retos_usados = platform::store().get<std::vector<int>>("array_retos_usados");
  best_score_challenge = std::max(0, platform::store().get<int>("best_score_challenge"));
}

void ApiChallenges::SaveData() {
  platform::store().set("lastDayChallenges", lastDay);
  guardarPorReto("array_retos_diarios", array_retos_diarios);
  guardarPorReto("array_retos_diarios_completados", array_retos_diarios_completados);
  platform::store().set("array_retos_usados", array_retos_usados);
  platform::store().set("best_score_challenge", best_score_challenge);
}

// Gives every available test two consecutive keys, counted from 0. The last candidate stays
// selected in `ACTUAL_TEST` afterwards.
void ApiChallenges::CrearRetos() {
  map_challenges.clear();
  for (const int id : CANDIDATOS) {
    Datos_Globales::ACTUAL_TEST = id;
    const BD_DATA* test = Datos_Globales::ACTUAL_BD_DATA;
    // A skipped test uses up no keys, so the keys of the tests after it move down by two.
    if (!test) continue;
    const auto agregar = [id](float meta, bool dificil) {
      map_challenges.emplace(
          count(map_challenges),
          ChallengeToDo{.test_id = id,
                        .score_goal = meta,
                        .respuestas_correctas_a_obtener = dificil ? PREMIO_DIFICIL : PREMIO_FACIL});
    };
    // One goal is the full average and the other three quarters of it; `bestHigestScore` decides
    // which pays 150 and which 100. An average of 6 with the flag set gives a goal of 6 for 150
    // points and, from 4.5, a goal of 4 for 100.
    agregar(test->puntuacion_promedio_bueno, test->bestHigestScore);
    // Halves go to the even neighbour.
    agregar(std::nearbyint(0.75F * test->puntuacion_promedio_bueno), !test->bestHigestScore);
  }
}

void ApiChallenges::ChangeChallengesPerDay() {
  const std::string hoy = textoDeHoy();
  // A second call on the same date ends here, which keeps the draw, the completed marks and the
  // count of days of use from changing twice.
  if (lastDay == hoy) return;
  lastDay = hoy;
  Datos_Globales::contarDiaDeUso();

  std::vector<int> bolsa;
  bolsa.reserve(map_challenges.size());
  for (const auto& [clave, reto] : map_challenges) bolsa.push_back(clave);
  array_retos_diarios_completados = {};
  for (int& clave : array_retos_diarios) {
    // With no candidates left the slot keeps its former key.
    if (bolsa.empty()) break;
    clave = platform::randomItem(bolsa);
    // A drawn key leaves the bag, so two slots cannot share it. The two goals of one test have
    // different keys and can still come up together.
    std::erase(bolsa, clave);
    array_retos_usados.push_back(clave);
  }
  SaveData();
}

const ChallengeToDo* ApiChallenges::retoDelDia(int slot) {
  return inRange(slot, array_retos_diarios) ? retoDe(array_retos_diarios[slot]) : nullptr;
}

bool ApiChallenges::acomplishChallenge(int /*test_id*/, int user_score, float user_presition,
                                       float user_reaction) {
  const ChallengeToDo* reto = retoDelDia(actual_index_retos);
  // The null test also guards the index: an `actual_index_retos` out of range gives null, and the
  // array is then not read. The completed mark lets a slot pay only once per draw.
  if (!reto || array_retos_diarios_completados[actual_index_retos]) return false;
  if (!reto->superadoCon(user_score, user_presition, user_reaction)) return false;
  // The sum is made in 64 bits, so it cannot overflow before `subirPuntosA` limits it.
  subirPuntosA(std::int64_t{best_score_challenge} + reto->respuestas_correctas_a_obtener);
  array_retos_diarios_completados[actual_index_retos] = true;
  SaveData();
  return true;
}

// Takes a key of `map_challenges`, not a slot. Both outputs are set before the early return, so
// the caller never keeps old values.
std::string ApiChallenges::getDescriptionChallenge(int indexChallenge, int& indexGame, int& pts) {
  const ChallengeToDo* reto = retoDe(indexChallenge);
  const BD_DATA* test = reto ? Datos_Globales::buscar(reto->test_id) : nullptr;
  indexGame = test ? reto->test_id : -1;
  pts = test ? reto->respuestas_correctas_a_obtener : 0;
  if (!test) return {};
  const std::string texto =
      replaceAll(DESCRIPCION_DEL_RETO(), "*score_goal*", formatNumber(reto->score_goal));
  // The title goes in last, so nothing inside it is mistaken for the score mark.
  return replaceAll(texto, "*test_id*", "\n" + test->testTitle);
}

// Saves even when the points were not raised.
void ApiChallenges::RecuperarPuntos(std::int64_t puntos) {
  subirPuntosA(puntos);
  SaveData();
}
