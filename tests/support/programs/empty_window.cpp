// The yardstick of the benchmark: an empty Qt Quick window, which reports its first frame and ends.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "support/programs/measure.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 720; height: 1280; visible: true }");
  QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped,
                   [] {
                     report("first frame", millisecondsSinceLaunch());
                     report("peak memory", megabytes("VmHWM:"));
                     std::_Exit(0);
                   });
  return QGuiApplication::exec();
}
