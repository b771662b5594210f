#pragma once

#include <iterator>

namespace platform {

/// Uniform from `low` to `high`, both included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

/// A uniformly drawn position in a list that is not empty.
template <class List>
int randomIndex(const List& list) {
  return randomInt(0, static_cast<int>(std::size(list)) - 1);
}

template <class List>
const auto& randomItem(const List& list) {
  return std::begin(list)[randomIndex(list)];
}

}  // namespace platform
