#pragma once

#include <map>
#include <optional>

#include "platform/controller.h"

namespace platform {

using ScreenTable = std::map<int, Prefab>;

/// Replaces the current screen with the one of that index when the frame ends. Of several requests in one
/// frame the last holds.
void loadScreen(int index);

/// Whether the current screen is about to be replaced. It hears no input meanwhile: a second finger could
/// otherwise change the test or the orientation that the next screen finds.
bool screenIsLeaving();

/// For the frame loop: the request made since the last call, if any.
std::optional<int> takeRequestedScreen();

}  // namespace platform
