#pragma once

#include <string>

namespace platform {

/// A device's sound output. Each voice, known by its number, plays one clip at a time.
class Audio {
 public:
  struct Playback {
    std::string clip;
    float volume = 1;
    bool loop = false;
    float pan = 0;
  };

  virtual ~Audio() = default;
  /// Reads a clip ahead of its first play.
  virtual void load(const std::string& clip) = 0;
  virtual void play(int voice, const Playback& playback) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  [[nodiscard]] virtual bool playing(int voice) const = 0;
};

/// The player of one clip, such as "audio/sfx_boton". It stops when destroyed, and is silent while there is
/// no device.
class Sound {
 public:
  explicit Sound(std::string resourcePath);
  Sound(Sound&& other) noexcept;
  Sound& operator=(Sound&& other) noexcept;
  ~Sound();

  /// Starts from the beginning. Volume goes from 0 to 1, and pan from -1 (left) to 1 (right).
  void play(float volume, bool loop = false, float pan = 0);
  void stop();
  void setVolume(float volume);
  [[nodiscard]] bool playing() const;

 private:
  std::string clip_;
  int voice_;
};

}  // namespace platform
