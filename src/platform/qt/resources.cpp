#include "platform/resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QResource>

#include "platform/qt/resources.h"

extern "C" const unsigned char sondara_pack[];
// Registers the layouts that the build compiled ahead of time; the call also keeps them in the program.
int qInitResources_sondara_layouts();

namespace platform {

void qt::mountResources() {
  [[maybe_unused]] static const bool mounted =
      QResource::registerResource(sondara_pack) && qInitResources_sondara_layouts() != 0;
}

void qt::installFonts() {
  [[maybe_unused]] static const bool installed = [] {
    mountResources();
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();) QFontDatabase::addApplicationFont(fonts.next());
    // Qt reads the system's fonts once, when a text first needs them: here, off the way of the first frame.
    static_cast<void>(QFontDatabase::families());
    return true;
  }();
}

std::optional<std::string> readResource(std::string_view path) {
  qt::mountResources();
  QFile file(":/" + QString::fromStdString(std::string(path)));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

}  // namespace platform
