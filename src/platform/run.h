#pragma once

#include "platform/screens.h"

namespace platform {

/// Opens the window on a screen and runs until it is closed. Returns the process's exit code.
int run(int argc, char** argv, ScreenTable screens, int first);

}  // namespace platform
