#include "platform/run.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <future>

#include "platform/device.h"
#include "platform/qt/Stage.h"
#include "platform/qt/raster.h"
#include "platform/qt/resources.h"
#include "platform/schedule.h"

namespace platform {
namespace {

/// Runs frames in step with the display while something moves, and otherwise sleeps until the next timed
/// call or input.
class FrameLoop final : public QAbstractAnimation {
 public:
  explicit FrameLoop(qt::Stage& stage) : stage_(stage) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &FrameLoop::frame);
    stage_.onInput = [this] { alarm_.start(0); };
    alarm_.start(0);
  }
  ~FrameLoop() override { stage_.onInput = nullptr; }

  [[nodiscard]] int duration() const override { return -1; }

 private:
  void updateCurrentTime(int /*time*/) override { frame(); }

  void frame() {
    // The connectivity probe waits in an event loop of its own, in the middle of a frame.
    if (std::exchange(running_, true)) return;
    stage_.frame();
    const double idle = scheduler::idleTime();
    if (idle == 0) {
      start();
    } else {
      stop();
      if (std::isfinite(idle)) alarm_.start(static_cast<int>(std::ceil(idle * 1000)));
    }
    running_ = false;
  }

  qt::Stage& stage_;
  QTimer alarm_;
  bool running_ = false;
};

/// The shape of a phone, as tall as the desktop comfortably allows.
QSize initialSize() {
  const int height =
      std::clamp(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10, 640, 960);
  return {height * 9 / 16, height};
}

}  // namespace

int run(int argc, char** argv, ScreenTable screens, int first) {
  const QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("Sondara");
  // Reading the system's fonts and drawing the icon need not hold up the layouts.
  auto icon = std::async(std::launch::async, [] {
    qt::installFonts();
    return qt::rasterise("graphics/ui/app_icon", {128, 128});
  });
  std::unique_ptr<Device> device;
  qt::Stage stage(std::move(screens), initialSize(), [&] { device = realDevice(); });
  stage.window().setMinimumSize({320, 320});
  loadScreen(first);
  stage.frame();
  stage.window().setIcon(QPixmap::fromImage(icon.get()));
  stage.window().show();
  FrameLoop loop(stage);
  return QGuiApplication::exec();
}

}  // namespace platform
