// Prints how quick and how light the app is with the software renderer at 720 x 1280, beside an empty
// Qt Quick window. Every figure is the median over fresh processes, which this program starts from itself.
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "app/pantallas.h"
#include "engine/Datos_Globales.h"
#include "platform/qt/Stage.h"
#include "platform/run.h"
#include "platform/store.h"
#include "support/Driver.h"
#include "support/TemporaryFolder.h"
#include "support/programs/measure.h"

namespace {

constexpr WindowSize kWindow{720, 1280};
constexpr int kRestMilliseconds = 3000;

double quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Follows the real app, on its real clock, from its first frame to the catalogue at rest.
class Watcher final : public QObject {
 public:
  static inline bool first_frame_only = false;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QQuickWindow*>(watched);
    if (window && event->type() == QEvent::PlatformSurface) {
      qApp->removeEventFilter(this);
      window->resize(kWindow.width, kWindow.height);
      connect(window, &QQuickWindow::frameSwapped, this, &Watcher::drawn, Qt::DirectConnection);
    }
    return false;
  }

  void drawn() {
    if (++frames_ == 1) {
      report("first frame", millisecondsSinceLaunch());
      if (first_frame_only) std::_Exit(0);
      platform::store().set("aceptacion_politicas_privacidad", true);
      platform::store().set("aceptacion_edad", true);
    }
    platform::qt::Stage& stage = platform::qt::Stage::current();
    if (std::exchange(screen_, stage.screen()) == stage.screen()) return;
    if (screen_ == Datos_Globales::SCENE_MENU) {
      Datos_Globales::changeScene(Datos_Globales::SCENE_LEVELMAP);
      stage.onInput();
    }
    if (screen_ == Datos_Globales::SCENE_LEVELMAP) QTimer::singleShot(2000, this, &Watcher::rest);
  }

  void rest() {
    report("peak memory", megabytes("VmHWM:"));
    QTimer::singleShot(kRestMilliseconds, this, [this, frames = frames_, cpu = std::clock()] {
      report("frames at rest", frames_ - frames);
      report("CPU at rest",
             100.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC * 1000 / kRestMilliseconds);
      std::_Exit(0);
    });
  }

  int frames_ = 0;
  int screen_ = -1;
};

template <class Work>
double timed(Driver& driver, Work work) {
  const double start = milliseconds();
  work();
  driver.draw();
  return milliseconds() - start;
}

/// Each screen's first showing, which is its slowest.
void measureScreens() {
  Driver driver({}, kWindow);
  driver.launch();
  driver.draw();
  for (const auto& [screen, prefab] : pantallas()) {
    if (screen == Datos_Globales::SCENE_INTRO) continue;
    if (screen == Datos_Globales::SCENE_GAMEPLAY) Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_CELOS;
    report("screen " + prefab.path, timed(driver, [&, screen = screen] { driver.screen(screen); }));
  }
}

/// Opens every test and plays it for a few seconds, timing each frame but those that change the screen.
void lap(Driver& driver, std::vector<double>& frames) {
  const auto pass = [&](int count) {
    for (; count > 0; --count) frames.push_back(timed(driver, [&] { driver.wait(Driver::kFrame); }));
  };
  const auto press = [&](const Widget& button) {
    const int screen = driver.currentScreen();
    const double took = timed(driver, [&] { driver.click(button.center()); });
    if (driver.currentScreen() == screen) frames.push_back(took);
  };
  for (const int test : Datos_Globales::list_all_test) {
    if (!Datos_Globales::buscar(test)) continue;
    driver.open(test);
    driver.draw();
    pass(48);
    for (int taps = 0; taps < 4; ++taps) {
      std::vector<Widget> buttons = driver.dump();
      std::erase_if(buttons, [&](const Widget& widget) {
        return widget.kind != "button" || !widget.enabled || widget.y < 110 || widget.name == "bt_salir" ||
               !driver.reachable(widget);
      });
      if (!buttons.empty()) press(buttons.back());
      pass(36);
    }
  }
  driver.screen(Datos_Globales::SCENE_LEVELMAP);
  driver.draw();
  for (const float way : {-1.F, -1.F, -1.F, 1.F}) {
    Vec2 finger{360, 640 - 400 * way};
    driver.press(finger);
    for (int step = 0; step < 20; ++step)
      frames.push_back(timed(driver, [&] { driver.move(finger = finger + Vec2{0, 40 * way}); }));
    driver.release(finger);
    pass(40);
  }
}

