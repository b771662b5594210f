#pragma once

#include <vector>

/// The riddles' levels, by position.
struct Progreso {
  /// Makes the first `total` positions offer each of `total` riddles once. Riddles that are not in the order
  /// yet are dealt at random, and every position keeps its solved flag.
  void Completar(int total);

  friend bool operator==(const Progreso&, const Progreso&) = default;

  std::vector<bool> levels_acomplish;
  /// The place in the table of the riddle that each position offers.
  std::vector<int> levels_flow;
};
