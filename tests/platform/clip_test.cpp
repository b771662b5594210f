/*
 * Checks the sound files themselves: that they are equally loud, not clipped, and start and end,
 * or loop, without a click. Loudness is measured by one function for both kinds of sound, each
 * with its own target.
 */
#include "platform/clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Sonidos.h"

namespace {

using platform::Clip;

constexpr double kFullScale = 32768;

/// Of the loudest tenth of a second, in decibels below full scale.
double loudness(const Clip& clip) {
  constexpr std::size_t kWindow = Clip::kRate / 10;
  const auto power = [&](std::size_t i) { return std::pow(clip.samples[i] / kFullScale, 2); };
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    // A running sum: each step adds the newest sample's power and drops the one that has left the
    // window. A steady half of full scale gives a mean of 0.25, or about -6 dB.
    energy += power(i) - (i < kWindow ? 0 : power(i - kWindow));
    loudest = std::max(loudest, energy);
  }
  return 10 * std::log10(loudest / kWindow);
}

TEST(Clips, EffectsAreEvenInLoudnessUnclippedAndFreeOfClicks) {
  for (const std::string name : Sonidos::SONIDOS_DISPONIBLES) {
    SCOPED_TRACE(name);
    const Clip clip = platform::readClip("audio/" + name).value();
    EXPECT_NEAR(loudness(clip), -15, 1);
    const auto [low, high] = std::ranges::minmax(clip.samples);
    // Negating an int16 gives an int, so even -32768 has a valid positive peak.
    EXPECT_LT(std::max<int>(-low, high), 0.91 * kFullScale);
    for (int i = 0; i < 4; ++i) {
      // A sound that starts or stops far from zero makes a jump that is heard as a click.
      EXPECT_LT(std::abs(clip.samples.begin()[i]), 0.02 * kFullScale);
      EXPECT_LT(std::abs(clip.samples.rbegin()[i]), 0.02 * kFullScale);
    }
  }
}

TEST(Clips, LoopsAreEvenInLoudnessAndHaveNoSeam) {
  for (const std::string name : {"bebe", "puerta", "agua", "telefono", "lluvia"}) {
    SCOPED_TRACE(name);
    const Clip clip = platform::readClip("audio/prioridades/" + name).value();
    EXPECT_NEAR(loudness(clip), -18.5, 1);
    const std::vector<std::int16_t>& samples = clip.samples;
    int steepestNearby = 0;
    for (int i = 1; i < 500; ++i)
      steepestNearby = std::max(steepestNearby, std::abs(samples[i] - samples[i - 1]));
    // In a loop the first sample follows the last, so that step may be no steeper than those
    // within the first 500 samples.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepestNearby);
  }
}

}  // namespace
