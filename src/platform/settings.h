#pragma once

#include <string>

namespace platform {

/// An address or id from the packaged settings.json, or from the one in the data folder if that has the key.
std::string setting(const std::string& key);

}  // namespace platform
