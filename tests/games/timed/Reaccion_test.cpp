/*
 * Tests a duel of reflexes in which a shot counts only after a signal. The helpers start a duel,
 * step frame by frame up to the signal and fire at a chosen moment, so reaction times are exact.
 * The solo tests cover the signal's delay, the best of three duels and shots that set no record,
 * while the two-player tests cover the animation and five duels fought with several fingers. A
 * duel must have played out before the next can be started.
 */
#include "games/timed/Reaccion.h"

#include <set>

#include "engine/Datos_Globales.h"
#include "platform/device.h"
#include "platform/lists.h"
#include "platform/schedule.h"
#include "playthrough/players.h"
#include "services/APIs.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"

namespace {

using testing::ElementsAre;

/// Starts a duel and stops on the frame of the signal. Gives the seconds that it took.
double awaitSignal(Driver& driver) {
  const double start = platform::gameTime();
  driver.tap("bt_continuar");
  // The text is looked up once and then reread on each frame. The limit of 20 s ends the loop if
  // no signal comes, and the caller then gets a time of about 20.
  const auto line = driver.get("txt_comentario").node.as<ui::Text>();
  while (line.text() != "Ya!" && platform::gameTime() < start + 20) driver.wait(Driver::kFrame);
  return platform::gameTime() - start;
}

void shootAfter(Driver& driver, double seconds) {
  awaitSignal(driver);
  // No frame runs meanwhile: the time must be read at the tap.
  driver.device.advance(seconds);
  driver.tap("bt_jugador1");
  // Lets the duel play out, so that the next call finds the button that starts another.
  driver.wait(2);
}

std::string pose(Driver& driver, int cowboy) { return driver.all("figura").at(cowboy).picture; }

TEST(Reaccion, NamesAnAnimalByTheBestTime) {
  const TestDevice device;
  const auto test = crearTest<Reaccion>(1);
  // Most of these times are the lower bounds of their animals and belong to them: 0.19 is still
  // "MANTIS", but 0.2 is already "CAMALEÓN", and 1 is "CARACOL" while 0.99 is not.
  const std::pair<float, const char*> cases[] = {{0.19F, "MANTIS"},  {0.2F, "CAMALEÓN"}, {0.25F, "MOSCA"},
                                                 {0.3F, "GATO"},     {0.39F, "LIEBRE"},  {0.45F, "ARDILLA"},
                                                 {0.99F, "TORTUGA"}, {1.F, "CARACOL"}};
  for (const auto& [time, animal] : cases) EXPECT_EQ(test->GetResultFromScore({time}).titulo, animal);
}

TEST(Reaccion, TheSignalComesThreeToEightWholeSecondsAfterTheWalk) {
  Driver driver;
  std::set<long> tenths;
  for (int game = 0; game < 12; ++game) {
    driver.restart();
    // Each game has its own seed, so the 36 delays differ from game to game yet are the same on
    // each run.
    platform::device().random.seed(game);
    startGame(driver, Datos_Globales::TEST_REACCION);
    for (int duel = 0; duel < 3; ++duel) {
      // Takes off the 1.5 s walk and counts tenths: a signal after 4.5 s gives 30. Rounding
      // absorbs the odd frame, while a delay of 3.5 s would show up as 35.
      tenths.insert(std::lround((awaitSignal(driver) - 1.5) * 10));
      driver.tap("bt_jugador1");
      driver.wait(2);
    }
  }
  EXPECT_THAT(tenths, ElementsAre(30, 40, 50, 60, 70, 80));
}

TEST(Reaccion, EarlyShotsAndATimeOfZeroSetNoRecord) {
  Driver driver;
  APIs::Init(APIs::GOOGLEPLAY);
  startGame(driver, Datos_Globales::TEST_REACCION);
  // The first shot falls within the 1.5 s walk, the second after it but before 4.5 s, the earliest
  // that a signal can come.
  for (const double early : {0.5, 2.0}) {
    driver.tap("bt_continuar");
    driver.wait(early);
    driver.tap("bt_jugador1");
    // The latest signal would come 9.5 s after the start, so by now it would have replaced the
    // text.
    driver.wait(12);
    EXPECT_EQ(driver.text("txt_comentario"), "Antes de tiempo!") << "no signal follows";
  }
  // The third duel ends the game. A reaction of zero counts as no time at all, so the score stays
  // a dash and nothing is reported.
  shootAfter(driver, 0);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Reflejos de CARACOL");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: - s");
  EXPECT_EQ(driver.text("txt_best_score"), "Mejor puntaje: - s");
  EXPECT_EQ(reportedScore(driver, Datos_Globales::TEST_REACCION), std::nullopt);
}

