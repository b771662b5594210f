#pragma once

#include <functional>
#include <memory>

namespace platform {

using Action = std::function<void()>;

/// Something that goes on by itself until it ends, is cancelled or its screen goes. Dropping the handle does
/// not stop it.
class Task {
 public:
  struct State;
  Task() = default;
  explicit Task(std::weak_ptr<State> state) : state_(std::move(state)) {}

  void cancel() const;
  [[nodiscard]] bool running() const;

 private:
  std::weak_ptr<State> state_;
};

/// Runs `action` once, on the first frame after `seconds` of game time.
Task after(double seconds, Action action);
Task afterRealTime(double seconds, Action action);

/// Runs `step` on every frame. This keeps the app awake: cancel it as soon as nothing moves.
Task everyFrame(Action step);

/// For a device's services: runs `answer` on a later frame, whichever screen is up by then.
void answerLater(Action answer);

/// Expires when the current screen goes.
std::weak_ptr<void> screenLifetime();

/// Wraps the handler of an answer so that it is dropped if the current screen has gone when it arrives.
template <class Handler>
auto whileOnScreen(Handler handler) {
  return [alive = screenLifetime(), handler = std::move(handler)](auto&&... answer) {
    if (!alive.expired()) handler(std::forward<decltype(answer)>(answer)...);
  };
}

/// The frame loop's side of the above.
namespace scheduler {

/// Runs what is due and the per-frame steps.
void runFrame();
/// Seconds until the next frame is needed: 0 while something moves, infinity at rest.
double idleTime();
/// Cancels the tasks of the screen that is going.
void endScreen();
/// Also drops the answers that are under way.
void endRun();

}  // namespace scheduler
}  // namespace platform
