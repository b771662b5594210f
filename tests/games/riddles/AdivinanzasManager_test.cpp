/*
 * Plays the riddle game through its level map and its board of letter tiles. answerShown() looks
 * the answer up by the riddle on screen, spell() taps tiles from home into the answer, and
 * written() reads the placed ones back. On these the tests build full runs over all ninety
 * riddles, wrong answers, early exits, and progress that is stored, reloaded or repaired. Waits
 * matter throughout, since tiles travel and a solved board moves on by itself.
 */
#include "games/riddles/AdivinanzasManager.h"

#include <set>

#include "engine/Datos_Globales.h"

#include "platform/store.h"
#include "playthrough/players.h"
#include "services/Publicidad.h"
#include "support/pages.h"
#include "text/Glosario.h"

namespace {

using testing::IsEmpty;

std::string answerShown(Driver& driver) {
  // The order of the riddles is shuffled, so the answer is found by its text and not by the level
  // number. An unknown riddle gives an empty string.
  const auto word = std::ranges::find(Adivinanzas::array_SP, driver.text("txt_pregunta"), &Word::descr);
  return utf8::upper(word == Adivinanzas::array_SP.end() ? "" : word->txts);
}

/// The tiles in the answer, in reading order, or those at home.
std::vector<Widget> tiles(Driver& driver, bool placed) {
  std::vector<Widget> found = driver.all("button");
  const ui::Node home = driver.get("teclas_opciones").node;
  // A tile at home has the home node as its grandparent. Comparing that with placed drops the home
  // tiles when placed ones are wanted, and the others otherwise.
  std::erase_if(found, [&](const Widget& tile) { return (tile.node.parent().parent() == home) == placed; });
  // Rounding y keeps tiles of one row together despite tiny differences, so x decides within a
  // row.
  std::ranges::sort(found, {}, [](const Widget& tile) { return std::pair(std::lround(tile.y), tile.x); });
  return found;
}

// Taken by character and not by byte, because a letter such as Ñ fills two bytes in UTF-8.
std::string letterOf(const Widget& tile) { return utf8::substr(tile.text, 0, 1); }

std::string written(Driver& driver) {
  std::string letters;
  for (const Widget& tile : tiles(driver, true)) letters += letterOf(tile);
  return letters;
}

void spell(Driver& driver, const std::string& text) {
  const std::vector<std::string> letters = utf8::characters(replaceAll(text, " ", ""));
  std::vector<Widget> home = tiles(driver, false);
  for (const std::string& letter : letters) {
    const auto tile = std::ranges::find(home, letter, letterOf);
    // A failed ASSERT leaves only this helper, so the calling test goes on with a partly spelled
    // answer.
    ASSERT_NE(tile, home.end()) << "no tile for the " << letter << " of " << text;
    driver.tap(*tile);
    // A used tile leaves the list, so a repeated letter needs a tile of its own: AL PALMA takes
    // three different A tiles.
    home.erase(tile);
    driver.wait(0.26);
  }
}

// Positions count from 0 while the board shows levels from 1: buttonLevel_1 opens level 2.
void openLevel(Driver& driver, int position) {
  driver.open(TestIds::TEST_ADIVINANZAS);
  driver.tap("buttonLevel_" + std::to_string(position));
}

/// Nine tiles of full size do not fit across an upright phone, so in a longer word the placed ones are
/// narrower there. Nothing else may be amiss.
void expectSoundBoard(Driver& driver, const std::string& answer) {
  const auto longest = std::ranges::max(split(answer, " "), {}, utf8::length);
  for (const WindowSize size : {WindowSize{640, 360}, WindowSize{360, 640}}) {
    driver.resize(size);
    EXPECT_EQ(written(driver), replaceAll(answer, " ", ""));
    std::vector<std::string> faults = driver.checkLayout();
    if (size.width < size.height && utf8::length(longest) > 8) {
      const auto narrow = std::erase_if(faults, [](const std::string& fault) {
        return testing::Value(fault, testing::MatchesRegex("button: control too small: (48|[56][0-9]) x 84"));
      });
      // Each placed tile must account for one narrow fault, so a mixture of full and narrow tiles
      // fails too.
      EXPECT_EQ(narrow, tiles(driver, true).size()) << answer;
    }
    EXPECT_THAT(faults, IsEmpty()) << answer << " at " << size.width;
  }
}

TEST(Adivinanzas, EveryRiddleIsSolvedFromItsOwnTiles) {
  Driver driver;
  openLevel(driver, 0);
  Publicidad::LIMIT_TIME = 1e6;
  for (int level = 1; level <= 90; ++level) {
    ASSERT_EQ(driver.text("txt_nivel"), std::to_string(level));
    ASSERT_EQ(tiles(driver, false).size(), 16U);
    const std::string answer = answerShown(driver);
    spell(driver, answer);
    expectSoundBoard(driver, answer);
    // Long enough for the solved board to give way to the next riddle, whose number the next round
    // checks.
    driver.wait(0.8);
  }
  EXPECT_EQ(driver.text("text_completadas"), "Adivinanzas completadas: 90/90");
  driver.tap("buttonLevel_89");
  EXPECT_EQ(tiles(driver, false).size(), 16U) << "the last board was left wiped";
}

TEST(Adivinanzas, AWrongAnswerStaysUntilItIsPutRight) {
  Driver driver;
  openLevel(driver, 0);
  spell(driver, "AL PALMA");
  EXPECT_EQ(driver.device.sounds.back(), "sfx_got_powerup_01");
  driver.key("Back");
  driver.wait(2);
  driver.tap("buttonLevel_0");
  ASSERT_EQ(written(driver), "ALPALMA");

  // Tapping the front tile twice takes out the A and then the L. Their places stay open at the
  // start, so LA fills them and gives LAPALMA; if the rest moved up, it would end in LA.
  for (int i = 0; i < 2; ++i) {
    driver.tap(tiles(driver, true).front());
    driver.wait(0.3);
  }
  spell(driver, "LA");
  EXPECT_EQ(driver.device.sounds.back(), "sfx_coin");
  EXPECT_THAT(tiles(driver, false), IsEmpty());
  driver.click(tiles(driver, true).front().center());
  // On a solved board the click must not send a tile home.
  EXPECT_EQ(written(driver), "LAPALMA");
}

TEST(Adivinanzas, LeavingASolvedBoardAtOnceWipesAndSkipsNothing) {
  const std::pair<std::vector<std::string>, const char*> ways[] = {
      {{"bt_siguiente"}, "3"}, {{"bt_anterior"}, "1"}, {{"bt_regresar", "buttonLevel_1"}, "2"}};
  for (const auto& [taps, level] : ways) {
    Driver driver;
    openLevel(driver, 1);
    spell(driver, "ICEBERG");
    for (const std::string& button : taps) driver.tap(button);
    // Outlasts the automatic step to the next riddle. If that step still ran after the player had
    // left, level 3 would become 4, or a fresh board would lose its tiles.
    driver.wait(2);
    EXPECT_EQ(driver.text("txt_nivel"), level);
    EXPECT_EQ(tiles(driver, false).size(), 16U);
  }
}

TEST(Adivinanzas, ANewRiddleStopsTheTilesOnTheirWay) {
  Driver driver;
  openLevel(driver, 0);
  driver.tap(tiles(driver, false).front());
  driver.tap("bt_siguiente");
  driver.wait(0.1);
  EXPECT_EQ(written(driver), "");
  for (const Widget& tile : tiles(driver, false)) EXPECT_EQ(tile.node.offset(), Vec2{});
}

TEST(Adivinanzas, ProgressOutlivesTheRunAndIsRewardedOnce) {
  Driver driver;
  openLevel(driver, 40);
  const std::string answer = answerShown(driver);
  spell(driver, answer);

  driver.restart();
  driver.open(TestIds::TEST_ADIVINANZAS);
  EXPECT_EQ(driver.text("text_completadas"), "Adivinanzas completadas: 1/90");
  EXPECT_EQ(driver.get("buttonLevel_40").color.toHtml(), "#73BC2C");
  EXPECT_EQ(driver.get("buttonLevel_0").color.toHtml(), "#6A3EC5");
  driver.tap("buttonLevel_40");
  ASSERT_EQ(answerShown(driver), answer);
  spell(driver, answer);
  // A first solution plays sfx_coin; this other sound shows that the riddle was known to be solved
  // already.
  EXPECT_EQ(driver.device.sounds.back(), "sfx_comodin");
}

TEST(Adivinanzas, DamagedProgressIsRepairedAndStored) {
  Driver driver;
  platform::store().set("levels_flow1", std::vector{1, 500, 1});
  platform::store().set("levels_acomplish1", std::vector{true, true, false, false, true});
  driver.open(TestIds::TEST_ADIVINANZAS);
  // The three stored flags survive although the order beside them held a number outside the table
  // and a repeat.
  EXPECT_EQ(driver.text("text_completadas"), "Adivinanzas completadas: 3/90");
  const auto order = platform::store().get<std::vector<int>>("levels_flow1");
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), 90U);
  EXPECT_EQ(std::ranges::max(order), 89);
  driver.tap("buttonLevel_0");
  // The valid first entry, riddle 1, keeps its place, so the first level is ICEBERG and not LA
  // PALMA.
  EXPECT_EQ(answerShown(driver), "ICEBERG");
}

