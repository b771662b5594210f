#pragma once

#include <string_view>

namespace platform {

/// A line for developers; the player never sees it.
void log(std::string_view line);

}  // namespace platform
