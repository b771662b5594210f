#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// The shortest text that reads back as the same number, with a decimal point in every locale.
template <class Number>
std::string digitsOf(Number number) {
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

/// For a day or a month: "07", "12".
inline std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

/// None unless the whole text is a number that the type can hold.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
