#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/clip.h"

namespace platform {

/// Sound through OpenAL. The output is opened by the first play; if there is none, all stays silent.
class OpenAlAudio : public Audio {
 public:
  enum class Destination { Speakers, Memory };
  struct Frame {
    float left = 0;
    float right = 0;
  };

  explicit OpenAlAudio(Destination destination = Destination::Speakers);
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;
  ~OpenAlAudio() override;

  void load(const std::string& clip) override;
  void play(int voice, const Playback& playback) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  [[nodiscard]] bool playing(int voice) const override;

  /// If nothing plays, stops the mixer until the next play: it would spend processor time on silence.
  bool restIfSilent();

  /// With memory for a destination: what would be heard in the next `seconds`.
  std::vector<Frame> render(double seconds);

 private:
  struct Output;

  Destination destination_;
  /// Clips that the output has not been handed yet.
  std::map<std::string, Clip> clips_;
  std::unique_ptr<Output> output_;
};

}  // namespace platform
