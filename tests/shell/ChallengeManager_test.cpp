/*
 * Works the challenge screen through a Driver that taps widgets and reads their text, and compares
 * it with the points, draws and flags held in ApiChallenges. The fixture begins as a returning
 * user; tests set the static state and then open the screen, directly with visit() or after a new
 * launch with relaunchAndVisit(). The cases run from a quiz played for its reward to the daily
 * draw, the level panel, hidden slots and the recovery of points from the leaderboard.
 */
#include <filesystem>
#include <limits>

#include "platform/lists.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "support/pages.h"
#include "support/shell.h"
#include "text/Glosario.h"

namespace {

using testing::HasSubstr;

struct Challenges : testing::Test {
  Challenges() {
    beReturningUser();
    Datos_Globales::Init(true, true);
  }

  void visit() { driver.screen(Datos_Globales::SCENE_CHALLENGE); }

  void relaunchAndVisit() {
    launchToMenu(driver);
    driver.tap("bt_retos");
  }

  /// Makes today's challenges the two goals of one test: 150 points for the first and 100 for the second.
  static void draw(int test) {
    int slot = 0;
    // The map runs in key order, so the 150 point goal reaches slot 0 first. A test with more than
    // two goals would make at() throw.
    for (const auto& [key, challenge] : ApiChallenges::map_challenges)
      if (challenge.test_id == test) ApiChallenges::array_retos_diarios.at(slot++) = key;
  }

  /// Starts a slot's quiz, and answers so many questions rightly and the next one wrongly.
  void play(int slot, int rightAnswers) {
    driver.tap(driver.all("list_button_retos").at(slot));
    driver.wait(0.8);
    driver.tap("bt_continuar");
    driver.wait(0.55);
    const BD_DATA& quiz = *Datos_Globales::ACTUAL_BD_DATA;
    // Runs one past rightAnswers: with 1, question 0 is answered rightly and question 1 wrongly,
    // so the quiz needs at least rightAnswers + 1 questions.
    for (int i = 0; i <= rightAnswers; ++i) {
      const std::vector<OptionTest>& options = quiz.questions.at(i).options;
      // The lowest score counts as wrong and the highest as right. The distance from begin() gives
      // the button to tap, which holds only while options are shown in the order of the data.
      const auto [wrong, right] = std::ranges::minmax_element(options, {}, &OptionTest::score);
      driver.tap(driver.all("opciones").at((i < rightAnswers ? right : wrong) - options.begin()));
      driver.wait(quiz.useShowCorrectAnswer ? 1.55 : 0.55);
    }
    driver.wait(1);
  }

  // Closes the popup again with Back, so the next tap reaches the screen beneath.
  std::string leaderboard(const char* button) {
    driver.tap(button);
    const std::string value = driver.text("popup_value");
    driver.key("Back");
    return value;
  }

  std::string rewards() {
    const std::vector<Widget> labels = driver.all("txt_points");
    return labels.at(0).text + ", " + labels.at(1).text;
  }

