#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/game_services.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/web.h"

namespace platform {

/// What the running app is given. While one lives, the free functions of this layer answer from it.
struct Device {
  using LogSink = std::function<void(std::string_view)>;

  /// What differs between a real device and a simulated one.
  struct Hardware {
    std::string folder;
    unsigned seed = 0;
    /// Standard error if empty.
    LogSink log;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Web> web;
  };

  explicit Device(Hardware hardware);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  /// Commits the store.
  ~Device();

  std::string folder;
  std::mt19937 random;
  LogSink log;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Web> web;
  Settings settings;
  std::unique_ptr<Store> store;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<InterstitialAds> interstitials;
  std::unique_ptr<VideoAds> videoAds;
  /// How the game services put a board on screen.
  std::function<void(const ScoreView&)> showScores;
};

/// Throws when no device is alive.
Device& device();
[[nodiscard]] bool hasDevice();

/// This machine, with the user's standard data folder. Needs the application object, already named.
std::unique_ptr<Device> realDevice();

}  // namespace platform
