#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameplay/ManagerGameplay.h"
#include "services/APIs.h"
#include "support/Driver.h"

/// Lets the result page of a first play come in, and checks its score lines.
inline void expectFirstScore(Driver& driver, int score) {
  driver.wait(1);
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: " + std::to_string(score));
  EXPECT_EQ(driver.text("txt_best_score"), "Mejor puntaje: " + std::to_string(score));
}

/// The player's row on a test's leaderboard. Scores reach it only after `APIs::Init`.
inline std::optional<std::int64_t> reportedScore(Driver& driver, int test) {
  std::optional<std::int64_t> score;
  platform::gameServices().loadPlayerScore(APIs::GetTableByIndex(test),
                                           [&score](const auto& scores) { score = scores.playerScore; });
  driver.wait(Driver::kFrame);
  return score;
}

/// Waits out a countdown that has just started, and checks that the game lasts that long and no longer.
inline void expectTimeOutAfter(Driver& driver, double seconds) {
  driver.wait(seconds - 0.06);
  EXPECT_FALSE(ManagerGameplay::manager->terminado()) << "before " << seconds << " s";
  driver.wait(0.1);
  EXPECT_TRUE(ManagerGameplay::manager->terminado()) << "after " << seconds << " s";
}

/// Taps the first button of that name that `wanted` accepts.
template <class Test>
void tapWhere(Driver& driver, const std::string& name, Test wanted) {
  for (const Widget& button : driver.all(name))
    if (wanted(button)) return driver.tap(button);
  throw DriverError("no \"" + name + "\" fits");
}
