#pragma once

#include <map>
#include <string>

namespace platform {

/// An address or id from the packaged settings.json, or from the one in the data folder if that has the key.
/// Throws for a key that neither has.
std::string setting(const std::string& key);

using Settings = std::map<std::string, std::string>;

/// The packaged settings, with those of the file `overrides` on top if it exists.
Settings readSettings(const std::string& overrides);

}  // namespace platform
