#pragma once

#include "gameplay/ManagerGameplay.h"
#include "support/Driver.h"

/// Opens a test and goes past its instruction page, until its panel or game has come in.
inline void startGame(Driver& driver, int test, bool twoPlayers = false) {
  driver.open(test);
  driver.wait(0.8);
  if (twoPlayers) driver.tap(driver.all("toggles_eleccion").at(1));
  driver.tap("bt_continuar");
  for (int frames = 0; frames < 70 && !ManagerGameplay::manager->Gameplay.visible(); ++frames)
    driver.wait(Driver::kFrame);
  driver.wait(0.55);
}

/// A brisk swipe from the middle of the window; {0, -1} is upwards.
inline void swipe(Driver& driver, Vec2 direction) {
  const WindowSize window = driver.windowSize();
  const Vec2 middle = Vec2{static_cast<float>(window.width), static_cast<float>(window.height)} * 0.5F;
  driver.drag(middle, middle + direction * 90, 0.1);
}
