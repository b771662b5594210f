// Both tricks are followed as a person would: by what the pages say and what the board shows.
#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

using testing::ElementsAre;

namespace {

// Bounds the repeated plays, so that a variant that never turns up fails a check instead of
// looping forever.
constexpr int kMostPlays = 400;

std::string revealed(Driver& driver) { return driver.get("img_results").picture; }

/// Goes on to the end of a trick, and gives the text of each page.
std::vector<std::string> turnPages(Driver& driver, bool checkThem = false) {
  std::vector<std::string> pages;
  // The last tap leads to the page without a comment, which ends the loop; the limit of ten stops
  // a trick that never gets there.
  while (driver.shown("txt_comentario") && pages.size() < 10) {
    pages.push_back(driver.text("txt_comentario"));
    if (checkThem) expectSoundPage(driver, "page" + std::to_string(pages.size()));
    driver.tap("Continuar");
  }
  return pages;
}

// A number and its symbol are separate widgets that belong together when they share a parent node.
std::map<int, std::string> symbolsByNumber(Driver& driver) {
  const std::vector<Widget> symbols = driver.all("img_simbolo");
  std::map<int, std::string> board;
  for (const Widget& number : driver.all("txt_numero"))
    for (const Widget& symbol : symbols)
      if (symbol.node.parent() == number.node.parent()) board[std::stoi(number.text)] = symbol.picture;
  return board;
}

TEST(Telepatia, GuessesFromEveryTwoDigitNumber) {
  Driver driver({}, {640, 360});
  std::set<int> addends;
  // Plays until each of the three possible addends has turned up.
  for (int play = 0; addends.size() < 3 && play < kMostPlays; ++play) {
    startGame(driver, Datos_Globales::TEST_TELEPATIA);
    for (int page = 0; page < 2; ++page) driver.tap("Continuar");
    // The page names the addend as its second word.
    const int addend = std::stoi(split(driver.text("txt_comentario"), " ").at(1));
    addends.insert(addend);
    EXPECT_FALSE(driver.shown("casilla"));
    driver.tap("Continuar");
    const auto board = symbolsByNumber(driver);
    ASSERT_EQ(board.size(), 100);
    driver.tap("Continuar");
    // The symbol is looked up on this board, so turning the page must not change it.
    EXPECT_EQ(symbolsByNumber(driver), board);
    driver.tap("Continuar");

    const std::string symbol = revealed(driver);
    // A number less the sum of its digits is a multiple of 9, so all thoughts land on a few cells.
    // For 47 and an addend of 2 that is 47 - 11 + 2 = 38, and cell 38 must show the revealed
    // symbol.
    for (int thought = 10; thought <= 99; ++thought)
      EXPECT_EQ(board.at(thought - (thought / 10 + thought % 10) + addend), symbol) << thought;
    // The trick would give itself away if the symbol filled too much of the board.
    EXPECT_LT(std::ranges::count(board, symbol, [](auto& cell) { return cell.second; }), 30);
  }
  EXPECT_THAT(addends, ElementsAre(1, 2, 3));
}

TEST(Telepatia, TheBoardKeepsTheMarginOfThePages) {
  for (const WindowSize size : {WindowSize{640, 360}, WindowSize{915, 412}, WindowSize{1024, 768}}) {
    Driver driver({}, size);
    startGame(driver, Datos_Globales::TEST_TELEPATIA);
    const Widget next = driver.get("bt_continuar");
    // The space below the button sets the margin; the lowest cell of the board must leave as much,
    // give or take one unit.
    const float margin = static_cast<float>(size.height) - (next.y + next.h);
    for (int page = 0; page < 3; ++page) driver.tap("Continuar");
    driver.wait(0.5);
    float lowest = 0;
    for (const Widget& cell : driver.all("casilla")) lowest = std::max(lowest, cell.y + cell.h);
    EXPECT_GE(static_cast<float>(size.height) - lowest, margin - 1) << size.width << 'x' << size.height;
  }
}

/// A column and a row, or a step between cells.
using Spot = std::pair<int, int>;
struct Cell {
  std::string colour;
  std::string symbol;
};
using Grid = std::map<Spot, Cell>;

// High blue is tested first, then red splits it into purple and blue. Without it, high red is
// yellow or red depending on green, and everything else counts as green.
std::string nameOf(Color seen) {
  if (seen.b > 0.7F) return seen.r > seen.g ? "MORADO" : "AZUL";
  if (seen.r > 0.7F) return seen.g > 0.7F ? "AMARILLO" : "ROJO";
  return "VERDE";
}

Grid readGrid(Driver& driver) {
  const std::vector<Widget> symbols = driver.all("img_simbolo");
  const Vec2 origin = symbols.at(0).center();
  // The first two symbols must be neighbours, because their distance becomes the unit of the grid.
  // With a pitch of 40, a symbol 80 to the right of the first is in column 2.
  const float pitch = (symbols.at(1).center() - origin).length();
  Grid grid;
  for (const Widget& cell : symbols) {
    const Vec2 at = (cell.center() - origin) * (1 / pitch);
    // The colour is sampled near the cell's left edge rather than at its centre.
    grid[{std::lround(at.x), std::lround(at.y)}] = {nameOf(driver.pixel({cell.x + 4, cell.center().y})),
                                                    cell.picture};
  }
  return grid;
}

// Gives an empty text when the page names no colour, which follow takes as a single step.
std::string colourIn(const std::string& page) {
  std::smatch found;
  return std::regex_search(page, found, std::regex("cuadro ([A-Z]+)")) ? found[1].str() : "";
}

/// Every cell that a page can lead to: in any of its directions, one step or on to the colour that it names.
std::set<Spot> follow(const Grid& grid, const std::set<Spot>& spots, const std::string& page) {
  // A page that says "diagonal" allows all four diagonals, hence the repeated word.
  const std::pair<const char*, Spot> ways[] = {
      {"ARRIBA", {0, -1}},  {"ABAJO", {0, 1}},     {"DERECHA", {1, 0}},   {"IZQUIERDA", {-1, 0}},
      {"diagonal", {1, 1}}, {"diagonal", {1, -1}}, {"diagonal", {-1, 1}}, {"diagonal", {-1, -1}}};
  const std::string colour = colourIn(page);
  std::set<Spot> reached;
  for (const Spot& start : spots) {
    int choices = 0;
    for (const auto& [word, step] : ways) {
      if (page.find(word) == std::string::npos) continue;
      Spot at = start;
      // Takes at least one step. With a colour named it goes on until it meets that colour or
      // leaves the board, so a start that already has the colour does not count as arrived.
      do at = {at.first + step.first, at.second + step.second};
      while (grid.contains(at) && !colour.empty() && grid.at(at).colour != colour);
      if (!grid.contains(at)) continue;
      reached.insert(at);
      ++choices;
    }
    // A person could be standing on any of these cells, so each must have a way to go.
    EXPECT_GT(choices, 0) << "stuck at " << testing::PrintToString(start) << ": " << page;
  }
  return reached;
}

TEST(Telepatia2, GuessesFromEveryStartCell) {
  Driver driver({}, {640, 360});
  // Each turn of the board with each ending stops on a cell of its own.
  std::set<Spot> ends;
  // Repeats until all sixteen end cells have been seen, and stops at the first failed play to keep
  // its report short.
  for (int play = 0; ends.size() < 16 && play < kMostPlays && !HasFailure(); ++play) {
    startGame(driver, Datos_Globales::TEST_TELEPATIA2);
    const Grid grid = readGrid(driver);
    const std::vector<std::string> pages = turnPages(driver);

    std::set<Spot> spots;
    std::set<std::string> symbols;
    for (const auto& [spot, cell] : grid) {
      // The first page asks for any cell of one colour, so all eight of them are possible starts.
      if (cell.colour == colourIn(pages.front())) spots.insert(spot);
      symbols.insert(cell.symbol);
    }
    EXPECT_EQ(spots.size(), 8);
    EXPECT_EQ(symbols.size(), 16);
    // The first page only chooses the start and the last only asks to concentrate, so just the
    // pages between them move.
    for (int page = 1; page < count(pages) - 1; ++page) spots = follow(grid, spots, pages[page]);
    EXPECT_THAT(pages.back(), testing::StartsWith("Concéntrate"));
    // Wherever a person began and whichever way they chose, they must now be on the same cell.
    ASSERT_EQ(spots.size(), 1);
    EXPECT_EQ(grid.at(*spots.begin()).symbol, revealed(driver));
    ends.merge(spots);
  }
  EXPECT_EQ(ends.size(), 16);
}

}  // namespace

void playTelepatia(Driver& driver) {
  turnPages(driver, true);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "El símbolo que está en tu mente es...");
  // While the picture is still hidden at scale 0, the buttons that leave the page must be locked
  // too.
  const auto expectWayOut = [&](bool open) {
    for (const char* button : {"bt_menu", "bt_salir", "bt_reiniciar"})
      EXPECT_EQ(driver.get(button).enabled, open) << button;
    EXPECT_EQ(driver.get("img_resultados").node.scale(), open ? 1 : 0);
  };
  driver.wait(1.9);
  expectWayOut(false);
  // Cleared here so that only the sound of the reveal itself is compared.
  driver.device.sounds.clear();
  driver.wait(0.7);
  expectWayOut(true);
  EXPECT_THAT(driver.device.sounds, ElementsAre("sfx_comodin"));
}
