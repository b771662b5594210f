#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  /// Hue, saturation and value run from 0 to 1.
  static Color hsv(float hue, float saturation, float value);
  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> parse(std::string_view html);
  /// For colours written in the code: a text that is no colour throws.
  static Color html(std::string_view html) { return parse(html).value(); }

  [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// "#RRGGBB"
  [[nodiscard]] std::string toHtml() const;

  friend bool operator==(Color, Color) = default;
};
