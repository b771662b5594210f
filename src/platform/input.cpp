/*
 * Keeps the key and pointer handlers of the current screen and passes input to them in the order
 * they were added. Registration appends to two file-local lists, delivery walks them, and
 * endScreen empties both, since handlers may capture objects that die with the screen.
 */
#include "platform/input.h"

#include <vector>

#include "platform/screens.h"

namespace platform {
namespace {

struct KeyHandler {
  Key key;
  bool down;
  Action action;
};

std::vector<KeyHandler> key_handlers;
std::vector<std::function<void(PointerEvent)>> pointer_handlers;

}  // namespace

void onKeyDown(Key key, Action action) { key_handlers.push_back({key, true, std::move(action)}); }
void onKeyUp(Key key, Action action) { key_handlers.push_back({key, false, std::move(action)}); }
void onPointer(std::function<void(PointerEvent)> handler) { pointer_handlers.push_back(std::move(handler)); }

// Both walk a copy, since a handler may add others.
void input::deliver(Key key, bool down) {
  if (screenIsLeaving()) return;
  // A handler added during the walk first hears the next event.
  for (const KeyHandler& handler : std::vector(key_handlers))
    if (handler.key == key && handler.down == down) handler.action();
}

void input::deliver(PointerEvent event) {
  if (screenIsLeaving()) return;
  for (const auto& handler : std::vector(pointer_handlers)) handler(event);
}

void input::endScreen() {
  key_handlers.clear();
  pointer_handlers.clear();
}

}  // namespace platform
