/*
 * Converts colours between hue, HTML text and float channels. Parsing accepts an alpha byte, but
 * writing drops it.
 */
#include "platform/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

Color Color::hsv(float hue, float saturation, float value) {
  // The three channels share one trapezoid over the six hue sectors, shifted: at hue 0, red has k
  // = 5 and keeps the full value, while green (3) and blue (1) lose value * saturation.
  const auto channel = [=](float sector) {
    const float k = std::fmod(sector + (hue - std::floor(hue)) * 6, 6.F);
    return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.F, 1.F);
  };
  return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::parse(std::string_view html) {
  if (!html.starts_with('#')) return std::nullopt;
  std::string digits(html.substr(1));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is no hex digit, so the pointer check turns down
  // "#12345G".
  if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  return rgb(value >> 8).withAlpha(static_cast<float>(value & 0xFF) / 255);
}

std::string Color::toHtml() const {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)) & 0xFF; };
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02X%02X%02X", byte(r), byte(g), byte(b));
  return text.data();
}
