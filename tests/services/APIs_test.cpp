/*
 * Drives the APIs functions against the services of a test device and checks scores, achievements
 * and the saved game. launch() stands for a new run: it restarts the device, resets and
 * initialises APIs, and runs the scheduler until nothing is due. The list of shown views keeps
 * growing across runs. Answers come in later frames, so tests settle before they look at them.
 */
#include "services/APIs.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/TestIds.h"
#include "platform/database.h"
#include "platform/device.h"
#include "platform/local/LocalGameServices.h"
#include "platform/schedule.h"
#include "support/FullDisk.h"
#include "support/TestDevice.h"

namespace {

using platform::gameServices;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class GameServices : public testing::Test {
 protected:
  GameServices() { launch(); }
  ~GameServices() override { APIs::Reset(); }

  // The recorder is set after the restart and before Init, so views asked for in the new run land
  // in shown.
  void launch(int api = APIs::GOOGLEPLAY) {
    device.restart();
    platform::device().showScores = [this](const platform::ScoreView& view) { shown.push_back(view); };
    APIs::Reset();
    APIs::Init(api);
    settle();
  }

  static void settle() {
    while (platform::scheduler::idleTime() == 0) platform::scheduler::runFrame();
  }

  static std::optional<std::int64_t> readBack(const std::string& table) {
    // Stays empty when the callback does not run, so a missing score cannot be taken for a stored
    // zero.
    std::optional<std::int64_t> score;
    APIs::LoadScoreFromLeaderBoard(table, [&](std::int64_t value) { score = value; });
    EXPECT_EQ(score, std::nullopt) << "answered within the frame";
    settle();
    return score;
  }

  TestDevice device;
  std::vector<platform::ScoreView> shown;
};

TEST_F(GameServices, NineteenTestsHaveABoardOfTheirOwn) {
  std::vector<int> scored;
  std::set<std::string> titles;
  for (int id = -1; id < 100; ++id) {
    if (APIs::GetTableByIndex(id).empty()) continue;
    scored.push_back(id);
    // The id serves as its own score, so the row shown tells which board was written. Two tests on
    // one board would share a title and leave titles smaller than scored.
    APIs::ReportScoreByIndex(id, id);
    APIs::ShowScoreByIndex(id);
    titles.insert(shown.back().title);
    EXPECT_EQ(std::stoi(shown.back().rows.at(0).second), id);
  }
  EXPECT_THAT(scored,
              ElementsAre(11, 17, 20, 28, 29, 35, 40, 45, 47, 52, 53, 55, 57, 60, 62, 64, 65, 67, 70));
  EXPECT_EQ(titles.size(), scored.size());
  EXPECT_EQ(APIs::GetTableByIndex(TestIds::TEST_RETOS), APIs::TABLE_LEVEL_RETOS);
}

TEST_F(GameServices, BoardsKeepTheBestScoreAndATestWithNoneListsThemAll) {
  // The same four scores leave 900 on the board where higher is better and 250 where lower is.
  // TEST_CELOS has no board, so its reports add no row.
  for (const int score : {300, 900, 250, 400})
    for (const int id : {TestIds::TEST_VISION, TestIds::TEST_REACCION, TestIds::TEST_CELOS})
      APIs::ReportScoreByIndex(id, score);
  launch();
  APIs::ShowScoreByIndex(TestIds::TEST_CELOS);

  ASSERT_EQ(shown.size(), 1);
  EXPECT_THAT(shown[0].caption, HasSubstr("este dispositivo"));
  EXPECT_THAT(shown[0].rows, Contains(Pair("Visión", "900")));
  EXPECT_THAT(shown[0].rows, Contains(Pair("Reacción", "250 ms")));
  EXPECT_THAT(shown[0].rows, Contains(Pair(testing::_, "Sin récord")).Times(18));
}

TEST_F(GameServices, OnlyChallengePointsAreReadBackAndTheyOutlastTheSettings) {
  EXPECT_EQ(readBack(APIs::TABLE_LEVEL_RETOS), std::nullopt);
  // More than 32 bits can hold, so a narrowing on the way to the board or back would show.
  APIs::ReportScoreTo(APIs::TABLE_LEVEL_RETOS, 5000000000);
  APIs::ReportScoreTo(APIs::TABLE_VISION, 12);
  // Only the settings go; the points must come back from the game services' own storage.
  std::filesystem::remove(device.folder() + "/store.db");
  launch();
  // The challenge screen reports its points, now none, whenever it opens.
  APIs::ReportScoreTo(APIs::TABLE_LEVEL_RETOS, 0);

  EXPECT_EQ(readBack(APIs::TABLE_LEVEL_RETOS), 5000000000);
  EXPECT_EQ(readBack(APIs::TABLE_VISION), std::nullopt);

  APIs::LoadScoreFromLeaderBoard(APIs::TABLE_LEVEL_RETOS, [](auto) { FAIL() << "its screen has gone"; });
  // Ending the screen while the answer is pending must drop the callback, or settle() would run
  // its FAIL().
  platform::scheduler::endScreen();
  settle();
}

TEST_F(GameServices, NothingHappensSignedOutOrWithAnotherClient) {
  struct Refusing : platform::LocalGameServices {
    using LocalGameServices::LocalGameServices;
    void authenticate(Done done) override { done(false); }
  };
  const std::vector<std::function<void()>> ways{
      APIs::LogOutGoogleplay,
      [] { APIs::Init(1); },
      [this] { launch(1); },
      [this] {
        platform::device().gameServices =
            std::make_unique<Refusing>(platform::openDatabase(device.folder() + "/game-services.db"));
        APIs::Init(APIs::GOOGLEPLAY);
      },
  };
  for (const auto& disconnect : ways) {
    disconnect();
    APIs::ReportScoreByIndex(TestIds::TEST_RETOS, 10);
    APIs::ShowScoreByIndex(TestIds::TEST_RETOS);
    APIs::ShowScore("");
    APIs::ShowAchievements();
    EXPECT_THAT(shown, IsEmpty());
    // Signing in again and finding no score shows that the report of 10 was dropped, not kept for
    // later.
    launch();
    EXPECT_EQ(readBack(APIs::TABLE_LEVEL_RETOS), std::nullopt);
  }
}

TEST_F(GameServices, AchievementsOnlyAdvance) {
  // The lower 10 after 40 changes nothing, and the 250 below is cut to 100.
  for (const float percent : {40.F, 10.F}) APIs::ReportAchivementGoogleplay("Constancia", percent);
  APIs::ReportAchivementGoogleplay("Curiosidad", 250);
  launch();
  APIs::ShowAchievements();
  EXPECT_THAT(shown.at(0).rows, ElementsAre(Pair("Constancia", "40 %"), Pair("Curiosidad", "100 %")));
}

TEST_F(GameServices, TheSavedGameIsLoadedAndSavedEmpty) {
  gameServices().commitSavedGame({APIs::m_saveName}, APIs::ToBytes("año"), nullptr);
  launch();
  std::vector<std::string> loaded;
  APIs::onLoadStringFromGoogleplay = [&](const std::string& text) { loaded.push_back(text); };
  // The first load hands over the text, the save replaces it with an empty game, and the second
  // load calls nothing, so loaded holds one entry.
  for (const auto step : {APIs::LoadFromCloud, APIs::SaveToCloud, APIs::LoadFromCloud}) {
    step();
    settle();
  }
  EXPECT_THAT(loaded, ElementsAre("año"));

  {
    // Lives until the end of this block, so only this commit meets the full disk.
    const FullDisk full;
    gameServices().commitSavedGame({APIs::m_saveName}, {1}, APIs::SavedGameWritten);
  }
  APIs::LogOutGoogleplay();
  APIs::LoadFromCloud();
  settle();
  EXPECT_THAT(device.logs, ElementsAre(HasSubstr("Wrote"), HasSubstr("Cannot save"),
                                       HasSubstr("Cannot write"), HasSubstr("Cannot open")));
}

}  // namespace
