#include "support/TestDevice.h"

#include <map>

#include "platform/clip.h"
#include "platform/device.h"
#include "platform/schedule.h"
#include "support/Application.h"
#include "support/TemporaryFolder.h"

// Reads time and date from the owner at each call, so `advance` and `setDate` take effect at once.
struct TestDevice::VirtualClock final : platform::Clock {
  explicit VirtualClock(const TestDevice& device) : owner(device) {}
  [[nodiscard]] double realTime() const override { return owner.now_; }
  [[nodiscard]] double gameTime() const override { return owner.now_; }
  [[nodiscard]] platform::Date today() const override { return owner.options_.date; }

  const TestDevice& owner;
};

struct TestDevice::SilentAudio final : platform::Audio {
  struct Voice {
    Playback playback;
    double end = 0;
  };

  explicit SilentAudio(const TestDevice& device) : owner(device) {}

  void load(const std::string& /*clip*/) override {}

  void play(int voice, const Playback& playback) override {
    constexpr std::string_view kFolder = "audio/";
    // Starting a voice that is still busy replaces its playback. A clip of 2 s started at 10 ends
    // at 12: it is heard at 11.9 but no longer at 12. The length is looked up by the full name,
    // before the folder is cut off.
    Voice& started = voices[voice] = {playback, owner.now_ + length(playback.clip)};
    if (playback.clip.starts_with(kFolder)) started.playback.clip.erase(0, kFolder.size());
    owner.sounds.push_back(started.playback.clip);
  }

  void stop(int voice) override { voices.erase(voice); }

  void setVolume(int voice, float volume) override {
    if (voices.contains(voice)) voices[voice].playback.volume = volume;
  }

  // A looping voice is heard until `stop` erases it, however far the clock moves.
  [[nodiscard]] bool playing(int voice) const override {
    const auto it = voices.find(voice);
    return it != voices.end() && (it->second.playback.loop || owner.now_ < it->second.end);
  }

  double length(const std::string& name) {
    if (!lengths.contains(name)) {
      const auto clip = platform::readClip(name);
      // A missing clip is logged once per run, as its length of 0 is then remembered. Unless it
      // loops, it is over as soon as it starts.
      if (!clip) owner.logs.push_back("There is no sound " + name);
      lengths[name] = clip ? clip->seconds() : 0;
    }
    return lengths[name];
  }

  const TestDevice& owner;
  std::map<int, Voice> voices;
  std::map<std::string, double> lengths;
};

struct TestDevice::NoNetwork final : platform::Web {
  explicit NoNetwork(const TestDevice& device) : owner(device) {}
  void open(const std::string& url) override { owner.links.push_back(url); }
  bool probe(const std::string& /*url*/, int /*timeoutMs*/) override { return owner.online; }

  const TestDevice& owner;
};

// Writes the temporary folder back into the options, so that each restart finds the same files.
TestDevice::TestDevice(DeviceOptions options) : options_(std::move(options)) {
  ensureApplication();
  if (options_.data.empty()) {
    temporary_ = std::make_unique<TemporaryFolder>();
    options_.data = temporary_->path();
  }
  start();
}

TestDevice::~TestDevice() { stop(); }

void TestDevice::restart() {
  stop();
  start();
}

std::vector<platform::Audio::Playback> TestDevice::playing() const {
  std::vector<platform::Audio::Playback> heard;
  // The cast holds because `start` puts no other kind of audio into the device.
  const auto& audio = dynamic_cast<const SilentAudio&>(*device_->audio);
  for (const auto& [number, voice] : audio.voices)
    if (audio.playing(number)) heard.push_back(voice.playback);
  return heard;
}

// The clock goes back to 0 before the device is made, so whatever reads it during construction
// already sees the new run. With a seed of 1 the first run gets 1 and the one after a restart gets
// 2.
void TestDevice::start() {
  now_ = 0;
  // The seed moves on, as two runs of the app do not draw the same numbers.
  device_ = std::make_unique<platform::Device>(platform::Device::Hardware{
      .folder = options_.data,
      .seed = options_.seed++,
      .log = [this](std::string_view line) { logs.emplace_back(line); },
      .clock = std::make_unique<VirtualClock>(*this),
      .audio = std::make_unique<SilentAudio>(*this),
      .web = std::make_unique<NoNetwork>(*this),
  });
}

// The scheduler's run ends while the device still exists, so whatever that sets off still finds
// one.
void TestDevice::stop() {
  platform::scheduler::endRun();
  device_.reset();
}
