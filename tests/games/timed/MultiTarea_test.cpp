/*
 * Tests games that run two tasks side by side, each with its own countdown. The helpers at the top
 * read one task from the screen, work out its answer and tap it, rightly or, where asked, wrongly.
 * The tests check the random draws and the countdowns with them, and the play functions chain them
 * into whole games that end on a deliberate mistake. Each right answer scores one point, so a full
 * round of both tasks scores two.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "games/timed/MultiTarea1.h"
#include "games/timed/MultiTarea2.h"
#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"
#include "support/seeds.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// By how much the result shown exceeds the true one.
int excessOf(const std::string& statement) {
  // Reading with >> skips spaces, so "3 x 4 = 14" gives 3, x, 4 and 14, and the excess is 14 - 12
  // = 2. A sign other than x or + is taken as a minus.
  int a = 0;
  int b = 0;
  int shown = 0;
  char sign = 0;
  char equals = 0;
  std::istringstream(statement) >> a >> sign >> b >> equals >> shown;
  return shown - (sign == 'x' ? a * b : sign == '+' ? a + b : a - b);
}

void missingLetter(Driver& driver, bool rightly = true) {
  const Textos shown = driver.texts("list_text");
  // With `rightly` the test holds for an option that is not among the letters shown; without it,
  // for one that is.
  tapWhere(driver, "list_options1",
           [&](const Widget& option) { return contains(shown, option.text) != rightly; });
}

void trueOrFalse(Driver& driver) { driver.tap(excessOf(driver.text("text_ecuacion")) == 0 ? "Si" : "No"); }

bool nameMatches(Driver& driver) {
  const Textos names = {"Perro", "Gato", "Conejo"};
  // The last character of the picture's name is a digit that indexes `names`: a picture ending in
  // 1 goes with "Gato". `at` throws if the digit is out of range.
  return names.at(driver.get("imageAnimal").picture.back() - '0') == driver.text("text_des_animal");
}

void animalAndName(Driver& driver, bool rightly = true) {
  // Yes is tapped if the name matches and a right answer is wanted, or if neither holds; otherwise
  // No.
  driver.tap(nameMatches(driver) == rightly ? "bt_yes" : "bt_no");
}

/// Answers for the number shown, which then becomes `before`.
void compareNumber(Driver& driver, int& before) {
  const int now = std::stoi(driver.text("text_numero"));
  // Equal numbers would have neither answer right. A failure leaves only this helper, not its
  // caller, and `before` stays as it was.
  ASSERT_NE(now, before);
  driver.tap(now > before ? "Mayor" : "Menor");
  before = now;
}

void oddCount(Driver& driver) {
  const auto odd = [](const std::string& number) { return std::stoi(number) % 2 == 1; };
  // The buttons are labelled with the counts, so the count itself is the text to tap.
  driver.tap(std::to_string(std::ranges::count_if(driver.texts("list_text"), odd)));
}

void expectEnd(Driver& driver, const std::string& title, int score) {
  expectFirstScore(driver, score);
  // Longer than the ten seconds a countdown starts with, so one left running would have run out
  // and changed the title.
  driver.wait(11);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), title) << "no countdown may end the game again";
  EXPECT_THAT(driver.text("txt_descripcion_resultado"), testing::StartsWith("Muchos estudios"));
  EXPECT_LT(driver.get("txt_best_score").y, driver.get("txt_descripcion_resultado").y);
}

TEST(MultiTarea, ExactlyOneLetterOnOfferIsMissingAndItMayBeAnywhere) {
  const TestDevice device;
  std::set<int> places;
  overSeeds(60, [&](int) {
    const LetraAusente item = sacarLetraAusente("ABCDÑZ");
    ASSERT_EQ(std::set(item.mostradas.begin(), item.mostradas.end()).size(), 4);
    ASSERT_EQ(std::set(item.opciones.begin(), item.opciones.end()).size(), 3);
    for (const std::string& option : item.opciones)
      ASSERT_NE(contains(item.mostradas, option), option == item.ausente);
    places.insert(indexOf(item.opciones, item.ausente));
  });
  EXPECT_THAT(places, testing::ElementsAre(0, 1, 2));
}

TEST(MultiTarea, AFalseStatementIsOneToFourOver) {
  const TestDevice device;
  std::set<int> excesses;
  overSeeds(60, [&](int) {
    const Afirmacion item = sacarAfirmacion();
    ASSERT_EQ(excessOf(item.texto) == 0, item.cierta) << item.texto;
    excesses.insert(excessOf(item.texto));
  });
  EXPECT_THAT(excesses, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST(MultiTarea, TheNumbersDifferAndTheOddOnesComeFirst) {
  const TestDevice device;
  overSeeds(60, [&](int draw) {
    // Goes through 1, 2 and 3 odd numbers in turn. With 2, the numbers at places 0 and 1 must be
    // odd and those at 2 and 3 even.
    const int odd = 1 + draw % 3;
    const std::vector<int> numbers = sacarNumeros(odd);
    ASSERT_EQ(std::set(numbers.begin(), numbers.end()).size(), 4);
    ASSERT_THAT(numbers, testing::Each(AllOf(Ge(12), Le(39))));
    for (auto [i, number] : indexed(numbers)) ASSERT_EQ(number % 2 == 1, i < odd);
  });
}

TEST(MultiTarea, EveryAnimalMeetsEveryNameAndHalfOfThemMatch) {
  Driver driver;
  startGame(driver, TestIds::TEST_MULTITAREA2);
  std::set<std::string> pairs;
  int matches = 0;
  overSeeds(3, [&](int) {
    matches += nameMatches(driver) ? 1 : 0;
    pairs.insert(driver.get("imageAnimal").picture + driver.text("text_des_animal"));
    animalAndName(driver);
    oddCount(driver);
  });
  // Two points per call make 240 after 120 calls, which is why about 60 matches are expected
  // below.
  EXPECT_EQ(ManagerGameplay::manager->score[0], 240);
  EXPECT_EQ(pairs.size(), 9);
  EXPECT_NEAR(matches, 60, 16);
}

TEST(MultiTarea, ASetHasThreeLettersUpToFAndNoNumberComesTwiceRunning) {
  Driver driver;
  startGame(driver, TestIds::TEST_MULTITAREA3);
  // Read before "Continuar", since the first comparison is made against this number.
  int before = std::stoi(driver.text("text_numero"));
  driver.tap("Continuar");
  std::set<std::string> letters;
  std::set<int> numbers;
  overSeeds(3, [&](int draw) {
    const Textos shown = driver.texts("list_options1");
    // Each tap takes a letter away, so the set holds 3, 2 and then 1 as `draw` goes from 0 to 2,
    // and the next call finds a fresh set.
    ASSERT_EQ(std::set(shown.begin(), shown.end()).size(), 3 - draw);
    letters.insert(shown.begin(), shown.end());
    // The letters are to be tapped in alphabetical order, so the smallest one left is right.
    driver.tap(std::ranges::min(shown));
    compareNumber(driver, before);
    numbers.insert(before);
  });
  EXPECT_THAT(letters, testing::ElementsAre("A", "B", "C", "D", "E", "F"));
  EXPECT_THAT(numbers, testing::ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST(MultiTarea, EachGameHasItsOwnCountdownAndHardensAlone) {
  // The letters' countdown starts at 10 s and shrinks by the factor 0.97 at the third and fifth
  // answers: 10 * 0.97 = 9.7, then 9.7 * 0.97 = 9.409.
  for (const auto& [answers, seconds] : {std::pair{2, 10.0}, {3, 9.7}, {5, 9.409}}) {
    Driver driver;
    startGame(driver, TestIds::TEST_MULTITAREA);
    for (int i = 0; i < answers; ++i) missingLetter(driver);
    driver.wait(3);
    for (int i = 0; i < 7; ++i) trueOrFalse(driver);
    // The letters' countdown has run since their last answer: 3 s of waiting and one frame for
    // each of the seven taps. Had those taps restarted or shortened it, the end would come at
    // another time.
    expectTimeOutAfter(driver, seconds - 3 - 7 * Driver::kFrame);
    expectEnd(driver, "Se acabó el Tiempo!", answers + 7);
  }
}

TEST(MultiTarea, EvenATimeAboveTenSecondsShrinksByTheFactor) {
  Dificultad game = MultiTareaManager::DIFICULTAD_INICIAL;
  game.TIME_DEFAULT = 12;
  // Each value is the one after a call: the third and the fifth calls shrink the time, from 12 to
  // 11.64 and on to 11.2908.
  for (const float time : {12.F, 12.F, 12 * 0.97F, 12 * 0.97F, 12 * 0.97F * 0.97F}) {
    MultiTareaManager::Endurecer(game);
    EXPECT_FLOAT_EQ(game.TIME_DEFAULT, time);
  }
}

TEST(MultiTarea, TheNumberToRememberAlsoRunsOut) {
  Driver driver;
  startGame(driver, TestIds::TEST_MULTITAREA3);
  driver.wait(5);
  // Answering the letters halfway leaves the number as the only task unanswered for the full ten
  // seconds.
  for (int i = 0; i < 3; ++i) driver.tap(std::ranges::min(driver.texts("list_options1")));
  driver.wait(5);
  expectEnd(driver, "Se acabó el Tiempo!", 3);
}

}  // namespace

void playMultiTarea1(Driver& driver) {
  expectSoundPage(driver, "game");
  for (int i = 0; i < 15; ++i) {
    missingLetter(driver);
    trueOrFalse(driver);
    driver.wait(1);
  }
  missingLetter(driver, false);
  expectEnd(driver, "Game Over!! ", 30);
}

void playMultiTarea2(Driver& driver) {
  for (int i = 0; i < 16; ++i) {
    animalAndName(driver);
    oddCount(driver);
    driver.wait(1);
  }
  expectSoundPage(driver, "game");
  animalAndName(driver, false);
  expectEnd(driver, "Game Over!! ", 32);
}

void playMultiTarea3(Driver& driver) {
  expectSoundPage(driver, "remember");
  int before = std::stoi(driver.text("text_numero"));
  driver.tap("Continuar");
  for (int i = 0; i < 31; ++i) {
    driver.tap(std::ranges::min(driver.texts("list_options1")));
    compareNumber(driver, before);
    driver.wait(0.5);
  }
  expectSoundPage(driver, "game");
  // After 31 taps ten sets of three are used up and one letter of the eleventh is gone. Two are
  // left, so the largest is wrong; with a single letter left it would be right.
  driver.tap(std::ranges::max(driver.texts("list_options1")));
  expectEnd(driver, "Game Over!! ", 62);
}
