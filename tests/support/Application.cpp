#include "support/Application.h"

#include <QGuiApplication>
#include <array>
#include <string>

#include "support/TemporaryFolder.h"

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // Qt warns where there is no login to have set it.
  static const TemporaryFolder runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().c_str());
  // The build compiles the layouts, as for the app, but a layout that Qt had to compile would be kept here.
  qputenv("QML_DISK_CACHE_PATH", (runtime.path() / "qmlcache").c_str());
  static std::string name = "sondara";
  static std::array<char*, 2> arguments{name.data(), nullptr};
  static int count = 1;
  // Never destroyed: by the time statics go, parts of Qt that it needs have gone.
  [[maybe_unused]] static const auto* const application = new QGuiApplication(count, arguments.data());
}

void setApplicationSuspended(bool suspended) {
  Q_EMIT qGuiApp->applicationStateChanged(suspended ? Qt::ApplicationSuspended : Qt::ApplicationActive);
}
