/*
 * Plays tests through the screen as a player would and checks scores, time-outs, results, sharing
 * and favourites. Once a test is loaded, its questions in ACTUAL_BD_DATA and the manager's score
 * can be compared with what is displayed. The fixture chooses options by their points instead of
 * their position: optionWorth() goes from the page counter to the loaded question, and answer()
 * taps the option it finds. After each fixture test the device's log is searched for a message
 * that must not be there, which can fail a test whose screen looked right.
 */
#include <cmath>
#include <limits>

#include "engine/Datos_Globales.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/lists.h"
#include "platform/store.h"
#include "support/games.h"
#include "support/pages.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class TestScreen : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(driver.device.logs, Not(Contains(ManagerGameplay::YA_TERMINADO))); }

  /// The button of the first option on screen that is worth these points.
  Widget optionWorth(float points) {
    // A counter of "2/20" gives 2, because stoi stops at the slash, and so index 1.
    const auto& options =
        Datos_Globales::ACTUAL_BD_DATA->questions.at(std::stoi(driver.text("txt_paginacion")) - 1).options;
    // The index in the data is used for the widgets too, so this relies on options being shown in
    // the order they are stored. The first match wins when several are worth the same.
    for (auto [i, option] : indexed(options))
      if (option.score[0] == points) return driver.all("opciones").at(i);
    throw DriverError("no option is worth that");
  }

  // The pause has to outlast the change of question, or the next lookup would use the old one. The
  // traffic sign quiz needs 1.55 seconds because it shows the right answer first.
  void answer(float points, int times = 1, double pause = 0.55) {
    for (; times > 0; --times) {
      driver.tap(optionWorth(points));
      driver.wait(pause);
    }
  }

  static float score() { return ManagerGameplay::manager->score[0]; }

  Driver driver;
};

TEST_F(TestScreen, AQuestionnaireAddsUpToAResultThatCanBeShared) {
  startGame(driver, Datos_Globales::TEST_CELOS);
  // Fourteen answers worth 1 and six worth 0 complete the 20 questions with a score of 14.
  answer(1, 14);
  answer(0, 6);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Celos Normales");
  EXPECT_FALSE(driver.shown("bt_reiniciar"));
  // The refusal must open nothing, so the two rounds together leave a single link.
  for (const char* reply : {"No", "Si"}) {
    driver.tap("Compartir");
    driver.tap(reply);
  }
  EXPECT_THAT(driver.device.links, ElementsAre("https://sondara.example/resultados/celos.php?r=cn"));
  driver.tap("Continuar");
  EXPECT_EQ(ManagerGameplay::manager, nullptr);
}

TEST_F(TestScreen, ADoubleTapAnswersOnceAndTurningLosesNothing) {
  startGame(driver, Datos_Globales::TEST_CELOS);
  // The place is kept from the first question and clicked without looking for a button again. One
  // answer worth 2 may count, which leaves the score at 2 and the counter at 2/20.
  const Vec2 at = optionWorth(2).center();
  for (int taps = 0; taps < 28; ++taps) driver.click(at);
  driver.resize({640, 360});
  driver.wait(0.1);
  EXPECT_EQ(driver.text("txt_paginacion"), "2/20");
  EXPECT_EQ(score(), 2);
  EXPECT_THAT(driver.checkLayout(), testing::IsEmpty());
}

TEST_F(TestScreen, ATapInTheFrameOfLeavingDoesNotTurnTheNextScreen) {
  driver.open(Datos_Globales::TEST_LOGICA_RIO);
  driver.wait(0.8);
  // Delivered straight to the input, so that the tap below comes before the screen has been left.
  platform::input::deliver(platform::Key::Back, true);
  driver.tap("bt_continuar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
  EXPECT_FALSE(platform::isLandscape());
}

TEST_F(TestScreen, TheInstructionsTakeNoTapsOnceTheGameHasBegun) {
  driver.open(Datos_Globales::TEST_ESTIMACION);
  driver.wait(0.8);
  driver.tap("bt_continuar");
  driver.click(driver.all("toggles_eleccion").at(1).center());
  EXPECT_EQ(ManagerGameplay::manager->int_eleccionGameplayElegido, 0);
}

TEST_F(TestScreen, ATimeOutSkipsAQuestionAndNoneFollowsTheEnd) {
  startGame(driver, Datos_Globales::TEST_BURROMETRO);
  const BD_DATA& test = *Datos_Globales::ACTUAL_BD_DATA;
  // The first question runs out unanswered, so the best possible score is one below the total, and
  // the extra results begin at number 2.
  driver.wait(test.questions[0].time);
  answer(1, test.total_question - 1);
  // Cleared after the last answer, so a sound heard in the next 40 seconds could come only from
  // something still running after the end.
  driver.device.sounds.clear();
  driver.wait(40);
  EXPECT_THAT(driver.device.sounds, testing::IsEmpty());
  EXPECT_EQ(driver.text("txt_best_score"),
            std::to_string(test.total_question - 1) + " / " + std::to_string(test.total_question));
  driver.tap("bt_mostrar_resultados_extra");
  EXPECT_THAT(driver.text("txt_resultados_extra"), testing::StartsWith("2) "));
}

TEST_F(TestScreen, AWrongSignShowsTheRightOneAndEndsTheQuiz) {
  startGame(driver, Datos_Globales::TEST_TRANSITO);
  answer(1, 2, 1.55);
  // The short pause keeps the wrong answer's colours on screen. The tap on the right option that
  // follows must not count, and the score stays at 2.
  answer(0, 1, 0.1);
  driver.tap(optionWorth(1));
  EXPECT_EQ(optionWorth(1).color, Color::rgb(0x8ED16B));
  EXPECT_EQ(optionWorth(0).color, Color::rgb(0xDD5F60));
  driver.wait(1.5);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "3%");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 2");
  driver.wait(1);
  driver.resize({640, 360});
  EXPECT_NEAR(driver.get("txt_your_score").center().x, 320, 1) << "no room is kept for the hidden picture";

  driver.tap("bt_reiniciar");
  EXPECT_EQ(driver.text("txt_best_score_instrucciones"), "Mejor puntaje: 2");
}