void measureLaps() {
  Driver driver({}, kWindow);
  Datos_Globales::Init(true, true);
  std::vector<double> frames;
  std::vector<double> memory;
  for (int i = 0; i < 3; ++i) {
    frames.clear();
    lap(driver, frames);
    memory.push_back(megabytes("VmRSS:"));
    if (i > 0) continue;
    const auto quick = std::ranges::count_if(frames, [](double frame) { return frame <= 1000.0 / 60; });
    report("frame median", quantile(frames, 0.5));
    report("frame 99th", quantile(frames, 0.99));
    report("frames in time", 100.0 * static_cast<double>(quick) / static_cast<double>(frames.size()));
  }
  report("growth", 100 * (memory[2] / memory[1] - 1));
}

using Figures = std::map<std::string, double>;

Figures medians(const std::string& program, const QStringList& arguments, int runs) {
  std::map<std::string, std::vector<double>> samples;
  for (; runs > 0; --runs) {
    const TemporaryFolder home;
    std::filesystem::create_directory(home.path() / "Sondara");
    std::ofstream(home.path() / "Sondara/settings.json") << R"({"probe_url": "http://127.0.0.1:9/"})";
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
      qputenv(folder, home.path().c_str());
    qputenv("SONDARA_LAUNCHED", QByteArray::number(milliseconds(), 'f', 3));
    QProcess child;
    child.start((std::filesystem::canonical("/proc/self/exe").parent_path() / program).c_str(), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
      throw std::runtime_error(program + " failed: " + child.readAllStandardError().toStdString());
    while (child.canReadLine()) {
      const QString line = child.readLine().trimmed();
      samples[line.section(' ', 1).toStdString()].push_back(line.section(' ', 0, 0).toDouble());
    }
  }
  Figures figures;
  for (const auto& [name, values] : samples) figures[name] = quantile(values, 0.5);
  return figures;
}

void row(const std::string& name, double value, const char* unit, double yardstick, const char* aim) {
  std::printf("%-44s %8.2f %-3s", name.c_str(), value, unit);
  if (yardstick > 0) std::printf(" %5.2f x empty", value / yardstick);
  std::printf("%*s%s\n", yardstick > 0 ? 3 : 17, "", aim);
  std::fflush(stdout);
}

void printAll() {
  const Figures empty = medians("empty_window", {}, 15);
  const double start = empty.at("first frame");
  row("Empty window: first frame", start, "ms", 0, "");
  row("Empty window: peak memory", empty.at("peak memory"), "MB", 0, "");
  row("First frame", medians("bench", {"first"}, 15).at("first frame"), "ms", start, "aim: 1.5 x");

  const Figures road = medians("bench", {"road"}, 3);
  row("Peak memory up to the catalogue", road.at("peak memory"), "MB", empty.at("peak memory"), "aim: 2 x");
  row("At rest: frames drawn", road.at("frames at rest"), "", 0, "aim: 0");
  row("At rest: share of a core", road.at("CPU at rest"), "%", 0, "aim: under 1");
  for (const auto& [name, time] : medians("bench", {"screens"}, 7))
    row("Change to " + name, time, "ms", start, "aim: 1 x");

  const Figures laps = medians("bench", {"laps"}, 1);
  row("Frames: median", laps.at("frame median"), "ms", 0, "");
  row("Frames: 99th percentile", laps.at("frame 99th"), "ms", 0, "aim: 16.67");
  row("Frames within a sixtieth of a second", laps.at("frames in time"), "%", 0, "aim: 99");
  row("Memory growth from lap 2 to lap 3", laps.at("growth"), "%", 0, "aim: under 2");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  const std::string part = argc > 1 ? argv[1] : "";
  if (part == "first" || part == "road") {
    Watcher::first_frame_only = part == "first";
    qAddPreRoutine([] { qApp->installEventFilter(new Watcher); });
    return platform::run(argc, argv, pantallas(), Datos_Globales::SCENE_INTRO);
  }
  if (part == "screens")
    measureScreens();
  else if (part == "laps")
    measureLaps();
  else
    printAll();
}
