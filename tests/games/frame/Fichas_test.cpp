/*
 * Tests tiles that slide between their homes and a row of slots, on a small board with three tiles
 * and two slots. The tests call Fichas directly and read the choice at once from escogidas(),
 * while restsOn() checks where the tiles lie after time has passed.
 */
#include "games/frame/Fichas.h"

#include "support/pages.h"

namespace {

using testing::ElementsAre;

struct FichasTest : testing::Test {
  Driver driver;
  // The slots are wider in landscape, so turning the window moves their centres and a tile that
  // kept its old place would be noticed.
  ui::Node board = driver.mount(R"(Item {
      anchors.fill: parent
      Row { Repeater { model: 2; Item { objectName: "slot"; width: Theme.landscape ? 200 : 80; height: 80 } } }
      Row { y: parent.height - 100
            Repeater { model: 3
                       Item { objectName: "home"; width: 100; height: 100
                              Button { objectName: "tile"; anchors.fill: parent } } } } })");
  std::vector<ui::Button> tiles = board.all<ui::Button>("tile");
  std::vector<ui::Node> slots = board.all("slot");
  std::vector<ui::Node> homes = board.all("home");
  Fichas fichas{board, tiles, slots};

  [[nodiscard]] bool restsOn(int tile, const ui::Node& place) const {
    return (tiles[tile].centerIn(board) - place.centerIn(board)).length() < 0.01F && tiles[tile].scale() == 1;
  }
};

TEST_F(FichasTest, FillTheFirstFreeSlotAndStayThereWhenTurned) {
  // Tiles 2 and 0 fill both slots and 1 finds none free. Tapping 2 again frees the first slot,
  // which 1 then takes.
  for (const int tile : {2, 0, 1}) fichas.Pulsar(tile);
  EXPECT_THAT(fichas.escogidas(), ElementsAre(2, 0));
  for (const int tile : {2, 1}) fichas.Pulsar(tile);
  EXPECT_THAT(fichas.escogidas(), ElementsAre(1, 0));

  driver.wait(0.1);
  driver.resize({640, 360});
  driver.wait(0.2);
  EXPECT_TRUE(restsOn(1, slots[0]) && restsOn(0, slots[1]) && restsOn(2, homes[2]));
}

TEST_F(FichasTest, TapsInOneFrameNeverTakeTwoSlots) {
  // The first tap takes a slot, the second gives it back and the third is ignored while the tile
  // goes home.
  for (int taps = 0; taps < 3; ++taps) fichas.Pulsar(0);
  EXPECT_THAT(fichas.escogidas(), ElementsAre(Fichas::VACIA, Fichas::VACIA));
  driver.wait(0.3);
  EXPECT_TRUE(restsOn(0, homes[0]));
}

TEST_F(FichasTest, AResetStopsEveryMove) {
  fichas.Colocar({1, 2}, 0.5);
  driver.wait(0.1);
  fichas.Reiniciar();
  driver.wait(0.1);
  EXPECT_FALSE(fichas.colocada(1));
  EXPECT_TRUE(restsOn(1, homes[1]) && restsOn(2, homes[2]));
}

}  // namespace
