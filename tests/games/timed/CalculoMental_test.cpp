/*
 * Plays a timed game in which sums have to be matched with 1, 2 or 3. valueOf() works out the sum
 * on screen and answer() taps a right or a wrong button for it, so the tests can follow random
 * sums as they grow longer and the time shorter.
 */
#include "games/timed/CalculoMental.h"

#include <sstream>
#include <utility>

#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"
#include "support/seeds.h"

namespace {

int valueOf(const std::string& equation) {
  std::istringstream in(equation);
  int value = 0;
  in >> value;
  char sign = 0;
  // Works from left to right and ends when no further sign and number can be read: 3 - 2 + 1 gives
  // 2.
  for (int term = 0; in >> sign >> term;) value += sign == '+' ? term : -term;
  return value;
}

// A sum of n terms has 4n - 2 characters with its leading space, so 10 characters make 3 terms.
int termsOf(const std::string& equation) { return (count(equation) + 2) / 4; }

void answer(Driver& driver, bool rightly) {
  const std::string value = std::to_string(valueOf(driver.text("txt_pregunta")));
  tapWhere(driver, "list_button", [&](const Widget& button) { return (button.text == value) == rightly; });
}

TEST(CalculoMental, AnEquationHasItsStatedValueAndLength) {
  const TestDevice device;
  overSeeds(60, [&](int draw) {
    const int value = 1 + draw % 3;
    const int signs = 1 + draw % 20;
    const std::string equation = SacarEcuacion(value, signs);
    ASSERT_THAT(equation, testing::MatchesRegex("( [123] [-+]){" + std::to_string(signs) + "} [12]"));
    ASSERT_EQ(valueOf(equation), value) << equation;
  });
}

TEST(CalculoMental, IgnoresTapsWhileTheButtonsGrowAndTimesOutSooner) {
  Driver driver;
  startGame(driver, TestIds::TEST_CALCULO123);
  for (int i = 0; i < 4; ++i) {
    driver.wait(0.5);
    answer(driver, true);
  }
  // No wait comes before this tap, so the buttons are still growing and the wrong answer must be
  // ignored.
  answer(driver, false);
  const std::string equation = driver.text("txt_pregunta");
  expectTimeOutAfter(driver, 4.8 - Driver::kFrame);
  expectFirstScore(driver, 4);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), equation + " =  ??");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            "Muy lento!, La respuesta correcta era : " + std::to_string(valueOf(equation)));
}

}  // namespace

void playCalculoMental(Driver& driver) {
  expectSoundPage(driver, "game");
  bool sawLong = false;
  for (int score = 0; score < 35; ++score) {
    const int terms = termsOf(driver.text("txt_pregunta"));
    ASSERT_LE(terms, std::max(2, score - 5));
    // exchange() runs only for a long sum, so the page is checked once. The limit above allows 14
    // terms from a score of 19 on.
    if (terms >= 14 && !std::exchange(sawLong, true)) expectSoundPage(driver, "long");
    answer(driver, true);
    driver.wait(0.5);
  }
  EXPECT_TRUE(sawLong);
  const std::string equation = driver.text("txt_pregunta");
  // Turns 1 into 2, 2 into 3 and 3 into 1, so it is a button that exists and is wrong.
  const int wrong = valueOf(equation) % 3 + 1;
  driver.tap(std::to_string(wrong));
  expectFirstScore(driver, 35);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), equation + " = " + std::to_string(wrong) + " ??");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            "La respuesta correcta era : " + std::to_string(valueOf(equation)));
  driver.wait(6);
}
