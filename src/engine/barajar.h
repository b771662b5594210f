#pragma once

#include <utility>

#include "platform/lists.h"
#include "platform/random.h"

/// The app's shuffle: `veces` times, a drawn element changes places with the first. It is not quite uniform,
/// and is kept so.
template <class Lista>
void barajar(Lista& lista, int veces) {
  for (; veces > 0; --veces)
    if (const int otro = platform::randomIndex(lista); otro != 0) std::swap(lista[0], lista[otro]);
}

template <class Lista>
void barajar(Lista& lista) {
  barajar(lista, 2 * count(lista));
}
