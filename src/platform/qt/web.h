#pragma once

#include <memory>

#include "platform/web.h"

namespace platform::qt {

/// The machine's browser and network.
std::unique_ptr<Web> systemWeb();

}  // namespace platform::qt
