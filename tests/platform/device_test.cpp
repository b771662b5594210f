/*
 * Tests the layer between the games and the machine: settings, event log, storage, random numbers,
 * sound and clocks. Nearly all of it runs on a TestDevice, whose lifetime matters, since some
 * tests restart it or let an object outlive it. Several tests cause a failure on purpose and check
 * that it is logged and the program goes on. The last test uses the real device and its clock.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <thread>

#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/Application.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"
#include "support/TestDevice.h"

namespace {

using namespace platform;
using testing::Contains;
using testing::HasSubstr;

TEST(Device, AFileInTheDataFolderOverridesSettingsKeyByKey) {
  TestDevice test;
  // A copy, since the restarts below change the device's settings.
  const Settings packaged = device().settings;
  const auto restartWith = [&](const char* text) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restart reads it.
    std::ofstream(test.folder() + "/settings.json") << text;
    test.logs.clear();
    test.restart();
  };

  // The number is no valid text for "probe_url", so that key keeps its packaged value and is named
  // in the log, while "web_host" is still taken.
  restartWith(R"({"web_host": "https://otro.example", "probe_url": 7})");
  EXPECT_EQ(setting("web_host"), "https://otro.example");
  EXPECT_EQ(setting("probe_url"), packaged.at("probe_url"));
  EXPECT_THAT(test.logs, Contains(HasSubstr("probe_url")));
  EXPECT_THROW(setting("misspelt"), std::logic_error);

  // The closing brace is missing, so the whole file is ignored, even the key that reads well.
  restartWith(R"({"web_host": "https://otro.example")");
  EXPECT_EQ(device().settings, packaged);
  EXPECT_THAT(test.logs, Contains(HasSubstr("settings.json")));
}

TEST(Device, EachEventIsOneWholeLine) {
  const TestDevice test;
  sendEvent("Other", {{"SP - Visión", "dos\n\"líneas\""}});
  {
    // While the disk is full the event is lost and logged. It must leave no partial line, or the
    // next event would be joined to it.
    const FullDisk full(100);
    sendEvent("Lost", {});
  }
  sendEvent("Misspelling", {});

  EXPECT_EQ(readFile(dataFolder() + "/analytics.jsonl"),
            R"({"date":"2026-03-14","event":"Other","values":{"SP - Visión":"dos\n\"líneas\""}})"
            "\n"
            R"({"date":"2026-03-14","event":"Misspelling","values":{}})"
            "\n");
  EXPECT_THAT(test.logs, Contains(HasSubstr("Lost")));
}

TEST(Device, RunsWithNoDataFolder) {
  // /dev/null is not a folder, so nothing can be created below it. Values then live in memory
  // only.
  const TestDevice test({.data = "/dev/null/sondara"});
  store().set("a", 1);
  store().commit();

  EXPECT_EQ(store().get<int>("a"), 1);
  EXPECT_THAT(test.logs, Contains(HasSubstr("Cannot save")));
  EXPECT_FALSE(appendFile(dataFolder() + "/all.csv", "x"));
  EXPECT_EQ(readFile(dataFolder() + "/all.csv"), std::nullopt);
}

TEST(Device, RandomNumbersFollowTheSeedAndReachBothEnds) {
  const auto draw = [](unsigned seed) {
    // A new device for each call starts the sequence afresh, so equal seeds give equal numbers.
    const TestDevice test({.seed = seed});
    std::vector<int> numbers(60);
    for (int& number : numbers) number = randomInt(-1, 1);
    return numbers;
  };
  const auto numbers = draw(5);
  EXPECT_EQ(numbers, draw(5));
  EXPECT_NE(numbers, draw(6));
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
}

TEST(Device, ASoundStopsWithItsPlayerAndMayOutliveTheDevice) {
  Sound survivor("audio/sfx_coin");
  {
    TestDevice test;
    survivor.play(1);
    {
      Sound rain("audio/prioridades/lluvia");
      rain.play(0.5, true);
      const Sound moved = std::move(rain);
      // Two and not three: the moved sound is still the same one playing.
      EXPECT_EQ(test.playing().size(), 2);
      // The coin sound ends by itself within this minute, while the rain was started as a loop and
      // goes on.
      test.advance(60);
      EXPECT_TRUE(moved.playing());
      EXPECT_FALSE(survivor.playing());
    }
    // Leaving the inner block destroyed `moved`, and that stopped the rain.
    EXPECT_TRUE(test.playing().empty());
  }
  // With the device gone, playing has no effect but must not crash.
  survivor.play(1);
  EXPECT_FALSE(survivor.playing());
}

TEST(Device, TheRealGameClockStandsStillWhileSuspended) {
  const TemporaryFolder home;
  // Set before the real device is created, so that its data goes to the temporary folder and not
  // to the user's own.
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  ensureApplication();
  const auto real = realDevice();
  EXPECT_THAT(dataFolder(), testing::StartsWith(home.path()));
  const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };

  setApplicationSuspended(true);
  const double suspendedAt = gameTime();
  wait();
  EXPECT_EQ(gameTime(), suspendedAt);
  setApplicationSuspended(false);
  wait();
  const double game = gameTime();
  // Only lower bounds are checked, because a sleep may last longer than asked.
  EXPECT_GE(game, suspendedAt + 0.03);
  // The real clock also ran during the suspended 30 ms, so it is ahead by at least that much.
  EXPECT_GE(realTime(), game + 0.03);
}

}  // namespace
