/*
 * Pins down how a customisable test is written to and read from storage, and how a score picks its
 * result. The first tests work on the JSON text alone, through aJson and desdeJson. The slot test
 * goes through the store with cargar and guardar, and needs a TestDevice to hold it. Scores are
 * then tried directly on the default test's four ranges.
 */
#include "custom/almacen.h"

#include <gmock/gmock.h>

#include "platform/store.h"
#include "platform/unicode.h"
#include "support/TestDevice.h"

namespace {

using platform::store;

TEST(Almacen, TheStoredTextHasItsKeysInOrder) {
  PersonalizadoDefault test;
  test.questions.resize(1);
  // Compares the exact text, so a renamed key, a new order or another number format fails here,
  // before it can make texts already stored unreadable.
  EXPECT_EQ(almacen::aJson(test),
            R"({"total_question":10,"shuffleQuestions":true,"shuffleOptions":true,"useTime":true,)"
            R"("useHighscore":false,"useExtraAnswers":true,"useExtremeMode":false,"bestHigestScore":true,)"
            R"("bestscore":0,"bestscoreExtreme":0,"urlTest":"","testTitle":"Cuánto conoces a...?",)"
            R"("colorTextString":"","backgroundSrc":"","boxQuestionSrc":"","TitleSrc":"",)"
            R"("instructions_test":"Este test es para saber cuánto conoces a ____ ",)"
            R"("questions":[{"question":"Mi signo zodiacal...","options":[{"text":"acuario","score":[0]},)"
            R"({"text":"leo","score":[1]},{"text":"piscis","score":[0]}],"time":15,"colPortrait":1,)"
            R"("colLandscape":1}],"results":[{"titulo":"Mejorable...","imgUrl":"sb"},)"
            R"({"titulo":"Regular!","imgUrl":"hs"},{"titulo":"Aceptable...","imgUrl":"hs2"},)"
            R"({"titulo":"Excelente!","imgUrl":"tr"}],"initScore":[0],"range_results":[0,2.5,5,7.5],)"
            R"("usa_rangos":true,"MY_INDEX_TEST":-1,"index_lenguaje":1,"idiomas_disponibles":[1]})");
}

TEST(Almacen, AbsentKeysKeepTheirBuiltValuesAndUnknownOnesAreIgnored) {
  PERSONALIZADO_DATA expected;
  expected.bestscore = 0.1F;
  expected.idiomas_disponibles = {0, 2};
  expected.questions = {{"¿Sí?"}};
  // A null counts as an absent key, and a key that is not known is skipped at the top level as
  // well as inside a question.
  EXPECT_EQ(almacen::desdeJson(R"({"bestscore":0.1,"nueva":[1],"urlTest":null,"idiomas_disponibles":[0,2],
                                   "questions":[{"question":"¿Sí?","extra":"x"}]})"),
            expected);
}

TEST(Almacen, AnUnusableSlotGivesTheDefaultAndItsTextIsKeptOnce) {
  PersonalizadoDefault mine;
  mine.testTitle = "Mío";
  // Applies one kind of damage to a fresh copy, so each text below has a single fault and its
  // rejection can be put down to that.
  const auto with = [&](void (*damage)(PERSONALIZADO_DATA&)) {
    PERSONALIZADO_DATA test = mine;
    damage(test);
    return almacen::aJson(test);
  };
  // The first five are faulty as text, in shape or in type. The others are well formed and have
  // the right types but break a rule the player depends on, such as having no questions or too few
  // results.
  const std::vector<std::string> damaged = {
      "",
      "[]",
      "{}",
      almacen::aJson(mine).substr(0, 500),
      replaceAll(almacen::aJson(mine), R"("leo")", "7"),
      with([](auto& test) { test.questions.clear(); }),
      with([](auto& test) { test.total_question = 0; }),
      with([](auto& test) { test.results.pop_back(); }),
      with([](auto& test) { test.questions[9].options.clear(); }),
      with([](auto& test) {
        // One option more than the six allowed.
        test.questions[9].options.resize(7, {"otra", {0}});
      }),
      with([](auto& test) { test.questions[9].options[2].score.clear(); }),
  };
  TestDevice device;
  for (const std::string& text : damaged) {
    store().set("testPersonalizado3v2", text);
    // The first load puts the text aside. The second one, in the check below, must give the
    // default again without keeping another copy.
    almacen::cargar(2);
    EXPECT_EQ(almacen::aJson(almacen::cargar(2)), almacen::aJson(PersonalizadoDefault())) << text;
  }
  // The slot must still accept a good test after all the bad ones, and return it after a restart.
  almacen::guardar(2, mine);
  device.restart();
  EXPECT_EQ(almacen::cargar(2).testTitle, "Mío");
  for (std::size_t i = 0; i < damaged.size(); ++i)
    EXPECT_EQ(store().find<std::string>("testPersonalizado3v2_ilegible" + std::to_string(i + 1)), damaged[i]);
  // Eleven damaged texts and the slot itself make twelve entries. A text kept twice would raise
  // the count, and one overwritten by a later text would lower it.
  EXPECT_EQ(store().values().size(), damaged.size() + 1);
}

TEST(PersonalizadoData, AScoreChoosesItsResult) {
  PersonalizadoDefault test;
  // A single value is placed in the ranges 0, 2.5, 5 and 7.5, where a limit belongs to the range
  // it starts: 2.5 gives the second result. With several values, the position of the largest
  // counts, and the first wins a tie: 1, 3, 3 gives position 1. Position 5 is held to the last of
  // the four results.
  const std::pair<std::vector<float>, const char*> cases[] = {
      {{}, "Mejorable..."},    {{-1}, "Mejorable..."},
      {{2}, "Mejorable..."},   {{2.5}, "Regular!"},
      {{7}, "Aceptable..."},   {{7.5}, "Excelente!"},
      {{1, 3, 3}, "Regular!"}, {{0, 0, 0, 0, 0, 1}, "Excelente!"}};
  for (const auto& [score, title] : cases) EXPECT_EQ(test.GetResultFromScore(score).titulo, title);
  // With more ranges than results, 9 lands in range 5 and is held to the last result. With no
  // ranges at all, the first result is given.
  test.range_results = {0, 1, 2, 3, 4, 5};
  EXPECT_EQ(test.GetResultFromScore({9}).titulo, "Excelente!");
  test.range_results.clear();
  EXPECT_EQ(test.GetResultFromScore({9}).titulo, "Mejorable...");
}

}  // namespace
