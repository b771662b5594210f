#pragma once

#include <cmath>

/// A point, distance or size. On the canvas x grows to the right and y downwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  [[nodiscard]] float length() const { return std::hypot(x, y); }

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2, Vec2) = default;
};
