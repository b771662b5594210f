/*
 * Runs the countdown as one per-frame task that redraws the slider and cancels itself when
 * stopped.
 */
#include "engine/ManagerTimeBar.h"

#include "platform/clock.h"

void ManagerTimeBar::PutTimer(float time) {
  TOTAL_TIME = time;
  initTime = platform::gameTime();
  timer = 0;
  startTime = true;
  slider.setValue(1);
  if (!paso_.running()) paso_ = platform::everyFrame([this] { Avanzar(); });
}

void ManagerTimeBar::Avanzar() {
  if (!startTime) return paso_.cancel();
  if (!slider.visible()) return;
  timer = static_cast<float>(platform::gameTime() - initTime);
  // With 4 of 10 seconds gone the bar stands at 0.6. A total of 0 skips the division.
  if (timer < TOTAL_TIME) return slider.setValue((TOTAL_TIME - timer) / TOTAL_TIME);
  slider.setValue(0);
  startTime = false;
  // A copy runs, so that the action may replace itself.
  if (const ui::Action accion = overTime) accion();
}
