#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

template <class List>
int count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool inRange(int index, const List& list) {
  return index >= 0 && index < count(list);
}

/// The first position of a value, or -1.
template <class List, class T>
int indexOf(const List& list, const T& value) {
  const auto it = std::find(std::begin(list), std::end(list), value);
  return it == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), it));
}

template <class List, class T>
bool contains(const List& list, const T& value) {
  return indexOf(list, value) >= 0;
}

/// For `for (auto [i, item] : indexed(list))`; `item` refers to the element.
template <class List>
auto indexed(List& list) {
  std::vector<std::pair<int, decltype(*std::begin(list))>> pairs;
  pairs.reserve(std::size(list));
  for (auto&& item : list) pairs.emplace_back(count(pairs), item);
  return pairs;
}
