#pragma once

#include <map>
#include <sstream>
#include <string>

/// Reads `--name N` pairs into the numbers of those names. False for any other argument.
inline bool readNumbers(int argc, char** argv, const std::map<std::string, int*>& numbers) {
  for (int i = 1; i < argc; i += 2) {
    std::istringstream value(i + 1 < argc ? argv[i + 1] : "");
    const auto number = numbers.find(argv[i]);
    if (number == numbers.end() || !(value >> *number->second) || !value.eof()) return false;
  }
  return true;
}
