#pragma once

#include "platform/schedule.h"
#include "platform/ui.h"

/// A bar that empties over a given time and then calls `overTime`, once. While it is hidden the time keeps
/// counting, but runs out only when it is shown again.
class ManagerTimeBar {
 public:
  explicit ManagerTimeBar(ui::Slider slider) : slider(std::move(slider)) {}
  ManagerTimeBar(const ManagerTimeBar&) = delete;
  ManagerTimeBar& operator=(const ManagerTimeBar&) = delete;
  ~ManagerTimeBar() { paso_.cancel(); }

  /// Restarts a countdown that is running.
  void PutTimer(float time);

  ui::Action overTime;
  /// Clearing it stops the countdown where it stands.
  bool startTime = false;
  float TOTAL_TIME = 0;
  double initTime = 0;
  /// The seconds gone by, as of the last frame.
  float timer = 0;
  const ui::Slider slider;

 private:
  void Avanzar();

  platform::Task paso_;
};
