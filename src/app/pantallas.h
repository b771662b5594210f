#pragma once

#include "platform/screens.h"

/// Every screen, by its index.
platform::ScreenTable pantallas();
