/*
 * Appends each event to a file in the data folder as one line of JSON stamped with the day's date;
 * an event that cannot be appended is logged and dropped.
 */
#include "platform/analytics.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform {

void sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  QJsonObject entries;
  for (const auto& [key, value] : values)
    entries[QString::fromStdString(key)] = QString::fromStdString(value);
  const auto [year, month, day] = today();
  const QJsonObject event{{"date", QDate(year, month, day).toString(Qt::ISODate)},
                          {"event", QString::fromStdString(name)},
                          {"values", entries}};
  // Compact JSON has no line breaks and escapes those inside values, so each line holds one whole
  // record.
  const std::string line = QJsonDocument(event).toJson(QJsonDocument::Compact).toStdString() + '\n';
  if (!appendFile(dataFolder() + "/analytics.jsonl", line)) log("Cannot save the event " + name);
}

}  // namespace platform
