/*
 * Judges both river crossings from the state alone, without touching the screen; each rule for
 * losing places the pieces with orillaDe, so passengers count with the boat's bank.
 */
#include "games/puzzles/Travesia.h"

#include <algorithm>

#include "platform/lists.h"

Lado Travesia::orillaDe(int pieza) const {
  return list_index_lado[pieza] == EN_BOTE ? orillaDelBote() : list_index_lado[pieza];
}

bool todosCruzaron(const Travesia& travesia) {
  // A piece still aboard at the right bank has not crossed; it must land first.
  return std::ranges::all_of(travesia.list_index_lado, [](Lado lado) { return lado == LADO_DERECHO; });
}

std::vector<Carga> cargaDevorada(const Travesia& travesia) {
  const auto sin_vigilar = [&](Carga carga) { return travesia.orillaDe(carga) != travesia.orillaDelBote(); };
  std::vector<Carga> devorada;
  if (sin_vigilar(GALLINA) && sin_vigilar(MAIZ)) devorada.push_back(MAIZ);
  if (sin_vigilar(ZORRO) && sin_vigilar(GALLINA)) devorada.push_back(GALLINA);
  return devorada;
}

std::optional<Lado> orillaPerdida(const Travesia& travesia) {
  for (const Lado orilla : {LADO_DERECHO, LADO_IZQUIERDO}) {
    std::array<int, 2> cuantos{};
    for (const auto& [i, persona] : indexed(PERSONAS))
      if (travesia.orillaDe(i) == orilla) ++cuantos[persona];
    // Cannibals alone do no harm: 0 missionaries against 3 passes, 1 against 2 is lost.
    if (cuantos[MISIONERO] > 0 && cuantos[MISIONERO] < cuantos[CANIBAL]) return orilla;
  }
  return std::nullopt;
}
