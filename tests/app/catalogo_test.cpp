/*
 * Pins the catalogue of tests and the table of challenges against lists written out in full, so
 * that a change of order, of score rules or of a challenge key shows here. The Registry cases
 * start the app's data without services and read it back. The last case counts the work of a
 * start-up, to show that pictures and layouts wait until a screen needs them.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/Datos_Globales.h"
#include "services/ApiChallenges.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class Registry : public testing::Test {
 protected:
  // The driver is a member, so it is ready before this body runs Init.
  Registry() { Datos_Globales::Init(false, false); }

  // The condition may be a lambda or a pointer to a member of BD_DATA, since std::invoke takes
  // both.
  template <class Test>
  static std::vector<int> idsWhere(Test holds) {
    std::vector<int> ids;
    for (const BD_DATA* test : Datos_Globales::tests_en_orden)
      if (std::invoke(holds, *test)) ids.push_back(test->MY_INDEX_TEST);
    return ids;
  }

  Driver driver;
};

TEST_F(Registry, HoldsTheWholeCatalogueInTheOrderOfExport) {
  const std::vector<int> ids = idsWhere([](const BD_DATA&) { return true; });
  EXPECT_THAT(ids, ElementsAreArray({28, 35, 29, 47, 60, 25, 58, 22, 63, 49, 23, 15, 42, 34, 32, 26, 12,
                                     39, 57, 71, 50, 11, 6,  18, 64, 20, 52, 62, 55, 53, 70, 45, 40, 41,
                                     19, 31, 69, 68, 30, 2,  9,  21, 33, 38, 48, 66, 16, 27, 46, 54, 56,
                                     4,  17, 1,  61, 5,  44, 24, 0,  13, 7,  8,  43, 37, 10, 59, 51, 36}));
  EXPECT_THAT(ids, testing::UnorderedElementsAreArray(Datos_Globales::list_all_test));
}

TEST_F(Registry, KeepsBestScoresForTheScoredTestsOnly) {
  EXPECT_THAT(
      idsWhere(&BD_DATA::useHighscore),
      testing::UnorderedElementsAre(11, 17, 20, 26, 28, 29, 35, 40, 45, 47, 52, 53, 55, 57, 60, 62, 64, 70));
  EXPECT_THAT(idsWhere(&BD_DATA::useExtremeMode), ElementsAre(29, 64));
  // Negated: 29 is the one test whose bestHigestScore is false.
  EXPECT_THAT(idsWhere(std::not_fn(&BD_DATA::bestHigestScore)), ElementsAre(29));
}

// A day's draw is stored as keys, so a key must go on meaning the same challenge.
TEST_F(Registry, GivesEachChallengeItsKeyGoalAndReward) {
  const std::vector<std::tuple<int, float, float>> goals = {
      {28, 18, 14}, {40, 45, 34}, {45, 27, 20}, {53, 23, 17}, {55, 32, 24}, {62, 35, 26},
      {11, 25, 19}, {20, 10, 8},  {35, 10, 8},  {52, 20, 15}, {70, 45, 34}};
  std::vector<std::tuple<int, int, float, int>> expected;
  for (const auto& [test, full, threeQuarters] : goals) {
    // The size before the insertion is the key, so test 28 gets key 0 with a goal of 18 and key 1
    // with 14, which is three quarters of 18, rounded.
    expected.emplace_back(expected.size(), test, full, 150);
    expected.emplace_back(expected.size(), test, threeQuarters, 100);
  }
  decltype(expected) found;
  for (const auto& [key, challenge] : ApiChallenges::map_challenges)
    found.emplace_back(key, challenge.test_id, challenge.score_goal,
                       challenge.respuestas_correctas_a_obtener);
  EXPECT_EQ(found, expected);
}

TEST(StartUp, RasterisesNoPictureAndLoadsNoLayout) {
  Driver driver;
  const auto work = [&] { return std::pair(Driver::picturesDrawn(), driver.layoutsLoaded()); };
  const auto before = work();
  Datos_Globales::Init(true, true);
  driver.draw();
  EXPECT_EQ(work(), before);

  // A size of its own, so that no picture is found in the cache.
  driver.resize({433, 777});
  driver.open(Datos_Globales::TEST_ARBOL);
  driver.pixel({});
  // The same counters must rise now, or the equality above would prove nothing.
  EXPECT_GT(work().first, before.first);
  EXPECT_GT(work().second, before.second);
}

}  // namespace
