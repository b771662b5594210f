/*
 * Repairs the saved order of riddles when the table has grown or shrunk, or builds it on first
 * use. `Completar` collects the positions with no valid riddle, then fills them first with riddles
 * stranded further back, then with new ones.
 */
#include "games/riddles/Progreso.h"

#include <algorithm>

#include "platform/lists.h"
#include "platform/random.h"

namespace {

/// Everybody starts with the same riddles.
constexpr int PRIMERAS_FIJAS = 5;

void barajarDesde(int primero, std::vector<int>& indices) {
  if (primero >= count(indices)) return;
  for (int i = 0; i < 2 * count(indices); ++i)
    std::swap(indices[primero], indices[platform::randomInt(primero, count(indices) - 1)]);
}

}  // namespace

// There are as many holes as missing riddles, so `huecos` cannot run out. With `total` 3 and the
// order 0, 4, 1, 2, the hole is position 1, and riddle 2 swaps in from position 3 to give 0, 2, 1,
// 4.
void Progreso::Completar(int total) {
  const bool primera_vez = levels_flow.empty();
  levels_flow.resize(std::max(total, count(levels_flow)), -1);
  levels_acomplish.resize(levels_flow.size());

  std::vector<int> huecos;
  std::vector<bool> ofrecida(total);
  for (int posicion = 0; posicion < total; ++posicion) {
    const int indice = levels_flow[posicion];
    if (inRange(indice, ofrecida) && !ofrecida[indice])
      ofrecida[indice] = true;
    else
      huecos.push_back(posicion);
  }

  std::vector<int> nuevas;
  for (int indice = 0; indice < total; ++indice) {
    if (ofrecida[indice]) continue;
    const int posicion = indexOf(levels_flow, indice);
    if (posicion < 0) {
      nuevas.push_back(indice);
    } else {
      // An order made for a longer table holds it out of reach: it comes forward with its flag.
      std::swap(levels_flow[huecos.back()], levels_flow[posicion]);
      std::vector<bool>::swap(levels_acomplish[huecos.back()], levels_acomplish[posicion]);
      huecos.pop_back();
    }
  }
  barajarDesde(primera_vez ? PRIMERAS_FIJAS : 0, nuevas);
  for (auto [i, posicion] : indexed(huecos)) levels_flow[posicion] = nuevas[i];
}
