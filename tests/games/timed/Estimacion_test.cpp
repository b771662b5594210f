/*
 * Plays a game of touching a bar at a given percentage, alone against the clock or as two players
 * in turns. The helpers read the target from the screen and touch at a chosen distance from it, so
 * a test can ask for a certain verdict. The first tests call the judging and drawing functions
 * directly.
 */
#include "games/timed/Estimacion.h"

#include <set>

#include "engine/Datos_Globales.h"
#include "platform/schedule.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

using estimacion::Acierto;
using testing::EndsWith;

float target(Driver& driver, const std::string& name = "txt_porcentaje") {
  // stof() stops at the percent sign, so 38% becomes 0.38. The text is rounded, so the true target
  // may lie up to 0.005 away, and errors must keep that far from the edge of a band.
  return std::stof(driver.text(name)) / 100;
}

/// The point of a bar that is off the target by `error`, on the side that has room.
Vec2 pointOn(Driver& driver, const std::string& bar, float goal, float error) {
  const Widget box = driver.get(bar);
  // A goal of 0.2 is missed to the right and one of 0.87 to the left, so the touch stays on the
  // bar.
  return {box.x + box.w * (goal < 0.5F ? goal + error : goal - error), box.center().y};
}

void estimate(Driver& driver, float error) {
  driver.click(pointOn(driver, "slider_porcentaje", target(driver), error));
}

/// Player 2 answers while player 1's finger is still down.
void playTurn(Driver& driver, float error1, float error2) {
  const float goal = target(driver, "txt_porcentajeTotal");
  driver.touch(0, pointOn(driver, "slider_porcentaje1", goal, error1));
  // The first touch alone must bring no verdict, or player 2 could learn from it.
  EXPECT_EQ(driver.text("txt_comentario2"), "");
  driver.touch(1, pointOn(driver, "slider_porcentaje2", goal, error2));
  EXPECT_NEAR(driver.get("slider_guia1").value, goal, 0.0051);
  driver.lift(0);
  driver.lift(1);
}

TEST(Estimacion, JudgesByBandsThatIncludeTheirUpperEdge) {
  using enum Acierto;
  // Each edge is tried with its neighbour. The first band is the exception to the title: 0.009
  // itself is already Excelente. Float sums seldom give the error back exactly, so distancia() has
  // to absorb the rounding.
  const std::pair<float, Acierto> cases[] = {{0.0089F, Perfecto}, {0.009F, Excelente}, {0.025F, Excelente},
                                             {0.0251F, Cuidado},  {0.075F, Cuidado},   {0.0751F, CasiFallas},
                                             {0.1F, CasiFallas},  {0.1001F, Fallaste}};
  for (const auto& [error, verdict] : cases)
    for (const float goal : {0.2F, 0.5F, 0.87F})
      for (const float touch : {goal - error, goal + error})
        EXPECT_EQ(estimacion::valorar(estimacion::distancia(touch, goal)), verdict) << touch << ' ' << goal;
}

TEST(Estimacion, TargetsRunFromOneToNinetySixPercent) {
  std::set<int> shown;
  for (unsigned seed = 0; seed < 20; ++seed) {
    const TestDevice device({.seed = seed});
    for (int i = 0; i < 200; ++i)
      shown.insert(std::stoi(estimacion::porcentaje(estimacion::sacarObjetivo())));
  }
  // With 1 as the lowest and 96 as the highest, 96 different values mean that no percentage
  // between them is left out.
  EXPECT_EQ(shown.size(), 96);
  EXPECT_EQ(*shown.begin(), 1);
  EXPECT_EQ(*shown.rbegin(), 96);
  // Exact halves go to the even number: 12.5 down to 12, but 37.5 up to 38.
  EXPECT_EQ(estimacion::porcentaje(0.125F), "12%");
  EXPECT_EQ(estimacion::porcentaje(0.375F), "38%");
}

TEST(Estimacion, ALateTouchStopsTheClockAndNoTouchEndsTheGame) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_ESTIMACION);
  driver.wait(4.2);
  estimate(driver, 0.05F);
  // If this touch counted, it would be a miss and end the game.
  estimate(driver, 0.3F);
  EXPECT_THAT(driver.text("txt_comentario"), EndsWith("%\nCuidado!")) << "only the first touch counts";
  // The next round is left untouched; its time, with the pause before it, runs out between 5.8 and
  // 6.1 seconds of waiting.
  driver.wait(5.8);
  ASSERT_FALSE(driver.shown("Resultados"));
  driver.wait(0.3);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Muy lento!");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 1");
}

TEST(Estimacion, TwoPlayersPlayToThreeTurnsAndReplayATie) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_ESTIMACION, true);
  expectSoundPage(driver, "start");
  // With two players no clock runs, so the first turn is still open after this.
  driver.wait(20);
  // The smaller error wins a turn. The tie lights nothing and is played again, so six turns give
  // the five lights 12122, and the third win of player 2 ends the game.
  const std::tuple<float, float, const char*> turns[] = {
      {0.02F, 0.3F, "Gano ronda\nel jugador 1"}, {0.2F, 0.2F, "EMPATASTE!"},
      {0.3F, 0.2F, "Gano ronda\nel jugador 2"},  {0, 0.05F, "Gano ronda\nel jugador 1"},
      {0.1F, 0, "Gano ronda\nel jugador 2"},     {0.4F, 0.05F, "Gano ronda\nel jugador 2"}};
  for (const auto& [error1, error2, verdict] : turns) {
    playTurn(driver, error1, error2);
    EXPECT_EQ(driver.text("txt_comentario2"), verdict);
    driver.wait(2.2);
  }
  EXPECT_EQ(driver.text("txt_comentario2"), "Ganó el juego\njugador 2");
  std::string lights;
  for (const Widget& light : driver.all("list_rondas")) lights += light.picture.back();
  EXPECT_EQ(lights, "12122");
  EXPECT_EQ(driver.get("barra_relleno1").color, Color::rgb(0xF2A654)) << "no colour of a miss";
  EXPECT_FALSE(driver.get("slider_porcentaje1").enabled || driver.get("slider_porcentaje2").enabled);
  EXPECT_FALSE(driver.shown("Resultados"));
  EXPECT_GT(platform::scheduler::idleTime(), 0);
  expectSoundPage(driver, "end");
}

}  // namespace

void playEstimacion(Driver& driver) {
  expectSoundPage(driver, "game");
  for (int i = 0; i < 6; ++i) {
    // With up to 0.005 of rounding this stays between 0.075 and 0.1, the last band that still
    // scores and lets the game go on.
    estimate(driver, 0.088F);
    EXPECT_THAT(driver.text("txt_comentario"), EndsWith("%\nCasi Fallas!"));
    driver.wait(1.2);
  }
  estimate(driver, 0.12F);
  EXPECT_THAT(driver.text("txt_comentario"), EndsWith("%\nFallaste!"));
  expectSoundPage(driver, "miss");
  driver.wait(7);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Game Over!! ");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 6");
}
