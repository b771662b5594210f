/*
 * Turns game time into progress from 0 to 1 and hands it to a step on each frame until the length
 * has passed. Movements towards a target share one interpolating step, while punches and shakes
 * use a linear tween and a wave that fades to nothing. Each step writes the property outright, so
 * two tweens on the same property of one widget overwrite each other.
 */
#include "platform/tween.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "platform/clock.h"

namespace ui {
namespace {

// At t = 0.5, Out has already reached 0.75; at t = 0.25, InOut has only reached 0.156.
float eased(float t, Ease ease) {
  switch (ease) {
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Linear: break;
  }
  return t;
}

/// Reads its starting value when the delay is over, since another tween may run until then.
template <class Control, class T>
Task toward(const Control& widget, T (Control::*get)() const, void (Control::*set)(T) const, T target,
            Timing timing, Action done) {
  auto step = [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = (widget.*get)();
    (widget.*set)(t < 1 ? *from + (target - *from) * t : target);
  };
  return tween(timing, step, std::move(done));
}

// `swings` counts half waves, and the factor 1 - t brings the last one to rest at 0.
float fadingWave(float t, float swings) { return (1 - t) * std::sin(t * swings * std::numbers::pi_v<float>); }

}  // namespace

Task tween(Timing timing, std::function<void(float)> step, Action done) {
  const double start = platform::gameTime() + timing.delay;
  // The step needs its own handle to cancel itself. The handle refers weakly to the task, so
  // holding it here makes no ownership cycle.
  const auto self = std::make_shared<Task>();
  *self = platform::everyFrame([=, step = std::move(step), done = std::move(done)] {
    const double elapsed = platform::gameTime() - start;
    if (elapsed < 0) return;
    // A length of 0 is over at once, so the division below is never reached with it.
    const bool over = elapsed >= timing.seconds - 1e-6;
    // Cancelled before the last step and `done`, which may therefore start a successor and find
    // this tween no longer running.
    if (over) self->cancel();
    step(over ? 1 : eased(static_cast<float>(elapsed / timing.seconds), timing.ease));
    if (over && done) done();
  });
  return *self;
}

Task slideTo(const Node& node, Vec2 offset, Timing timing, Action done) {
  return toward(node, &Node::offset, &Node::setOffset, offset, timing, std::move(done));
}

Task slideFrom(const Node& node, Vec2 offset, Timing timing, Action done) {
  // Applied at once, so the node already waits at `offset` during a delay.
  node.setOffset(offset);
  return slideTo(node, {}, timing, std::move(done));
}

Task glide(const Node& node, const Node& parent, Timing timing, Action done) {
  // Measured before the move: a centre at x = 100 that the new layout puts at 60 starts with an
  // offset of 40.
  const Vec2 before = node.centerIn(parent);
  node.setParent(parent);
  node.setOffset({});
  return slideFrom(node, before - node.centerIn(parent), timing, std::move(done));
}

Task moveTo(const Node& node, Vec2 position, Timing timing, Action done) {
  return toward(node, &Node::position, &Node::setPosition, position, timing, std::move(done));
}

Task resizeTo(const Node& node, Vec2 size, Timing timing, Action done) {
  return toward(node, &Node::size, &Node::setSize, size, timing, std::move(done));
}

Task scaleTo(const Node& node, float scale, Timing timing, Action done) {
  return toward(node, &Node::scale, &Node::setScale, scale, timing, std::move(done));
}

Task scaleFrom(const Node& node, float scale, Timing timing, Action done) {
  node.setScale(scale);
  return scaleTo(node, 1, timing, std::move(done));
}

Task valueTo(const Slider& slider, float value, Timing timing, Action done) {
  return toward(slider, &Slider::value, &Slider::setValue, value, timing, std::move(done));
}

Task punch(const Node& node, float amount, double seconds, Action done) {
  // With an amount of 0.1 the scale is 1.105 at t = 0.25 and dips to 0.965 at t = 0.75.
  const auto step = [=](float t) { node.setScale(1 + 1.4F * amount * fadingWave(t, 2)); };
  return tween({seconds, 0, Ease::Linear}, step, std::move(done));
}

Task shake(const Node& node, float strength, double seconds, Action done) {
  // Different counts of swings keep the two axes out of step, so the path is not a straight line.
  const auto step = [=](float t) { node.setOffset(Vec2{fadingWave(t, 10), fadingWave(t, 7)} * strength); };
  return tween({seconds, 0, Ease::Linear}, step, std::move(done));
}

Task shakeScale(const Node& node, float strength, double seconds, Action done) {
  const auto step = [=](float t) { node.setScale(1 + strength * (1 - t) * fadingWave(t, 10) / 2); };
  return tween({seconds, 0, Ease::Linear}, step, std::move(done));
}

}  // namespace ui
