#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// An embedded sound, in one channel.
struct Clip {
  static constexpr int kRate = 44100;
  std::vector<std::int16_t> samples;

  [[nodiscard]] double seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

std::optional<Clip> readClip(const std::string& resourcePath);

}  // namespace platform