TEST(Adivinanzas, ALanguageWithoutRiddlesReturnsToTheCatalogue) {
  Driver driver;
  Datos_Globales::Init(true, true);
  Glosario::language = 0;
  driver.screen(Datos_Globales::SCENE_ADIVINANZAS);
  driver.wait(0.1);
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
}

}  // namespace

void playAdivinanzas(Driver& driver) {
  const auto grid = LevelmapAdivinanzasManager::GetColumnAndRow(driver.get("content").node);
  EXPECT_EQ(std::pair(grid.column, grid.row), std::pair(18, 5));
  driver.tap("buttonLevel_0");
  // There is nothing before the first riddle, so the board stays on LA PALMA, as the spelling
  // below relies on.
  driver.tap("bt_anterior");
  spell(driver, "LA PAL");
  expectSoundPage(driver, "riddle");
  spell(driver, "MA");
  expectSoundPage(driver, "solved");
  driver.wait(1);
  EXPECT_EQ(answerShown(driver), "ICEBERG");
  // From position 1 this reaches position 4, the last of the five that are not shuffled, so the
  // page is the same in each run.
  for (int i = 0; i < 3; ++i) driver.tap("bt_siguiente");
  expectSoundPage(driver, "longest");

  driver.key("Back");
  expectSoundPage(driver, "map");
  const bool favourite = Datos_Globales::esFavorito(TestIds::TEST_ADIVINANZAS);
  driver.tap("bt_favoritos");
  EXPECT_NE(Datos_Globales::esFavorito(TestIds::TEST_ADIVINANZAS), favourite);
  driver.tap("bt_regresar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
}
