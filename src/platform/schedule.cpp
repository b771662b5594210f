/*
 * Keeps every pending task in one list and runs the due ones once per frame, after the answers
 * that were waiting. The list owns the task states and handles only watch them, so a handle reads
 * as not running once its task has left the list. Ending a screen marks its tasks over and
 * replaces the token that screen-bound handlers watch.
 */
#include "platform/schedule.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace platform {

struct Task::State {
  Action action;
  double (*clock)() = nullptr;  // None for a per-frame step.
  double due = 0;
  bool over = false;

  [[nodiscard]] double remaining() const { return clock ? due - clock() : 0; }
};

namespace {

// Sums of frame lengths fall a hair short of the round number that they stand for.
constexpr double kTolerance = 1e-6;

std::vector<std::shared_ptr<Task::State>> tasks;
std::vector<Action> answers;
std::shared_ptr<void> screen = std::make_shared<bool>();

Task start(Task::State state) {
  return Task(tasks.emplace_back(std::make_shared<Task::State>(std::move(state))));
}

}  // namespace

void Task::cancel() const {
  if (const auto state = state_.lock()) state->over = true;
}

bool Task::running() const {
  const auto state = state_.lock();
  return state && !state->over;
}

Task after(double seconds, Action action) {
  return start({std::move(action), gameTime, gameTime() + seconds});
}

Task afterRealTime(double seconds, Action action) {
  return start({std::move(action), realTime, realTime() + seconds});
}

Task everyFrame(Action step) { return start({std::move(step)}); }

void answerLater(Action answer) { answers.push_back(std::move(answer)); }

std::weak_ptr<void> screenLifetime() { return screen; }

void scheduler::runFrame() {
  // Taking the list out first lets an answer queue another, which then waits for the next frame.
  for (const Action& answer : std::exchange(answers, {})) answer();

  // After a long frame several calls are due at once; the earliest goes first.
  std::vector<std::pair<double, std::shared_ptr<Task::State>>> due;
  // Copied pointers keep the states alive while actions start tasks or end the screen; tasks
  // started by these actions wait a frame.
  for (const auto& task : tasks)
    if (const double left = task->remaining(); left <= kTolerance) due.emplace_back(left, task);
  std::ranges::stable_sort(due, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [left, task] : due) {
    if (task->over) continue;
    // Set before the call, so a timer is no longer running inside its own action, while a
    // per-frame step can still cancel itself.
    task->over = task->clock != nullptr;
    task->action();
  }
  std::erase_if(tasks, [](const auto& task) { return task->over; });
}

double scheduler::idleTime() {
  double idle = answers.empty() ? std::numeric_limits<double>::infinity() : 0;
  // Cancelled tasks stay listed until the next frame and must not shorten the wait.
  for (const auto& task : tasks)
    if (!task->over) idle = std::min(idle, std::max(0.0, task->remaining()));
  return idle;
}

void scheduler::endScreen() {
  for (const auto& task : std::exchange(tasks, {})) task->over = true;
  screen = std::make_shared<bool>();
}

void scheduler::endRun() {
  endScreen();
  answers.clear();
}

}  // namespace platform
