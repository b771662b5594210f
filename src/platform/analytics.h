#pragma once

#include <map>
#include <string>

namespace platform {

/// Appends {"date":…,"event":…,"values":{…}} as one line to analytics.jsonl in the data folder.
void sendEvent(const std::string& name, const std::map<std::string, std::string>& values);

}  // namespace platform
