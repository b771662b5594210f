#pragma once

#include <cstdint>
#include <random>
#include <string>

/// Bytes that tell nothing, the same for the same seed.
inline std::string noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The big-endian number of four bytes, as a database file holds page numbers.
inline std::uint32_t numberAt(const std::string& bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + 4; ++i) number = (number << 8) | static_cast<std::uint8_t>(bytes[i]);
  return number;
}

inline void setNumberAt(std::string& bytes, std::size_t at, std::uint32_t number) {
  for (std::size_t i = at + 4; i-- > at; number >>= 8) bytes[i] = static_cast<char>(number & 0xFF);
}
