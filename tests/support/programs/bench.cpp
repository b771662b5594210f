// Prints how quick and how light the app is with the software renderer at 720 x 1280, beside an empty
// Qt Quick window. Every figure is the median over fresh processes, which this program starts from itself.
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "app/pantallas.h"
#include "engine/Datos_Globales.h"
#include "platform/qt/Stage.h"
#include "platform/run.h"
#include "platform/schedule.h"
#include "platform/store.h"
#include "support/Driver.h"
#include "support/TemporaryFolder.h"
#include "support/programs/measure.h"

namespace {

constexpr WindowSize kWindow{720, 1280};
constexpr int kRestMilliseconds = 3000;
/// The figure of the screens' run that is not a change of screen.
constexpr const char* kPlayedOut = "slowest frame played out";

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
    QTimer::singleShot(kRestMilliseconds, this, [this, frames = frames_, cpu = cpuMilliseconds()] {
      report("frames at rest", frames_ - frames);
      report("CPU at rest", 100 * (cpuMilliseconds() - cpu) / kRestMilliseconds);
      std::_Exit(0);
    });
  }

  int frames_ = 0;
  int screen_ = -1;
};

/// The app on its virtual clock, drawn after each step as the real loop would: only what has changed.
class TimedRun final : public QObject {
 public:
  TimedRun() {
    connect(&platform::qt::Stage::current().window(), &QQuickWindow::frameSwapped, this,
            [this] { drawn_ = true; });
  }

  template <class Work>
  double timed(Work work) {
    drawn_ = false;
    const double start = milliseconds();
    work();
    driver.draw();
    return milliseconds() - start;
  }

  /// Frames in which nothing moved would flatter the figures, and screen changes have an aim of their own.
  template <class Work>
  void frame(Work work) {
    const auto screen = platform::screenLifetime();
    const double took = timed(work);
    if (drawn_ && !screen.expired()) frames.push_back(took);
  }

  void pass(int count) {
    for (; count > 0; --count) frame([this] { driver.wait(Driver::kFrame); });
  }

  Driver driver{{}, kWindow};
  std::vector<double> frames;

 private:
  bool drawn_ = false;
};

/// Plays the screen on the real clock, as the work that it leaves to other threads takes real time, until it
/// leads to another: how long the frame took in which that came. `slowest` keeps the longest of the others,
/// in which the screen readies the next ones.
double playOut(TimedRun& run, int screen, int next, double& slowest) {
  double last = 0;
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(Driver::kFrame));
  for (auto due = std::chrono::steady_clock::now(); run.driver.currentScreen() == screen;) {
    std::this_thread::sleep_until(due += frame);
    slowest = std::max(slowest, last);
    last = run.timed([&] { run.driver.wait(Driver::kFrame); });
  }
  if (run.driver.currentScreen() != next) throw std::runtime_error("a screen led to an unexpected one");
  return last;
}

/// Each screen's first showing, which is its slowest, in the order in which a player meets them. The first
/// two come by themselves at the end of the intro and of the loading screen, which the new user must accept.
void measureScreens() {
  TimedRun run;
  run.timed([&] { run.driver.launch(); });
  platform::ScreenTable screens = pantallas();
  screens.erase(Datos_Globales::SCENE_INTRO);
  const auto report = [&](int screen, double time) { ::report(screens.extract(screen).mapped().path, time); };
  double slowest = 0;
  report(Datos_Globales::SCENE_LOADING,
         playOut(run, Datos_Globales::SCENE_INTRO, Datos_Globales::SCENE_LOADING, slowest));
  run.driver.tap("bt_ok");
  report(Datos_Globales::SCENE_MENU,
         playOut(run, Datos_Globales::SCENE_LOADING, Datos_Globales::SCENE_MENU, slowest));
  ::report(kPlayedOut, slowest);
  const auto change = [&](int screen) {
    if (screen == Datos_Globales::SCENE_GAMEPLAY) Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_CELOS;
    report(screen, run.timed([&] { run.driver.screen(screen); }));
  };
  change(Datos_Globales::SCENE_LEVELMAP);
  while (!screens.empty()) change(screens.begin()->first);
}

/// Starts a test and taps its buttons in turn, which takes most tests as far as their result.
void play(TimedRun& run) {
  constexpr int kTaps = 24;
  Driver& driver = run.driver;
  const auto screen = platform::screenLifetime();
  run.pass(48);
  for (int taps = 0; taps < kTaps && !screen.expired() && !driver.shown("bt_reiniciar"); ++taps) {
    std::vector<Widget> buttons = driver.dump();
    std::erase_if(buttons, [&](const Widget& widget) {
      const bool inHeader = widget.y < 110;
      return widget.kind != "button" || !widget.enabled || inHeader || !driver.reachable(widget);
    });
    if (!buttons.empty()) {
      const Widget button = taps == 0 && driver.shown("bt_continuar") ? driver.get("bt_continuar")
                                                                      : buttons[taps % buttons.size()];
      run.frame([&] { driver.press(button.center()); });
      run.frame([&] { driver.release(button.center()); });
    }
    run.pass(36);
  }
}

