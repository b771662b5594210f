#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a file embedded in the program, such as "settings.json".
std::optional<std::string> readResource(std::string_view path);

}  // namespace platform
