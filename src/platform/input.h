#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/schedule.h"

/// Input that belongs to no widget. Handlers last as long as the current screen, and hear nothing while a
/// pop-up is open.
namespace platform {

enum class Key { Back = 1, Left, Right, Up, Down };

/// `letter` is a capital from A to Z.
constexpr Key letterKey(char letter) { return static_cast<Key>(letter); }

void onKeyDown(Key key, Action action);
void onKeyUp(Key key, Action action);

/// The mouse's main button or the first finger.
struct PointerEvent {
  bool down = false;
  /// In window pixels, y growing downwards.
  Vec2 position;
};

void onPointer(std::function<void(PointerEvent)> handler);

/// The window's side of the above.
namespace input {

void deliver(Key key, bool down);
void deliver(PointerEvent event);
void endScreen();

}  // namespace input
}  // namespace platform
