/*
 * Reads settings as a flat map of texts, first from the packaged JSON and then from an override
 * file.
 */
#include "platform/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace platform {
namespace {

void merge(Settings& settings, const std::string& name, const std::optional<std::string>& text) {
  if (!text) return;
  const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(*text));
  // No return is needed here, since `object()` of such a document is empty and the loop finds no
  // keys.
  if (!document.isObject()) log("Ignoring " + name + ": it is not a JSON object");
  const QJsonObject object = document.object();
  for (const QString& key : object.keys()) {
    if (object[key].isString()) {
      settings[key.toStdString()] = object[key].toString().toStdString();
    } else {
      log("Ignoring " + key.toStdString() + " in " + name + ": it is not a text");
    }
  }
}

}  // namespace

Settings readSettings(const std::string& overrides) {
  Settings settings;
  merge(settings, "the packaged settings", readResource("settings.json"));
  // Merged second, so that its value wins for a key in both; an absent file changes nothing.
  merge(settings, overrides, readFile(overrides));
  return settings;
}

}  // namespace platform
