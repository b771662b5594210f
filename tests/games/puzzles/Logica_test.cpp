/*
 * Checks a puzzle in which the numbers 1 to 8 fill two rows of four and no consecutive numbers may
 * touch. place() taps tiles by their number and grid() reads the board back from positions on the
 * screen, so the tests see what a player sees.
 */
#include "games/puzzles/Logica.h"

#include <algorithm>

#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

void place(Driver& driver, const std::string& numbers) {
  for (const char number : numbers) {
    driver.tap(std::string(1, number));
    driver.wait(0.3);
  }
}

/// The numbers as they lie, cell by cell.
std::string grid(Driver& driver) {
  std::string numbers;
  for (const Widget& cell : driver.all("list_personajes_vacios")) {
    numbers += '.';
    // A tile belongs to a cell when their centres nearly coincide; a cell without one keeps its
    // dot.
    for (const Widget& tile : driver.all("list_personajes_opciones"))
      if ((tile.center() - cell.center()).length() < 1) numbers.back() = tile.text[0];
  }
  return numbers;
}

TEST(Logica, ThirtyTwoAnswersWin) {
  std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 7, 8};
  int answers = 0;
  do {
    answers += std::ranges::all_of(std::vector{0, 1, 2, 3, 4, 5, 6, 7},
                                   [&](int cell) { return numeroAislado(numbers, cell); });
  } while (std::ranges::next_permutation(numbers).found);
  EXPECT_EQ(answers, 32);
}

TEST(Logica, TheShuffleLeavesPlacedTilesAndGivesEachAHomeOfItsOwn) {
  Driver driver({}, {640, 360});
  startGame(driver, TestIds::TEST_LOGICA);
  const auto homes = [&] {
    std::vector<float> xs(8);
    // Indexed by number, so the x of tile 3 is in xs[2] whatever order the widgets come in.
    for (const Widget& tile : driver.all("list_personajes_opciones")) xs[tile.text[0] - '1'] = tile.x;
    return xs;
  };
  const std::vector<float> before = homes();
  place(driver, "81");
  driver.tap("bt_desorganizar");
  driver.wait(0.3);
  EXPECT_EQ(grid(driver), "81......");
  driver.tap("bt_bajar");
  driver.wait(0.3);
  EXPECT_NE(homes(), before);
  // The same eight x values in another order: no tile lost its place or shares one.
  EXPECT_THAT(homes(), testing::UnorderedElementsAreArray(before));
}

}  // namespace

void playLogica(Driver& driver) {
  expectSoundPage(driver, "empty");
  // The rows are 1625 and 4837, wrong only because the 2 lies directly above the 3.
  place(driver, "16254837");
  EXPECT_EQ(driver.device.sounds.back(), "sfx_got_powerup_01");
  EXPECT_FALSE(driver.shown("bt_continuar"));
  expectSoundPage(driver, "wrong");

  // The 5 ends one row and the 4 begins the next: they do not touch.
  place(driver, "1221");
  // The first two taps sent the 1 and the 2 home; the 2 then took the first gap and the 1 the
  // other, which swapped them.
  EXPECT_EQ(driver.device.sounds.back(), "sfx_comodin");
  place(driver, "8");
  EXPECT_EQ(grid(driver), "26154837");
  // Solved, the tiles take no taps, but the two buttons still move them.
  expectDecidedBoard(driver, "solved", {"4", "bt_desorganizar", "bt_bajar", "bt_desorganizar"});
  EXPECT_EQ(grid(driver), "........");
  driver.tap("bt_continuar");
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "RETO COMPLETADO!");
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "cm");
}
