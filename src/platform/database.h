#pragma once

#include <memory>
#include <string>

#include "platform/store.h"

namespace platform {

/// A store's values in an SQLite file, made by the first write. Never fails: trouble is logged. A damaged
/// file is set aside with its journals as "<path>.damaged-N", and the values that can still be read in it go
/// into a new one at once. Where anything but a regular file lies under one of the store's names, it starts
/// on the defaults and saves nothing.
std::unique_ptr<Store::Disk> openDatabase(const std::string& path);

}  // namespace platform
