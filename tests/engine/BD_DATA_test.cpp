/*
 * Checks the behaviour shared by the built-in tests: choosing a result from a score, filling in
 * content by language, keeping best scores and caching pictures. FreshProcess is the fixture, and
 * its relaunch stands for closing and starting the program, so a value read after it must have
 * come from the store. Cronometrado is a small test in which a lower score is better.
 */
#include "engine/BD_DATA.h"

#include <limits>

#include "platform/store.h"
#include "support/FreshProcess.h"

namespace {

using BD_DATATest = FreshProcess;
// The starting best score where lower is better, since any finite result beats it.
constexpr float INFINITO = std::numeric_limits<float>::infinity();

// Has the id 29, which also ends its storage key. Its Llenar switches on the best scores and makes
// the lower one win, so a test on which Llenar did not run is recognised by useHighscore being
// false.
struct Cronometrado final : TestIntegrado<29> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override {
    useHighscore = useExtremeMode = true;
    bestHigestScore = false;
  }
};

TEST_F(BD_DATATest, AScoreNamesItsResult) {
  struct Caso {
    std::vector<float> rangos, score;
    int resultado;
  };
  // Ranges, score and the expected index. A single value takes the last range whose start it
  // reaches: 3 stays in range 0 and 4 opens range 1. Several values are judged by the position of
  // the largest, the first one on a tie. With four ranges, 45 reaches index 3, which is held to 2
  // because there are three results.
  const std::vector<Caso> casos = {
      {{0, 4, 6}, {-1}, 0},
      {{0, 4, 6}, {3}, 0},
      {{0, 4, 6}, {4}, 1},
      {{0, 4, 6}, {6}, 2},
      {{0, 4, 6}, {10}, 2},
      {{15, 24, 35, 45}, {45}, 2},
      {{0, 1}, {7}, 1},
      {{5}, {9}, 0},
      {{}, {9}, 0},
      {{0, 4, 6}, {}, 0},
      {{0, 4, 6}, {1, 3, 3}, 1},
      {{0, 4, 6}, {0, 0, 0}, 0},
      {{0, 4, 6}, {0, 0, 0, 1}, 2},
  };
  BD_DATA test(1);
  test.results = {{"a", "", ""}, {"b", "", ""}, {"c", "", ""}};
  for (const auto& [rangos, score, resultado] : casos) {
    test.range_results = rangos;
    // Subtracting addresses gives the index, which works because the result is returned by
    // reference from the test's own list.
    EXPECT_EQ(&test.GetResultFromScore(score) - test.results.data(), resultado)
        << testing::PrintToString(score);
  }
}

TEST_F(BD_DATATest, AnUndeclaredLanguageHasTheIdButNoContent) {
  const auto test = crearTest<Cronometrado>(2);
  EXPECT_EQ(test->MY_INDEX_TEST, 29);
  EXPECT_FALSE(test->useHighscore);
  // With useHighscore still false, saving must write nothing.
  test->SaveData();
  EXPECT_TRUE(platform::store().values().empty());
}

TEST_F(BD_DATATest, BestScoresOutliveTheRun) {
  const auto test = crearTest<Cronometrado>(1);
  EXPECT_EQ(test->bestscore, INFINITO);
  // The extreme score is left alone, so the last check shows that it keeps its starting value when
  // the normal one is saved.
  test->bestscore = 0.25F;
  test->SaveData();
  relaunch();
  EXPECT_EQ(platform::store().get<float>("bestScore29"), 0.25F);
  EXPECT_EQ(crearTest<Cronometrado>(1)->bestscore, 0.25F);
  EXPECT_EQ(crearTest<Cronometrado>(1)->bestscoreExtreme, INFINITO);
}

TEST_F(BD_DATATest, ABestScoreThatCannotBeBeatenIsDropped) {
  // No lower score exists than minus infinity, and each comparison with a NaN is false, so with
  // either of them stored no new record could be set.
  for (const float roto : {-INFINITO, std::numeric_limits<float>::quiet_NaN()}) {
    platform::store().set("bestScore29", roto);
    EXPECT_EQ(crearTest<Cronometrado>(1)->bestscore, INFINITO);
  }
}

TEST_F(BD_DATATest, OnlyAPictureTestCachesItsPictures) {
  const std::string ruta = "graphics/Tests/Generico/resultado1";
  BD_DATA test(1);
  // Three picture names, two of them the same, so the cache must end up with two entries.
  test.results = {{"", "", "", Textos{ruta, "nada"}}, {"", "", "", Textos{ruta}}};
  test.InitImages();
  EXPECT_TRUE(test.sprites_to_test.empty());
  test.tipo_test = BD_DATA::TIPO_TEST::Caminos;
  test.InitImages();
  EXPECT_EQ(test.sprites_to_test.size(), 2);
  EXPECT_TRUE(test.sprites_to_test.at(ruta));
  // A picture that cannot be found still has its entry, but an empty one. The call to at would
  // throw if it were absent.
  EXPECT_FALSE(test.sprites_to_test.at("nada"));
}

}  // namespace
