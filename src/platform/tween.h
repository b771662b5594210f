#pragma once

#include "platform/schedule.h"
#include "platform/ui.h"

/// Changes spread over game time. Each ends exactly on its target and then runs `done`; one that is
/// cancelled, or whose screen goes, stops where it is and runs nothing.
namespace ui {

using platform::Task;

enum class Ease { Out, Linear, InOut };

struct Timing {
  // Most callers give only a length.
  Timing(double seconds, double delay = 0, Ease ease = Ease::Out)  // NOLINT(google-explicit-constructor)
      : seconds(seconds), delay(delay), ease(ease) {}

  double seconds;
  double delay;
  Ease ease;
};

/// Hands `step` the eased progress, up to 1, on every frame.
Task tween(Timing timing, std::function<void(float)> step, Action done = {});

/// These move the offset, so they work on anything and leave its place in the layout alone.
Task slideTo(const Node& node, Vec2 offset, Timing timing, Action done = {});
Task slideFrom(const Node& node, Vec2 offset, Timing timing, Action done = {});
/// Gives it a new parent at once, and lets it travel from where it was drawn to where the layout now puts it.
Task glide(const Node& node, const Node& parent, Timing timing, Action done = {});

Task moveTo(const Node& node, Vec2 position, Timing timing, Action done = {});
Task resizeTo(const Node& node, Vec2 size, Timing timing, Action done = {});
Task scaleTo(const Node& node, float scale, Timing timing, Action done = {});
/// Ends at scale 1.
Task scaleFrom(const Node& node, float scale, Timing timing, Action done = {});
Task valueTo(const Slider& slider, float value, Timing timing, Action done = {});

/// Swells by `amount` and springs back to scale 1.
Task punch(const Node& node, float amount, double seconds, Action done = {});
/// Trembles about its place, less and less.
Task shake(const Node& node, float strength, double seconds, Action done = {});
Task shakeScale(const Node& node, float strength, double seconds, Action done = {});

}  // namespace ui
