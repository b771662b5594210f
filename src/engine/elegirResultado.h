#pragma once

#include <algorithm>
#include <vector>

/// A score of one component is looked up among the results' lower bounds; of several, the first largest names
/// the result. What points past the results gives the last one.
template <class Resultado>
const Resultado& elegirResultado(const std::vector<Resultado>& resultados, const std::vector<float>& limites,
                                 const std::vector<float>& score) {
  std::size_t index = 0;
  if (score.size() != 1) {
    index = std::ranges::max_element(score) - score.begin();
  } else if (!limites.empty() && score[0] >= limites.back()) {
    index = limites.size() - 1;
  } else {
    const auto tramo = std::ranges::adjacent_find(
        limites, [&](float desde, float hasta) { return desde <= score[0] && score[0] < hasta; });
    if (tramo != limites.end()) index = tramo - limites.begin();
  }
  return resultados.at(std::min(index, resultados.size() - 1));
}
