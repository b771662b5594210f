/*
 * Builds the settings map from two JSON texts, merging the packaged one first so that the second
 * replaces equal keys and leaves the others alone. A text that is absent is passed over silently.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace platform {
namespace {

void merge(Settings& settings, const std::string& source, const std::optional<std::string>& text) {
  if (!text) return;
  const Json json = Json::parse(*text).value_or(Json());
  if (!json.isObject()) log("Ignoring " + source + ": it is not a JSON object");
  for (const auto& [key, value] : json.members()) {
    if (auto setting = value.as<std::string>()) {
      settings[key] = std::move(*setting);
    } else {
      // Skipping an override leaves the packaged value for that key in force.
      log("Ignoring the setting " + key + ": it is not a text");
    }
  }
}

}  // namespace

Settings readSettings(const std::string& overrides) {
  Settings settings;
  merge(settings, "the packaged settings", readResource("settings.json"));
  merge(settings, overrides, readFile(overrides));
  return settings;
}

}  // namespace platform
