/*
 * Tests when Publicidad puts an advert between two screens and which kind it picks. Scripted
 * networks record what they are asked in a shared Script and hold back the close and finish
 * handlers, so a test decides when an advert ends. leaveAfter() advances the clock, passes the
 * gate and returns the screen then asked for. Publicidad and Datos_Globales hold static state, so
 * the fixture resets both before and after each test.
 */
#include "services/Publicidad.h"

#include <gmock/gmock.h>

#include "engine/Datos_Globales.h"
#include "platform/device.h"
#include "platform/screens.h"
#include "support/TestDevice.h"

namespace {

using platform::AdValues;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = platform::VideoAds::Result;

/// What the scripted networks have to offer, and what they were asked.
struct Script {
  bool interstitialsLoad = true;
  bool videoReady = true;
  std::vector<std::string> started, shown, underAge;
  std::function<void()> close;
  std::function<void(Result)> finish;
};

struct ScriptedInterstitial final : platform::Interstitial {
  explicit ScriptedInterstitial(Script& shared) : script(shared) {}
  void onClosed(std::function<void()> handler) override { closed = std::move(handler); }
  void load(const AdValues& extras) override {
    script.underAge.push_back(extras.at("tag_for_under_age_of_consent"));
    ready = script.interstitialsLoad;
  }
  [[nodiscard]] bool loaded() const override { return ready; }
  void show() override {
    // One load allows one showing; loaded() is false until the next load().
    ready = false;
    script.shown.emplace_back("interstitial");
    script.close = closed;
  }

  Script& script;
  std::function<void()> closed;
  bool ready = false;
};

struct ScriptedNetwork final : platform::InterstitialAds, platform::VideoAds {
  explicit ScriptedNetwork(Script& shared) : script(shared) {}
  void initialize(const std::string& id) override { script.started.push_back(id); }
  std::unique_ptr<platform::Interstitial> create(const std::string& /*adUnit*/) override {
    return std::make_unique<ScriptedInterstitial>(script);
  }
  void setMetadata(const std::string& /*group*/, const AdValues& /*values*/) override {}
  [[nodiscard]] bool ready() const override { return script.videoReady; }
  void show(const std::string& placement, std::function<void(Result)> done) override {
    script.shown.push_back("video" + placement);
    script.finish = std::move(done);
  }

  Script& script;
};

constexpr int kTarget = 4;
constexpr int kHouseAd = Datos_Globales::SCENE_SPONSOR;

class AdvertGate : public testing::Test {
 protected:
  AdvertGate() { reset(); }
  ~AdvertGate() override { reset(); }

  static void reset() {
    Datos_Globales::Reset();
    Publicidad::Reset();
  }

  void startScripted() {
    // Both networks must be on the device before init(), which starts them with their ids.
    platform::device().interstitials = std::make_unique<ScriptedNetwork>(script);
    platform::device().videoAds = std::make_unique<ScriptedNetwork>(script);
    Publicidad::init();
    Publicidad::cacheAds();
  }

  /// The screen that the gate leads to after a wait. An interstitial is closed again.
  int leaveAfter(double seconds = 361) {
    device.advance(seconds);
    Datos_Globales::changeScene(Datos_Globales::SCENE_MENU, true);
    // Drops the request for the menu, so that the returned screen can come only from the gate.
    platform::takeRequestedScreen();
    Publicidad::ElegirPublicidad(kTarget);
    if (script.close) std::exchange(script.close, nullptr)();
    return platform::takeRequestedScreen().value_or(-1);
  }

  // Declared before device, so it is destroyed after it and outlives networks the device may still
  // own.
  Script script;
  TestDevice device;
};

TEST_F(AdvertGate, TheIntervalShortensWithTheDaysOfUse) {
  // The days sit at the edges of each range. Leaving exactly at the interval passes without an
  // advert; half a second more brings one.
  for (const auto& [days, seconds] :
       {std::pair{0, 360}, {3, 360}, {4, 300}, {7, 300}, {8, 240}, {21, 240}, {22, 135}}) {
    Datos_Globales::cont_dias_app = days;
    Publicidad::init();
    EXPECT_EQ(leaveAfter(seconds), kTarget) << days;
    EXPECT_EQ(leaveAfter(0.5), kHouseAd) << days;
  }
}

TEST_F(AdvertGate, StartsItselfAndWithNoNetworksEndsOnTheHouseAd) {
  // Nothing has called init() here, so this first pass shows no advert, however long the wait.
  EXPECT_EQ(leaveAfter(1000), kTarget);
  Publicidad::cacheAds();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(leaveAfter(), kHouseAd);
    EXPECT_EQ(Publicidad::goToScene, kTarget);
    // With no network to show them, 2, 0 and 2 each move to the end, and then 3, the house ad,
    // does too: a whole turn, so the order is as before.
    EXPECT_THAT(Publicidad::arrayAds, ElementsAre(2, 0, 2, 3));
    EXPECT_EQ(leaveAfter(300), kTarget);
  }
}

TEST_F(AdvertGate, RotatesAndRequestsAnInterstitialAfterEachOneClosed) {
  startScripted();
  EXPECT_THAT(script.started,
              ElementsAre(platform::setting("interstitial_app_id"), platform::setting("video_game_id")));
  EXPECT_EQ(leaveAfter(10), kTarget);
  EXPECT_THAT(script.shown, IsEmpty());

  Datos_Globales::es_menor_a_13_anos = true;
  for (const int screen : {kTarget, kTarget, kTarget, kHouseAd, kTarget}) EXPECT_EQ(leaveAfter(), screen);
  EXPECT_THAT(script.shown, ElementsAre("interstitial", "video", "interstitial", "interstitial"));
  // The first tag was sent by cacheAds() before the age was set; the others follow the three
  // closings.
  EXPECT_THAT(script.underAge, ElementsAre("False", "True", "True", "True"));
  EXPECT_FALSE(script.finish);
}

TEST_F(AdvertGate, AMissMovesOnAtOnce) {
  script.interstitialsLoad = false;
  startScripted();
  EXPECT_EQ(leaveAfter(), kTarget);
  // The failed 2 goes to the back and the video, 0, is shown in the same pass: 2 0 2 3 becomes 0 2
  // 3 2 and then 2 3 2 0.
  EXPECT_THAT(Publicidad::arrayAds, ElementsAre(2, 3, 2, 0));
  EXPECT_EQ(leaveAfter(), kHouseAd);
  script.videoReady = false;
  EXPECT_EQ(leaveAfter(), kHouseAd);
  EXPECT_THAT(script.shown, ElementsAre("video"));
}

TEST_F(AdvertGate, OnlyAFinishedVideoIsRewarded) {
  startScripted();
  Publicidad::showVideo("rewardedVideoZone");
  // No reward handler is set yet, so this finish must pass without effect.
  script.finish(Result::Finished);
  int rewards = 0;
  Publicidad::rewardedVideoComplete = [&] { ++rewards; };
  for (const Result result : {Result::Skipped, Result::Failed, Result::Finished}) script.finish(result);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(device.logs.size(), 2);
}

}  // namespace
