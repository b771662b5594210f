#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/unicode.h"
#include "support/Driver.h"

/// Runs the layout check on the screen as it stands at all six window sizes, and gives the window its size
/// back. If SONDARA_SHOTS names a folder, it also saves a picture at each size there.
inline void expectSoundPage(Driver& driver, const std::string& page) {
  const WindowSize before = driver.windowSize();
  const char* shots = std::getenv("SONDARA_SHOTS");
  const std::string test =
      replaceAll(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
  for (const WindowSize size : kWindowSizes) {
    driver.resize(size);
    const std::string at = std::to_string(size.width) + 'x' + std::to_string(size.height);
    EXPECT_THAT(driver.checkLayout(), testing::IsEmpty()) << page << " at " << at;
    if (shots) driver.shot(std::string(shots) + '/' + test + '.' + page + '.' + at + ".png");
  }
  driver.resize(before);
}

/// A board that its game has decided and that waits for `next`: it is checked as it stands and again after
/// each press that it still takes, and `next` stays in sight throughout.
inline void expectDecidedBoard(Driver& driver, const std::string& page,
                               const std::vector<std::string>& presses,
                               const std::string& next = "bt_continuar") {
  expectSoundPage(driver, page);
  for (const std::string& press : presses) {
    driver.tap(press);
    driver.wait(0.5);
    expectSoundPage(driver, page + ", then " + press);
    EXPECT_TRUE(driver.reachable(driver.get(next))) << page << ", then " << press;
  }
}
