#include "platform/files.h"

#include <QFile>
#include <algorithm>
#include <limits>

namespace platform {

std::optional<std::string> readFile(const std::string& path, std::size_t most) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 limit = static_cast<qint64>(std::min<std::size_t>(most, std::numeric_limits<qint64>::max()));
  std::string bytes;
  if (file.size() > limit) {
    // Straight into the text, so that a large file is not held twice.
    bytes.resize(static_cast<std::size_t>(limit));
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(file.read(bytes.data(), limit), 0)));
  } else {
    bytes = file.readAll().toStdString();
  }
  if (file.error() != QFile::NoError) return std::nullopt;
  return bytes;
}

bool appendFile(const std::string& path, std::string_view text) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return false;
  const qint64 before = file.size();
  if (file.write(text.data(), static_cast<qint64>(text.size())) == std::ssize(text)) return true;
  // Half a line would spoil the next one too.
  file.resize(before);
  return false;
}

}  // namespace platform
