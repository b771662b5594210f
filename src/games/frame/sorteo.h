#pragma once

#include <utility>
#include <vector>

#include "platform/random.h"

/// Draws `cuantos` elements one after another, each from those that are left.
template <class T>
std::vector<T> sortear(std::vector<T> bolsa, int cuantos) {
  std::vector<T> sacados;
  for (; cuantos > 0; --cuantos) {
    const auto elegido = bolsa.begin() + platform::randomIndex(bolsa);
    sacados.push_back(std::move(*elegido));
    bolsa.erase(elegido);
  }
  return sacados;
}

/// All of them, in a uniformly drawn order.
template <class T>
std::vector<T> sortear(const std::vector<T>& bolsa) {
  return sortear(bolsa, static_cast<int>(bolsa.size()));
}

/// Uniform from `menor` to `mayor`, both included, less `excluido`, which must be one of them.
inline int sortearSalvo(int menor, int mayor, int excluido) {
  const int numero = platform::randomInt(menor, mayor - 1);
  return numero < excluido ? numero : numero + 1;
}