void scrollCatalogue(TimedRun& run) {
  Driver& driver = run.driver;
  run.timed([&] { driver.screen(Datos_Globales::SCENE_LEVELMAP); });
  for (int view = 0; view < 2; ++view) {
    for (const float way : {-1.F, -1.F, -1.F, 1.F}) {
      Vec2 finger{360, 640 - 400 * way};
      run.frame([&] { driver.press(finger); });
      for (int step = 0; step < 20; ++step)
        run.frame([&] { driver.move(finger = finger + Vec2{0, 40 * way}); });
      run.frame([&] { driver.release(finger); });
      run.pass(40);
    }
    const Vec2 button = driver.get("bt_modo_vision").center();
    run.frame([&] { driver.click(button); });
  }
}

void reportFrames(const std::string& name, const std::vector<double>& frames) {
  const auto quick = std::ranges::count_if(frames, [](double frame) { return frame <= 1000.0 / 60; });
  report(name + " drawn", static_cast<double>(frames.size()));
  report(name + " median", quantile(frames, 0.5));
  report(name + " 99th", quantile(frames, 0.99));
  report(name + " slowest", quantile(frames, 1));
  report(name + " in time", 100.0 * static_cast<double>(quick) / static_cast<double>(frames.size()));
}

/// Frames are timed on the first lap, when no layout or picture has been seen before.
void measureLaps(int laps) {
  TimedRun run;
  Datos_Globales::Init(true, true);
  for (int lap = 1; lap <= laps; ++lap) {
    run.frames.clear();
    scrollCatalogue(run);
    if (lap == 1) reportFrames("Scrolling", run.frames);
    run.frames.clear();
    double slowest = 0;
    for (const int test : Datos_Globales::list_all_test) {
      if (!Datos_Globales::buscar(test)) continue;
      slowest = std::max(slowest, run.timed([&] { run.driver.open(test); }));
      play(run);
      // The driver's record of what was heard is not the app's memory.
      run.driver.device.sounds.clear();
    }
    if (lap == 1) {
      reportFrames("Slides and games", run.frames);
      report("slowest test", slowest);
    }
    run.timed([&] { run.driver.screen(Datos_Globales::SCENE_LEVELMAP); });
    report("lap " + std::to_string(lap), megabytes("VmRSS:"));
  }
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
  // In turns, so that both meet the same load on the machine.
  std::vector<double> empty_starts;
  std::vector<double> starts;
  for (int run = 0; run < 21; ++run) {
    empty_starts.push_back(medians("empty_window", {}, 1).at("first frame"));
    starts.push_back(medians("bench", {"first"}, 1).at("first frame"));
  }
  const double start = quantile(empty_starts, 0.5);
  const double memory = medians("empty_window", {}, 3).at("peak memory");
  row("Empty window: first frame", start, "ms", 0, "");
  row("Empty window: peak memory", memory, "MB", 0, "");
  row("First frame", quantile(starts, 0.5), "ms", start, "aim: 1.35 x");

  const Figures road = medians("bench", {"road"}, 3);
  row("Peak memory up to the catalogue", road.at("peak memory"), "MB", memory, "aim: 2 x");
  row("At rest: frames drawn", road.at("frames at rest"), "", 0, "aim: 0");
  row("At rest: share of a core", road.at("CPU at rest"), "%", 0, "aim: under 1");
  Figures screens = medians("bench", {"screens"}, 7);
  const double played_out = screens.extract(kPlayedOut).mapped();
  for (const auto& [name, time] : screens) row("Change to " + name, time, "ms", start, "aim: 0.85 x");
  row("Intro and loading screen: slowest frame", played_out, "ms", 0, "aim: 16.67");

  const Figures laps = medians("bench", {"laps", "3"}, 1);
  row("Change to the slowest of the tests", laps.at("slowest test"), "ms", start, "aim: 0.85 x");
  for (const std::string name : {"Scrolling", "Slides and games"}) {
    row(name + ": frames drawn", laps.at(name + " drawn"), "", 0, "");
    row(name + ": median frame", laps.at(name + " median"), "ms", 0, "");
    row(name + ": 99th percentile", laps.at(name + " 99th"), "ms", 0, "aim: 16.67");
    row(name + ": slowest frame", laps.at(name + " slowest"), "ms", 0, "");
    row(name + ": within 1/60 s", laps.at(name + " in time"), "%", 0, "aim: 99");
  }
  row("Memory after lap 2", laps.at("lap 2"), "MB", 0, "");
  row("Memory growth from lap 2 to lap 3", 100 * (laps.at("lap 3") / laps.at("lap 2") - 1), "%", 0,
      "aim: under 2");
}

}  // namespace

int main(int argc, char** argv) try {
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
    measureLaps(argc > 2 ? std::stoi(argv[2]) : 1);
  else
    printAll();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
