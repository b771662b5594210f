/*
 * Tests a game in which each number is judged higher or lower than the one before it. The draw is
 * checked alone over many seeds, while the rest is played through a Driver that finds the right
 * answer by comparing the number on screen with the last one read. A number therefore has to be
 * read before the answer that replaces it.
 */
#include "games/timed/MayorMenor.h"

#include <set>

#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

int number(Driver& driver) { return std::stoi(driver.text("txt_word")); }

TEST(MayorMenor, DrawsEveryNumberUpToNinetyEightAndNoneTwiceRunning) {
  std::set<int> drawn;
  for (unsigned seed = 0; seed < 20; ++seed) {
    const TestDevice device({.seed = seed});
    for (int i = 0, last = -1; i < 200; ++i) {
      const int next = MayorMenorManager::SacarNumero(last);
      ASSERT_NE(next, last);
      drawn.insert(last = next);
    }
  }
  EXPECT_EQ(drawn.size(), 99);
  EXPECT_EQ(*drawn.begin(), 0);
  EXPECT_EQ(*drawn.rbegin(), 98);
}

TEST(MayorMenor, NeitherInputNorTimeCountsBeforeTheFirstTap) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_MAYORMENOR);
  const int first = number(driver);
  swipe(driver, {0, 1});
  driver.key("Down");
  driver.key("Up");
  driver.wait(15);
  ASSERT_EQ(number(driver), first);

  driver.tap("Pulse para continuar");
  const int second = number(driver);
  // This answer is right and earns the single point; the third number is then judged against
  // `second`.
  driver.key(second > first ? "Up" : "Down");
  const std::string answer = number(driver) > second ? "MAYOR" : "MENOR";
  // Left is not an answer here, so the countdown goes on and runs out.
  driver.key("Left");
  driver.wait(10);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            "Se acabó el Tiempo!, La respuesta correcta era : " + answer);
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 1");
}

}  // namespace

void playMayorMenor(Driver& driver) {
  expectSoundPage(driver, "first");
  int last = number(driver);
  // Compares the number on screen with `last` and then stores it there, so it may be called only
  // once per number. Both reads see the same screen, so their order does not matter.
  const auto higher = [&] { return std::exchange(last, number(driver)) < number(driver); };
  driver.tap("bt_continuar");
  expectSoundPage(driver, "game");
  for (int i = 0; i < 45; ++i) swipe(driver, {0, higher() ? -1.F : 1.F});
  const bool up = higher();
  // Wrong on purpose: up is negative y, so a higher number gets a downward swipe.
  swipe(driver, {0, up ? 1.F : -1.F});
  driver.wait(12);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            std::string("La respuesta correcta era : ") + (up ? "MAYOR" : "MENOR"));
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 45");
}
