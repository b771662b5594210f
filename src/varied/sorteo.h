#pragma once

#include <numeric>
#include <utility>
#include <vector>

#include "platform/random.h"

/// Draws `cuantos` different numbers below `tope`, each uniformly from those that are left.
inline std::vector<int> sortearDistintos(int cuantos, int tope) {
  std::vector<int> numeros(tope);
  std::iota(numeros.begin(), numeros.end(), 0);
  for (int i = 0; i < cuantos; ++i) std::swap(numeros.at(i), numeros.at(platform::randomInt(i, tope - 1)));
  numeros.resize(cuantos);
  return numeros;
}