TEST(Reaccion, TheCowboysWalkShootAndFallInTheirOwnColours) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_REACCION, true);
  const auto gap = [&] { return driver.get("jugador2").x - driver.get("jugador1").x; };
  // Collects the poses of one cowboy in the order they first appear, so a walk cycle that repeats
  // is listed once. Dropping 11 characters removes "Characters/".
  const auto film = [&](int cowboy, int frames) {
    std::vector<std::string> poses;
    for (; frames > 0; --frames, driver.wait(Driver::kFrame))
      if (const std::string now = pose(driver, cowboy).substr(11); !contains(poses, now))
        poses.push_back(now);
    return poses;
  };
  const float apart = gap();
  driver.tap("bt_continuar");
  EXPECT_THAT(film(1, 95), ElementsAre("cowboy_blue/walk1", "cowboy_blue/walk2", "cowboy_blue/walk3",
                                       "cowboy_blue/walk4", "cowboy_blue/stand"));
  EXPECT_LT(gap(), apart - 60);
  // Fired before the signal, so it is a foul: the other cowboy shoots and this one falls.
  driver.tap("bt_jugador2");
  EXPECT_EQ(driver.get("referi").picture, "Characters/referee/foul");
  EXPECT_THAT(film(0, 60), ElementsAre("cowboy_red/draw", "cowboy_red/shoot", "cowboy_red/smoke"));
  EXPECT_EQ(pose(driver, 1), "Characters/cowboy_blue/down");
  expectSoundPage(driver, "early");
}

TEST(Reaccion, TheFirstOfTwoFingersDecidesEachOfFiveDuels) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_REACCION, true);
  expectSoundPage(driver, "start");
  // The player who touches first and whether the signal has been given. An early touch hands the
  // point to the other, so {1, false} goes to blue and {2, false} to red.
  const std::pair<int, bool> duels[] = {{1, true}, {1, false}, {2, true}, {2, false}, {2, true}};
  for (const auto& [first, inTime] : duels) {
    // A thumb that rests on the glass must not keep the triggers from answering.
    driver.touch(0, driver.get("referi").center());
    driver.touch(3, driver.get("bt_continuar").center());
    driver.lift(3);
    // Longer than the latest signal, at 9.5 s; without it the touch comes during the walk.
    if (inTime) driver.wait(10);
    driver.touch(first, driver.get("bt_jugador" + std::to_string(first)).center());
    // 3 - first is the other player, whose later touch must change nothing.
    driver.touch(3 - first, driver.get("bt_jugador" + std::to_string(3 - first)).center());
    for (const int finger : {0, 1, 2}) driver.lift(finger);
    driver.wait(2);
  }
  std::vector<std::string> points;
  // The colour follows the last underscore in the light's picture name.
  for (const Widget& light : driver.all("list_circulos_indicadores"))
    points.push_back(light.picture.substr(light.picture.rfind('_') + 1));
  EXPECT_THAT(points, ElementsAre("red", "blue", "blue", "red", "blue"));
  // Blue has three points of five, and blue is player 2.
  EXPECT_EQ(driver.text("txt_comentario"), "¡¡Gana el Jugador 2!!");
  driver.wait(2);
  EXPECT_EQ(pose(driver, 1), "Characters/cowboy_blue/win1");
  EXPECT_GT(platform::scheduler::idleTime(), 0);
  expectSoundPage(driver, "end");
  driver.tap("bt_continuar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
}

}  // namespace

void playReaccion(Driver& driver) {
  expectSoundPage(driver, "start");
  shootAfter(driver, 0.45);
  // The best of 0.45, 0.3125 and the later 0.6. It is 5/16, which a float holds exactly, and it is
  // shown cut to two decimals.
  shootAfter(driver, 0.3125);
  EXPECT_EQ(driver.text("txt_timer"), "0.31 s");
  expectSoundPage(driver, "shot");
  awaitSignal(driver);
  expectSoundPage(driver, "signal");
  driver.wait(0.6);
  driver.tap("bt_jugador1");
  // The slower third shot must leave the best time alone.
  EXPECT_EQ(driver.text("txt_mejor_tiempo"), "Mejor puntaje: 0.31 s");
  driver.wait(2);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Reflejos de GATO");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 0.31 s");
  EXPECT_EQ(driver.get("img_resultados").picture, "graphics/Tests/TestReaccion/resultados/03");
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "gt");
}
