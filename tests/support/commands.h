#pragma once

#include <string>

#include "platform/json.h"
#include "support/Driver.h"

/// Runs one line of the `drive` language and answers {"ok":true,…} or {"ok":false,"error":"…"}.
platform::Json runCommand(Driver& driver, const std::string& line);

/// Reads --data, --seed, --date or --size with its value. False for any other option or a bad value.
bool readDriverOption(const std::string& name, const std::string& value, DeviceOptions& options,
                      WindowSize& size);
