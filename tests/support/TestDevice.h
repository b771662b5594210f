#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"

namespace platform {
struct Device;
}
class TemporaryFolder;

struct DeviceOptions {
  /// The data folder; a temporary one if empty.
  std::string data = {};
  unsigned seed = 1;
  platform::Date date{2026, 3, 14};
};

/// The current device while it lives: real files, virtual clocks, no sound and no network.
class TestDevice {
 public:
  explicit TestDevice(DeviceOptions options = {});
  TestDevice(const TestDevice&) = delete;
  TestDevice& operator=(const TestDevice&) = delete;
  ~TestDevice();

  /// Moves the clocks; runs no frame.
  void advance(double seconds) { now_ += seconds; }
  void setDate(platform::Date date) { options_.date = date; }
  /// Commits and starts afresh on the same folder, as the next run of the app would.
  void restart();

  [[nodiscard]] std::string folder() const { return options_.data; }
  /// What can be heard now, oldest player first. Clips are named as in `sounds`.
  [[nodiscard]] std::vector<platform::Audio::Playback> playing() const;

  // Records of what the app did. They grow when the device is const, too.
  /// Without "audio/".
  mutable std::vector<std::string> sounds;
  mutable std::vector<std::string> links;
  mutable std::vector<std::string> logs;
  /// What the probe answers.
  bool online = true;

 private:
  struct VirtualClock;
  struct SilentAudio;
  struct NoNetwork;

  void start();
  void stop();

  DeviceOptions options_;
  double now_ = 0;
  std::unique_ptr<TemporaryFolder> temporary_;
  std::unique_ptr<platform::Device> device_;
};
