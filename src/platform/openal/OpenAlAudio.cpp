/*
 * Plays clips through OpenAL with one source for each voice and one buffer for each clip name.
 * Loading only reads a clip into clips_; the first play opens the output, and a play moves its
 * clip into a buffer and starts a new source. restIfSilent pauses the device until a later play
 * resumes it. With memory as the destination, a loopback device takes the place of the speakers
 * and render draws the mixed sound from it.
 */
#include "platform/openal/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {

bool isPlaying(ALuint source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

/// OpenAL places sources in space: a pan is a point on the half circle in front of the listener.
void setPan(ALuint source, float pan) {
  // The point is at distance 1 for any pan from -1 to 1, so panning doesn't change the distance:
  // 0.6 gives (0.6, 0, -0.8). Beyond that range the root would not be a number.
  alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - (pan * pan)));
}

}  // namespace

// Owns the device, the context and the buffers and sources made in it. Other methods test
// `context` before they use the device, since it stays null when opening fails.
struct OpenAlAudio::Output {
  explicit Output(Destination destination) {
    // Without head-related filtering, so that a pan is the same on headphones.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (destination == Destination::Memory) {
      device = alcLoopbackOpenDeviceSOFT(nullptr);
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, Clip::kRate});
    } else {
      device = alcOpenDevice(nullptr);
    }
    // OpenAL reads the attributes as pairs until it meets a zero.
    attributes.push_back(0);
    if (device) context = alcCreateContext(device, attributes.data());
    if (context) {
      alcMakeContextCurrent(context);
    } else {
      log("There is no sound device: running silently");
    }
  }

  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  ~Output() {
    if (context) {
      // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
      // uses. Both need the context, so it is destroyed after them.
      for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
      for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void addBuffer(const std::string& name, const Clip& clip) {
    ALuint& buffer = buffers[name];
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the clip may be dropped afterwards. The size is in bytes, two
    // for each sample.
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), Clip::kRate);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::string, ALuint> buffers;
  std::map<int, ALuint> sources;
  bool resting = false;
};

OpenAlAudio::OpenAlAudio(Destination destination) : destination_(destination) {}
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::load(const std::string& clip) {
  if (clips_.contains(clip) || (output_ && output_->buffers.contains(clip))) return;
  auto found = readClip(clip);
  if (!found) log("There is no sound " + clip);
  // A missing clip is kept as an empty one, so it is looked for and logged once and play still
  // finds an entry for it.
  clips_[clip] = std::move(found).value_or(Clip());
}

void OpenAlAudio::play(int voice, const Playback& playback) {
  if (!output_) output_ = std::make_unique<Output>(destination_);
  if (!output_->context) return;
  load(playback.clip);
  // Extracting takes the clip out of clips_, which leaves its samples only in the buffer. On later
  // plays there is nothing to extract and the buffer is used again.
  if (const auto clip = clips_.extract(playback.clip)) output_->addBuffer(playback.clip, clip.mapped());
  if (std::exchange(output_->resting, false)) alcDeviceResumeSOFT(output_->device);

  // The old source must go first: alGenSources overwrites the voice's entry, and the old one could
  // no longer be deleted.
  stop(voice);
  ALuint& source = output_->sources[voice];
  alGenSources(1, &source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(output_->buffers.at(playback.clip)));
  alSourcei(source, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_GAIN, playback.volume);
  setPan(source, playback.pan);
  alSourcePlay(source);
}

void OpenAlAudio::stop(int voice) {
  if (!output_) return;
  if (const auto source = output_->sources.extract(voice)) alDeleteSources(1, &source.mapped());
}

void OpenAlAudio::setVolume(int voice, float volume) {
  if (playing(voice)) alSourcef(output_->sources.at(voice), AL_GAIN, volume);
}

bool OpenAlAudio::playing(int voice) const {
  // A source that has run to its end stays in the map until the voice is stopped or played again,
  // so its state has to be asked as well.
  return output_ && output_->sources.contains(voice) && isPlaying(output_->sources.at(voice));
}

bool OpenAlAudio::restIfSilent() {
  if (!output_ || !output_->context) return true;
  if (std::ranges::any_of(output_->sources, [](const auto& entry) { return isPlaying(entry.second); }))
    return false;
  // Memory is mixed only on request.
  if (destination_ == Destination::Speakers && !std::exchange(output_->resting, true))
    alcDevicePauseSOFT(output_->device);
  return true;
}

std::vector<OpenAlAudio::Frame> OpenAlAudio::render(double seconds) {
  // Frames start as silence and stay so if nothing has opened the output. Their two floats match
  // the stereo float format that Output asks for.
  std::vector<Frame> frames(static_cast<std::size_t>(seconds * Clip::kRate));
  if (output_ && output_->context)
    alcRenderSamplesSOFT(output_->device, frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

}  // namespace platform
