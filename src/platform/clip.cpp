#include "platform/clip.h"

#include "platform/resources.h"

namespace platform {

std::optional<Clip> readClip(const std::string& resourcePath) {
  // The build writes these files itself: a plain header, then 16-bit samples with the low byte first.
  constexpr std::size_t kHeader = 44;
  const auto file = readResource(resourcePath + ".wav");
  if (!file) return std::nullopt;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>((*file)[at]); };
  Clip clip;
  clip.samples.reserve(file->size() / 2);
  for (std::size_t at = kHeader; at + 1 < file->size(); at += 2)
    clip.samples.push_back(static_cast<std::int16_t>(byte(at) | (byte(at + 1) << 8)));
  return clip;
}

}  // namespace platform
