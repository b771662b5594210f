#pragma once

#include "platform/geometry.h"
#include "platform/ui.h"

namespace platform {

/// At least 600 × 1040 units, or 1040 × 600 in landscape.
Vec2 canvasSize();

/// A window wider than tall is landscape-left; any other is portrait.
bool isLandscape();

/// Turns an upright window, or letterboxes it where it cannot be resized.
void forceLandscape();

/// Gives the user's shape back.
void autoRotate();

/// The layer over the current screen. What is put there goes with the screen.
ui::Node overlay();

}  // namespace platform
