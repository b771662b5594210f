#include "support/Application.h"

#include <QGuiApplication>
#include <array>
#include <string>

void ensureApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  static std::string name = "sondara";
  static std::array<char*, 2> arguments{name.data(), nullptr};
  static int count = 1;
  // Never destroyed: by the time statics go, parts of Qt that it needs have gone.
  [[maybe_unused]] static const auto* const application = new QGuiApplication(count, arguments.data());
}

void setApplicationSuspended(bool suspended) {
  Q_EMIT qGuiApp->applicationStateChanged(suspended ? Qt::ApplicationSuspended : Qt::ApplicationActive);
}
