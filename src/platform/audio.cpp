/*
 * Plays clips through the device's audio, with one voice number per Sound. Without a device each
 * call does nothing, and `playing` returns false.
 */
#include "platform/audio.h"

#include <algorithm>
#include <utility>

#include "platform/device.h"

namespace platform {
namespace {

// Numbers start at 1 and are not reused, so two Sounds never share a voice.
int newVoice() {
  static int last = 0;
  return ++last;
}

}  // namespace

Sound::Sound(std::string resourcePath) : clip_(std::move(resourcePath)), voice_(newVoice()) {
  if (hasDevice()) device().audio->load(clip_);
}

// The source gets a fresh voice, so its destructor cannot stop the one moved here.
Sound::Sound(Sound&& other) noexcept
    : clip_(std::move(other.clip_)), voice_(std::exchange(other.voice_, newVoice())) {}

Sound& Sound::operator=(Sound&& other) noexcept {
  // Silences the current clip before the swap hands its voice to `other`.
  stop();
  clip_.swap(other.clip_);
  std::swap(voice_, other.voice_);
  return *this;
}

Sound::~Sound() { stop(); }

void Sound::play(float volume, bool loop, float pan) {
  if (!hasDevice()) return;
  device().audio->play(voice_, {clip_, std::clamp(volume, 0.F, 1.F), loop, std::clamp(pan, -1.F, 1.F)});
}

void Sound::stop() {
  if (hasDevice()) device().audio->stop(voice_);
}

void Sound::setVolume(float volume) {
  if (hasDevice()) device().audio->setVolume(voice_, std::clamp(volume, 0.F, 1.F));
}

bool Sound::playing() const { return hasDevice() && device().audio->playing(voice_); }

}  // namespace platform
