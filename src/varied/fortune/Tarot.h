#pragma once

#include <vector>

#include "varied/fortune/CartaTarot.h"

/// The deck from which the oracle and the horoscope draw.
struct Tarot {
  /// Builds the deck anew; no text is copied.
  static void Init();
  /// Back to the state of a new process.
  static void Reset() { array_cartas_tarot.clear(); }

  /// Empty until `Init`. The horoscope stores positions in it, so the order must never change.
  static inline std::vector<CartaTarot> array_cartas_tarot;
};
