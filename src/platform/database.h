#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace platform {

/// A store's values in an SQLite file, made by the first write. Never fails: trouble is logged, and a damaged
/// file is set aside as "<path>.damaged-N".
std::unique_ptr<Store::Disk> openDatabase(const std::string& path);

}  // namespace platform