  Driver driver;
};

struct Quiz {
  const char* name;
  int id;
  // Score of the goal worth 100 points, which draw() puts in slot 1.
  int easyGoal;
};

void PrintTo(const Quiz& quiz, std::ostream* out) { *out << quiz.name; }

struct QuizChallenge : Challenges, testing::WithParamInterface<Quiz> {};

TEST_P(QuizChallenge, IsPlayedThroughBestScoreLeaderboardAndALevelGained) {
  const auto [name, id, easyGoal] = GetParam();
  const std::string goal = std::to_string(easyGoal);
  draw(id);
  // Just under the 500 points of level 1, so the 100 of this challenge lead to 550 and a new
  // level.
  ApiChallenges::best_score_challenge = 450;
  visit();
  EXPECT_THAT(driver.all("txt_descripcion").at(1).text, HasSubstr("puntaje de " + goal + " en"));

  // One right answer short of the goal, so both rewards stay open.
  play(1, easyGoal - 1);
  driver.tap("bt_salir");
  EXPECT_EQ(rewards(), "150 pts, 100 pts");

  play(1, easyGoal);
  EXPECT_EQ(leaderboard("bt_highscore_resultados"), goal);
  driver.tap("bt_salir");
  EXPECT_EQ(rewards(), "150 pts, Completado!");
  EXPECT_EQ(driver.all("img_estado").at(1).picture, "graphics/ui/bt_yes/01");
  EXPECT_EQ(driver.text("txt_ranking"), "Puntos: 550/1000");
  EXPECT_EQ(driver.text("text_name_user_level"), Glosario::JELLYFISH());
  EXPECT_EQ(leaderboard("bt_ranking"), "550");
  driver.wait(1);
  expectSoundPage(driver, "one-done");

  // In the next run, a poorer replay of the challenge that is done takes nothing away.
  relaunchAndVisit();
  play(1, 1);
  EXPECT_FALSE(driver.shown("barReto"));
  EXPECT_EQ(driver.text("txt_best_score"), Glosario::BEST_SCORE() + goal);
  EXPECT_EQ(leaderboard("bt_highscore_resultados"), goal);
  driver.tap("bt_salir");
  EXPECT_EQ(driver.text("txt_ranking"), "Puntos: 550/1000");

  driver.tap("bt_menu");
  EXPECT_FALSE(Datos_Globales::paso_por_retos);
  EXPECT_EQ(driver.get("icono_nivel").picture, "graphics/Gui/flat_userlevels/01");
}

INSTANTIATE_TEST_SUITE_P(Knowledge, QuizChallenge,
                         testing::Values(Quiz{"Transito", TestIds::TEST_TRANSITO, 8},
                                         Quiz{"Ortografia", TestIds::TEST_ORTOGRAFIA, 19}),
                         testing::PrintToStringParamName());

TEST_F(Challenges, ARestartKeepsThemOnTheSameDayAndDrawsAnewOnAnyOther) {
  visit();
  const struct {
    platform::Date date;
    bool sameDay;
    int daysUsed;
  } runs[] = {{{2026, 3, 14}, true, 1}, {{2026, 3, 15}, false, 2}, {{2026, 3, 14}, false, 3}};
  for (const auto& [date, sameDay, daysUsed] : runs) {
    // Completes a challenge before the date changes, so that the relaunch has something to keep or
    // to renew.
    ApiChallenges::acomplishChallenge(0, 1000, 0, 0);
    const int points = ApiChallenges::best_score_challenge;
    const auto drawn = ApiChallenges::array_retos_diarios;
    driver.device.setDate(date);
    relaunchAndVisit();
    EXPECT_EQ(driver.text("txt_points") == "Completado!", sameDay) << daysUsed;
    // Only the same day is compared, as a new draw may by chance repeat the old one.
    EXPECT_TRUE(!sameDay || ApiChallenges::array_retos_diarios == drawn);
    EXPECT_THAT(driver.text("txt_ranking"), HasSubstr(" " + std::to_string(points) + "/"));
    EXPECT_EQ(Datos_Globales::cont_dias_app, daysUsed);
    EXPECT_EQ(count(ApiChallenges::array_retos_usados), 2 * daysUsed);
  }
}

TEST_F(Challenges, ThePanelShowsTheLevelOfThePoints) {
  const struct {
    int points;
    const char *line, *level, *name;
    float bar;
    bool recover;
  } cases[] = {{0, "Puntos: 0/500", "0", "Célula", 0, true},
               {1999, "Puntos: 1999/2000", "3", "Babosa", 0.998F, true},
               {2000, "Puntos: 2000/2500", "4", "Caracol", 0, false},
               {60000, "Puntos: 60000/60000", "44", "Humano", 1, false}};
  for (const auto& [points, line, level, name, bar, recover] : cases) {
    ApiChallenges::best_score_challenge = points;
    visit();
    driver.wait(1);
    EXPECT_EQ(driver.text("txt_ranking"), line);
    EXPECT_EQ(driver.text("text_level"), level);
    EXPECT_THAT(driver.get("image_level").picture, testing::EndsWith(level));
    EXPECT_EQ(driver.text("text_name_user_level"), name);
    EXPECT_FLOAT_EQ(driver.get("slider_bar_level").value, bar);
    EXPECT_EQ(driver.shown("bt_recover"), recover) << points;
    expectSoundPage(driver, level);
  }
}

TEST_F(Challenges, EveryChallengeFitsItsButton) {
  // Keys are taken in pairs, which needs them to run from 0 without gaps and to be even in number.
  for (int key = 0; key < count(ApiChallenges::map_challenges); key += 2) {
    ApiChallenges::array_retos_diarios = {key, key + 1};
    visit();
    expectSoundPage(driver, std::to_string(key));
  }
}

TEST_F(Challenges, ASlotWithNoChallengeIsHidden) {
  // No challenge has the key -1, so this slot has nothing to show.
  ApiChallenges::array_retos_diarios[0] = -1;
  visit();
  EXPECT_EQ(driver.all("list_button_retos").size(), 1);

  // No test exists in English.
  platform::store().set("language", Glosario::EN);
  relaunchAndVisit();
  EXPECT_FALSE(driver.shown("list_button_retos"));
  expectSoundPage(driver, "none");
}

TEST_F(Challenges, RecoveryExplainsWhyItCannotBeTried) {
  APIs::LogOutGoogleplay();
  visit();
  // While offline the connection is named as the cause, although being signed out would be enough
  // to fail. Closing the popup must leave the button enabled for another try.
  for (const bool online : {false, true}) {
    Datos_Globales::hay_conexion_a_internet = online;
    driver.tap("bt_recover");
    EXPECT_EQ(driver.text("popup_text"),
              online ? Glosario::ERROR_GOOGLEPLAY() : Glosario::ERROR_CONNECTION());
    driver.tap("Ok");
    EXPECT_TRUE(driver.get("bt_recover").enabled);
  }
}

/// The two screens that read the points back from the leaderboard.
struct Door {
  const char* button;
  int screen;
  // What text_level reads at 1200 points, which fall in level 2, from 1000 to 1500.
  const char* levelTwo;
};

void PrintTo(const Door& door, std::ostream* out) { *out << door.button; }

struct Recovery : Challenges, testing::WithParamInterface<Door> {
  int recover() {
    driver.screen(GetParam().screen);
    driver.tap(GetParam().button);
    driver.wait(0.1);
    // Reads the store and not the static member, so the recovered points are known to be saved.
    return platform::store().get<int>("best_score_challenge");
  }
};

TEST_P(Recovery, BringsThePointsBackAfterTheSettingsAreLost) {
  ApiChallenges::RecuperarPuntos(1200);
  // Opening the screen sends the 1200 points to the leaderboard, from where they are read back
  // below.
  visit();
  ASSERT_TRUE(std::filesystem::remove(driver.device.folder() + "/store.db"));
  driver.restart();
  visit();
  ASSERT_EQ(driver.text("txt_ranking"), "Puntos: 0/500");

  EXPECT_EQ(recover(), 1200);
  EXPECT_EQ(driver.text("text_level"), GetParam().levelTwo);
  EXPECT_FALSE(driver.get(GetParam().button).enabled);
  // The points line belongs to the challenge screen, which must be opened when the recovery was
  // made from the settings.
  if (GetParam().screen == Datos_Globales::SCENE_SETTINGS) visit();
  EXPECT_EQ(driver.text("txt_ranking"), "Puntos: 1200/1500");
}

TEST_P(Recovery, NeverLowersOrWrapsThePoints) {
  APIs::ReportScoreTo(APIs::TABLE_LEVEL_RETOS, 300);
  ApiChallenges::best_score_challenge = 700;
  EXPECT_EQ(recover(), 700);
  // Cut to 32 bits this would be 5; it must end as the largest int instead.
  APIs::ReportScoreTo(APIs::TABLE_LEVEL_RETOS, (std::int64_t{1} << 32) + 5);
  EXPECT_EQ(recover(), std::numeric_limits<int>::max());
}

INSTANTIATE_TEST_SUITE_P(Screens, Recovery,
                         testing::Values(Door{"bt_recover", Datos_Globales::SCENE_CHALLENGE, "2"},
                                         Door{"bt_load", Datos_Globales::SCENE_SETTINGS, "Nivel 2"}),
                         testing::PrintToStringParamName());

}  // namespace
