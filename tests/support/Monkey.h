#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/Driver.h"

/// Something that the app must never do, whatever it is sent.
struct Finding : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Plays at random, in the `drive` language. The same seed on the same data plays the same. It throws a
/// `Finding` on a warning, a play that ends twice or a screen with no way out.
class Monkey {
 public:
  /// The share of events, in percent, that are sent blindly rather than aimed at getting on.
  enum Temper { kEarnest = 0, kCurious = 15, kWild = 65 };

  Monkey(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  /// Sends the command that opens a test or screen, plays from there and then looks for the way back to the
  /// menu. Returns the events played: fewer than `most` if the test ended, or was left, before that.
  int visit(const std::string& start, int most, Temper temper);
  void send(const std::string& command);

  /// Every command sent so far, one a line.
  std::string script;
  /// The tests that have shown their result page.
  std::set<int> ended;

 private:
  int upTo(int bound) { return static_cast<int>(random_() % bound); }
  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[upTo(static_cast<int>(choices.size()))];
  }
  Vec2 within(const Widget& widget);
  Vec2 anywhere();

  [[nodiscard]] double appeal(const Widget& control) const;
  const Widget* pick(const std::vector<Widget>& controls);
  void use(const Widget& control, int taps);
  void drag(Vec2 from, Vec2 to);
  void swipe(Vec2 from);
  void aimedEvent();
  void blindEvent();
  void leave();

  Driver& driver_;
  std::mt19937 random_;
  Temper temper_ = kEarnest;
  /// How often each control has been used in this visit.
  std::map<std::string, int> uses_;
};

/// The commands that open each screen, and each test of the catalogue. No device may be alive.
std::vector<std::string> everyStart();
