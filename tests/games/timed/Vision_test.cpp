/*
 * Tests a game in which one tile of a grid is slightly brighter than the rest. Sorting the tiles
 * by brightness puts the odd one last, and so the helper can play any number of right answers,
 * while the first tile in that order serves as a wrong one. The tests compare the drawn pixels
 * with the tiles' colours, follow the time limit and turn the screen in mid-game. Six right
 * answers make a level, and the difference in tone depends on the level.
 */
#include "games/timed/Vision.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"
#include "support/seeds.h"

namespace {

// The strongest channel on a scale of 0 to 255, rounded so that a step of one can still be told.
int brightness(Color color) {
  return static_cast<int>(std::lround(255 * std::max({color.r, color.g, color.b})));
}

/// The tiles, the brightest last.
std::vector<Widget> tiles(Driver& driver) {
  std::vector<Widget> list = driver.all("list_images");
  std::ranges::stable_sort(list, {}, [](const Widget& tile) { return brightness(tile.color); });
  return list;
}

void findOdd(Driver& driver, int times) {
  // The grid is read again for each tap, since the odd tile changes with each answer.
  for (int i = 0; i < times; ++i) driver.tap(tiles(driver).back());
}

TEST(Vision, TilesAreDrawnInTheirExactColoursEvenUnderAFinger) {
  Driver driver;
  startGame(driver, TestIds::TEST_VISION);
  // The answers add up to 0, 6, 102 and 138, which at six per level are levels 0, 1, 17 and 23.
  for (const auto& [answers, step] : {std::pair{0, 20}, {6, 18}, {96, 7}, {36, 1}}) {
    findOdd(driver, answers);
    driver.wait(0.3);
    const std::vector<Widget> grid = tiles(driver);
    for (const Widget& tile : grid)
      EXPECT_EQ(brightness(driver.pixel(tile.center())), &tile == &grid.back() ? 100 + step : 100);
    for (const Widget& tile : {grid.front(), grid.back()}) {
      driver.move(tile.center());
      EXPECT_EQ(driver.pixel(tile.center()), tile.color) << "under the pointer";
      driver.press(tile.center());
      EXPECT_EQ(driver.pixel(tile.center()), tile.color) << "pressed";
      // Letting go away from the tile keeps the press from counting as an answer, so the same grid
      // can be checked on.
      driver.release({1, 1});
      EXPECT_EQ(driver.pixel(tile.center()), tile.color) << "let go";
    }
  }

  const ManagerTimeBar& bar = ManagerGameplay::manager->barra_tiempo;
  findOdd(driver, 6);
  // 144 right answers reach level 24. The limit is 25 * 9.5 = 237.5, and the next answer takes one
  // 9.5 off it.
  EXPECT_FLOAT_EQ(bar.TOTAL_TIME, 237.5) << "just past the last level";
  findOdd(driver, 1);
  EXPECT_FLOAT_EQ(bar.TOTAL_TIME, 228);
  driver.tap(tiles(driver).front());
  driver.wait(2.1);
  EXPECT_EQ(driver.all("peldano").size(), 12);
  expectSoundPage(driver, "ladder");
}

TEST(Vision, TurningKeepsTheGridAndItsCountdown) {
  Driver driver;
  startGame(driver, TestIds::TEST_VISION);
  findOdd(driver, 6);
  const Widget odd = tiles(driver).back();
  driver.wait(5);
  driver.resize({640, 360});
  EXPECT_EQ(tiles(driver).back().node, odd.node);
  EXPECT_EQ(driver.pixel(tiles(driver).back().center()), odd.color);
  // The limit is 19 s after six answers. Five have passed, so a countdown restarted by the turn
  // would end too late.
  expectTimeOutAfter(driver, 19 - 5);
  expectFirstScore(driver, 6);
  EXPECT_EQ(driver.all("txt_peldano").back().text, "Visión de murciélago");
}

TEST(Vision, ExactlyOneTileIsBrighterAndItMayBeAnywhere) {
  Driver driver;
  startGame(driver, TestIds::TEST_VISION);
  std::set<std::pair<float, float>> places;
  int score = 0;
  overSeeds(5, [&](int) {
    std::vector<Widget> grid = tiles(driver);
    const Widget odd = grid.back();
    grid.pop_back();
    // The score is never reset between calls, so it gives the level: the 14th grid has a score of
    // 13 and level 2.
    ASSERT_EQ(brightness(odd.color), 100 + deltaDeTono(score++ / 6));
    ASSERT_EQ(brightness(grid[0].color), 100);
    ASSERT_THAT(grid, testing::Each(testing::Field(&Widget::color, grid[0].color)));
    places.emplace(odd.x, odd.y);
    driver.tap(odd);
  });
  EXPECT_EQ(ManagerGameplay::manager->score[0], score);
  // As many places as tiles means that the odd one has been in each of them.
  EXPECT_EQ(places.size(), tiles(driver).size());
}

}  // namespace

void playVision(Driver& driver) {
  expectSoundPage(driver, "game");
  findOdd(driver, 29);
  driver.tap(tiles(driver).front());
  expectFirstScore(driver, 29);
  driver.wait(20);
  const std::vector<Widget> ladder = driver.all("txt_peldano");
  ASSERT_EQ(ladder.size(), 10);
  EXPECT_EQ(ladder.back().text, "Visión de búho");
  EXPECT_TRUE(driver.reachable(ladder.back())) << "the ladder has scrolled to it";
  EXPECT_TRUE(driver.shown("bt_compartir"));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "wl");
}