TEST_F(TestScreen, SixOptionsAreAllInSightAtEverySize) {
  startGame(driver, Datos_Globales::TEST_BURROMETRO5);
  answer(0);
  for (const WindowSize size : kWindowSizes) {
    driver.resize(size);
    const std::vector<Widget> options = driver.all("opciones");
    // Stops here on a wrong count, before back() is called on a list that might be empty.
    ASSERT_EQ(options.size(), 6);
    EXPECT_TRUE(driver.reachable(options.back())) << size.width << 'x' << size.height;
  }
}

TEST_F(TestScreen, AWrongSpellingEndsWithItsExplanationAlone) {
  startGame(driver, Datos_Globales::TEST_ORTOGRAFIA);
  answer(1, 2);
  // The third answer is the wrong one, so the comment must hold the explanation of questions[2]
  // and nothing from the two before it.
  answer(0);
  EXPECT_EQ(ManagerGameplay::manager->extraResultComment,
            textoDe(Datos_Globales::ACTUAL_BD_DATA->questions[2].extra) + "\n\n");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "4%");
  // Gives late events time to reach the log that TearDown searches.
  driver.wait(40);
}

TEST_F(TestScreen, TheYesNoBarShowsTheScoreSoFar) {
  startGame(driver, Datos_Globales::TEST_FEOMETRO);
  for (int i = 0; i < 15; ++i) driver.tap("Si");
  driver.tap("No");
  EXPECT_EQ(driver.get("slider_score").value, 0.5F);
  EXPECT_EQ(driver.text("txt_paginacion"), "17/31");
}

TEST_F(TestScreen, AScoreThatIsNotFiniteIsNeitherKeptNorReported) {
  // Infinity beats any record and NaN compares false with everything, so a plain comparison would
  // treat them differently.
  for (const float bad : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
    startGame(driver, Datos_Globales::TEST_COORDINACION);
    ManagerGameplay::manager->score[0] = bad;
    driver.wait(11);
    EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: -");
    EXPECT_EQ(driver.text("txt_best_score"), "Mejor puntaje: 0");
    driver.tap("bt_highscore_resultados");
    EXPECT_EQ(driver.text("popup_value"), "Sin récord");
  }
}

TEST_F(TestScreen, TheStarKeepsAFavouriteAndRestsWhileItsNoticeShows) {
  driver.open(Datos_Globales::TEST_AB);
  driver.tap("bt_favoritos");
  driver.wait(0.5);
  EXPECT_EQ(driver.get("aviso_favoritos").y, 0);
  EXPECT_EQ(driver.text("txt_descripcion"), "Adicionado a favoritos!");
  // The notice still shows, so this tap must not take 24 off the list again. After the notice has
  // gone, the same tap does.
  driver.tap("bt_favoritos");
  EXPECT_THAT(platform::store().get<std::vector<int>>("list_favoritos_test2"), ElementsAre(57, 25, 39, 24));

  driver.wait(2.6);
  EXPECT_FALSE(driver.shown("aviso_favoritos"));
  driver.tap("bt_favoritos");
  EXPECT_THAT(platform::store().get<std::vector<int>>("list_favoritos_test2"), ElementsAre(57, 25, 39));
}

// Builds its own driver because it has to start in a landscape window, which the fixture's driver
// does not.
TEST(TurnedQuiz, LaysItselfOutWithoutALoopAsItsQuestionsRunOut) {
  Driver driver({}, {640, 360});
  driver.open(48);
  driver.wait(1);
  driver.tap("bt_continuar");
  driver.wait(0.6);
  driver.resize({768, 1024});
  // Long enough for the unanswered questions to run out one after another and bring up the
  // results.
  driver.wait(361);
  EXPECT_TRUE(driver.shown("Resultados"));
  EXPECT_THAT(driver.checkLayout(), testing::IsEmpty());
}

}  // namespace
