/*
 * Builds the `Device` for the actual machine, with a writable data folder, a random seed, a clock,
 * sound and web access. Real time runs on from the clock's construction, while game time stands
 * still during suspension. Both the clock and the audio rely on Qt's event loop, one for the
 * application's state signal, the other for timer calls.
 */
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

#include "platform/device.h"
#include "platform/openal/OpenAlAudio.h"
#include "platform/qt/web.h"

namespace platform {
namespace {

class SystemClock final : public QObject, public Clock {
 public:
  SystemClock() {
    running_.start();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      const double now = gameTime();
      // Suspended at 10 s and resumed at 25 s, `gameTime` still reads 10 here, so `lost_` becomes
      // 15 and game time goes on from 10.
      lost_ = realTime() - now;
      frozen_ = state == Qt::ApplicationSuspended ? std::optional(now) : std::nullopt;
    });
  }

  [[nodiscard]] double realTime() const override {
    return static_cast<double>(running_.nsecsElapsed()) / 1e9;
  }
  [[nodiscard]] double gameTime() const override { return frozen_.value_or(realTime() - lost_); }

  [[nodiscard]] Date today() const override {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
  }

 private:
  QElapsedTimer running_;
  double lost_ = 0;
  std::optional<double> frozen_;
};

/// Lets the sound device rest soon after its last sound ends.
class RestingAudio final : public OpenAlAudio {
 public:
  RestingAudio() {
    watch_.setInterval(std::chrono::seconds(2));
    watch_.callOnTimeout([this] {
      if (restIfSilent()) watch_.stop();
    });
  }

  void play(int voice, const Playback& playback) override {
    OpenAlAudio::play(voice, playback);
    // Starting a running timer begins its two seconds anew. After that the check repeats until
    // `restIfSilent` succeeds.
    watch_.start();
  }

 private:
  QTimer watch_;
};

}  // namespace

std::unique_ptr<Device> realDevice() {
  return std::make_unique<Device>(Device::Hardware{
      .folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
      .seed = std::random_device()(),
      .log = nullptr,
      .clock = std::make_unique<SystemClock>(),
      .audio = std::make_unique<RestingAudio>(),
      .web = qt::systemWeb(),
  });
}

}  // namespace platform
