#pragma once

#include <compare>

namespace platform {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  friend auto operator<=>(const Date&, const Date&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the app started.
  [[nodiscard]] virtual double realTime() const = 0;
  /// The same, less the time that the app has spent suspended.
  [[nodiscard]] virtual double gameTime() const = 0;
  [[nodiscard]] virtual Date today() const = 0;
};

double realTime();
double gameTime();
Date today();

}  // namespace platform
