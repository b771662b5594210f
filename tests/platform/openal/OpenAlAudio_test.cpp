/*
 * Plays clips and measures what comes out. The first fixture renders to memory, so levels can be
 * compared as numbers without a sound device. The second starts a child process for each choice of
 * driver and learns the result from its exit code.
 */
#include "platform/openal/OpenAlAudio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "support/TestDevice.h"

namespace {

using platform::OpenAlAudio;

const std::string kCoin = "audio/sfx_coin";

class Heard : public testing::Test {
 protected:
  /// The level of each side in the next `seconds`.
  OpenAlAudio::Frame listen(double seconds = 0.2) {
    const auto frames = audio.render(seconds);
    OpenAlAudio::Frame energy;
    for (const auto& [left, right] : frames)
      energy = {energy.left + (left * left), energy.right + (right * right)};
    const auto count = static_cast<float>(frames.size());
    // The root of the mean square: a wave at a quarter of the amplitude gives a quarter of this
    // level, which the volume test relies on.
    return {std::sqrt(energy.left / count), std::sqrt(energy.right / count)};
  }

  OpenAlAudio::Frame play(float volume, float pan = 0) {
    audio.play(1, {kCoin, volume, false, pan});
    return listen();
  }

  // Declared before the audio, so it exists before the audio starts and outlives it.
  TestDevice device;
  OpenAlAudio audio{OpenAlAudio::Destination::Memory};
};

TEST_F(Heard, VolumeAndPan) {
  const auto full = play(1);
  EXPECT_GT(full.left, 0.05);
  EXPECT_NEAR(full.right, full.left, 0.001);
  EXPECT_NEAR(play(0.25).left, full.left / 4, 0.002);

  const auto left = play(1, -1);
  const auto halfRight = play(1, 0.5);
  const auto right = play(1, 1);
  EXPECT_GT(left.left, 10 * left.right);
  EXPECT_GT(right.right, 10 * right.left);
  EXPECT_GT(halfRight.right, 1.5 * halfRight.left);
  // Half right still leaves a clear part on the left, so the pan is gradual and not a switch.
  EXPECT_GT(halfRight.left, 2 * right.left);
}

TEST_F(Heard, PlayingAgainRestartsAndOtherVoicesGoOn) {
  const float start = play(1).left;
  // If the first playback went on beneath the second, the two would add up and the level would
  // differ from the start.
  EXPECT_NEAR(play(1).left, start, 0.003);
  audio.play(2, {kCoin});
  audio.stop(1);
  EXPECT_FALSE(audio.playing(1));
  // Voice 1 has stopped, so this level is voice 2 alone, from the beginning of its clip.
  EXPECT_NEAR(listen().left, start, 0.003);
}

TEST_F(Heard, OnlyALoopOutlastsItsClip) {
  audio.play(1, {kCoin});
  audio.play(2, {kCoin, 1, true});
  listen(2);
  EXPECT_FALSE(audio.playing(1));
  EXPECT_GT(listen(0.5).left, 0.03);
  EXPECT_FALSE(audio.restIfSilent());

  audio.setVolume(2, 0);
  // The stretch just after the change is rendered but not judged; only the next one must be
  // silent.
  listen();
  EXPECT_LT(listen(0.5).left, 0.0001);
  audio.stop(2);
  EXPECT_TRUE(audio.restIfSilent());
}

TEST_F(Heard, AMissingClipIsSilent) {
  audio.play(1, {"audio/none"});
  EXPECT_LT(listen().left, 0.0001);
  EXPECT_FALSE(audio.playing(1));
  EXPECT_THAT(device.logs, testing::ElementsAre("There is no sound audio/none"));
}

/// OpenAL reads its choice of driver once, so each of these runs in a process of its own.
class Speakers : public testing::Test {
 protected:
  // In this style the child runs the test binary afresh instead of going on from a fork of this
  // process.
  Speakers() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  [[noreturn]] static void withDriver(const char* driver, bool (*check)(OpenAlAudio&)) {
    // Must come before the audio is constructed, since the driver is chosen by then.
    setenv("ALSOFT_DRIVERS", driver, 1);
    OpenAlAudio audio;
    // Leaves at once, without running destructors, and turns the check into exit code 0 or 1.
    std::_Exit(check(audio) ? 0 : 1);
  }
};

TEST_F(Speakers, WithNoneTheAppIsSilent) {
  const auto check = [](OpenAlAudio& audio) {
    audio.play(1, {kCoin, 1, true});
    audio.setVolume(1, 1);
    return !audio.playing(1) && audio.restIfSilent();
  };
  EXPECT_EXIT(withDriver("none", check), testing::ExitedWithCode(0), "no sound device");
}

TEST_F(Speakers, WakeFromRestForTheNextSound) {
  const auto check = [](OpenAlAudio& audio) {
    // The second round starts after the first has come to rest, so its sound has to wake the audio
    // again.
    for (int round = 0; round < 2; ++round) {
      audio.play(1, {"audio/sfx_boton"});
      if (!audio.playing(1)) return false;
      for (int waits = 0; !audio.restIfSilent(); ++waits) {
        // Gives up after 500 waits of 10 ms, about 5 seconds, so that a sound that never ends
        // fails the test instead of hanging it.
        if (waits == 500) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    return true;
  };
  EXPECT_EXIT(withDriver("null", check), testing::ExitedWithCode(0), "");
}

}  // namespace
