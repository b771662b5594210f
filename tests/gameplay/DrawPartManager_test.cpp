/*
 * Draws on the page of the drawing test with simulated mouse and fingers, and judges the outcome
 * by reading pixels back. Points are given as fractions of the page, and onPage turns them into
 * screen positions, so the same strokes work at any window size. The ink helpers sum up darkness
 * across a stroke, which measures its thickness. Later tests follow the drawing through
 * confirmation into the questions, and drawAndAnswer walks that whole path for callers in other
 * files.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/TestIds.h"
#include "playthrough/players.h"
#include "support/pages.h"

namespace {

/// A point of the page as it is shown now, given in fractions of its width and height.
Vec2 onPage(Driver& driver, Vec2 at) {
  // Looked up afresh on each call, because a resized window moves and scales the page.
  const Widget page = driver.get("sprite_to_change");
  return {page.x + page.w * at.x, page.y + page.h * at.y};
}

/// In a single move, as the fastest hand would.
void stroke(Driver& driver, Vec2 from, Vec2 to) { driver.drag(onPage(driver, from), onPage(driver, to), 0); }

/// Presses at the first point and passes through the others, each leg in as many pointer moves.
void trace(Driver& driver, const std::vector<Vec2>& through, int moves) {
  driver.press(onPage(driver, through.front()));
  // Each leg is cut into equal steps and ends exactly on its point: with 4 moves the pointer goes
  // to 1/4, 2/4, 3/4 and 4/4 of the way.
  for (std::size_t leg = 1; leg < through.size(); ++leg)
    for (int step = 1; step <= moves; ++step)
      driver.move(
          onPage(driver, through[leg - 1] + (through[leg] - through[leg - 1]) *
                                                (static_cast<float>(step) / static_cast<float>(moves))));
  driver.release(onPage(driver, through.back()));
}

void finish(Driver& driver) {
  driver.tap("bt_seguir");
  driver.tap("Si");
}

// Each test starts on the empty drawing page, past the introduction. The waits let the pages
// finish changing before anything is pressed.
struct DrawingStep : testing::Test {
  DrawingStep() {
    driver.open(TestIds::TEST_ARBOL);
    driver.wait(0.8);
    driver.tap("bt_continuar");
    driver.wait(0.55);
  }

  /// How many pixels' worth of ink a short vertical cut through a point of the page crosses.
  float ink(Vec2 at) {
    const Vec2 center = onPage(driver, at);
    float total = 0;
    for (int dy = -9; dy <= 9; ++dy) total += 1 - driver.pixel(center + Vec2{0, static_cast<float>(dy)}).g;
    return total;
  }

  /// The ink that the same cut crosses at each pixel along the middle three fifths of a straight stroke.
  std::vector<float> inkAlong(Vec2 from, Vec2 to) {
    const Vec2 start = onPage(driver, from);
    const Vec2 end = onPage(driver, to);
    // Rounding up on the left and down on the right keeps the cuts between 0.2 and 0.8 of the
    // stroke, away from its ends.
    const auto left = static_cast<int>(std::ceil(start.x + (end.x - start.x) * 0.2F));
    const auto right = static_cast<int>(start.x + (end.x - start.x) * 0.8F);
    std::vector<Vec2> cuts;
    for (int column = left; column <= right; ++column) {
      const auto x = static_cast<float>(column);
      // The height of the stroke's centre line at this column. The stroke must run from left to
      // right: a vertical one would divide by zero.
      const float y = start.y + (end.y - start.y) * (x - start.x) / (end.x - start.x);
      for (int dy = -9; dy <= 9; ++dy) cuts.push_back({x, y + static_cast<float>(dy)});
    }
    const std::vector<Color> colors = driver.pixels(cuts);
    // Must match the number of pixels in each cut above, -9 to 9, because pixel i is credited to
    // column i / 19.
    const std::size_t cut = 19;
    std::vector<float> ink(colors.size() / cut);
    for (std::size_t i = 0; i < colors.size(); ++i) ink[i / cut] += 1 - colors[i].g;
    return ink;
  }

  Driver driver;
};

TEST_F(DrawingStep, FollowsTheMouseAndTheFirstFingerWithoutGaps) {
  stroke(driver, {0.1F, 0.2F}, {0.9F, 0.2F});
  driver.touch(1, onPage(driver, {0.1F, 0.5F}));
  // The second finger comes down while the first is still drawing, so it has to be ignored until
  // it lifts.
  driver.touch(2, onPage(driver, {0.1F, 0.8F}));
  driver.slide(1, onPage(driver, {0.9F, 0.5F}));
  driver.slide(2, onPage(driver, {0.9F, 0.8F}));
  driver.lift(1);
  driver.lift(2);
  for (const float x : {0.15F, 0.5F, 0.85F}) {
    EXPECT_GT(ink({x, 0.2F}), 1.5) << x;
    EXPECT_GT(ink({x, 0.5F}), 1.5) << x;
    EXPECT_EQ(ink({x, 0.8F}), 0) << "a resting palm draws nothing";
  }
  EXPECT_EQ(ink({0.5F, 0.35F}), 0) << "one stroke does not run on into the next";

  driver.click(onPage(driver, {0.5F, 0.65F}));
  EXPECT_GT(ink({0.5F, 0.65F}), 0.5) << "a tap leaves a dot";
  EXPECT_LT(driver.get("draw_manager").node.get<ui::Drawing>("sprite_to_change").repainted(), 0.01);

  // The click and the start of the stroke fall on the same point in quick succession, and the
  // stroke must not be lost for that.
  driver.click(onPage(driver, {0.1F, 0.95F}));
  stroke(driver, {0.1F, 0.95F}, {0.9F, 0.95F});
  EXPECT_GT(ink({0.5F, 0.95F}), 1.5) << "a stroke that starts as a double click";
}

TEST_F(DrawingStep, TheBrushesDrawThinOrThickAndTheWhiteOneErases) {
  stroke(driver, {0.1F, 0.2F}, {0.9F, 0.2F});
  const float thin = ink({0.5F, 0.2F});
  driver.tap("bt_tamano");
  EXPECT_EQ(driver.get("bt_tamano").picture, "graphics/ui/draw/thick");
  driver.tap("bt_reset");
  EXPECT_EQ(ink({0.5F, 0.2F}), 0);

  stroke(driver, {0.1F, 0.5F}, {0.9F, 0.5F});
  // Three times the thin ink shows that the thick brush chosen before the reset is still in use.
  EXPECT_NEAR(ink({0.5F, 0.5F}), 3 * thin, 0.5) << "clearing keeps the brush";
  driver.tap("bt_color");
  EXPECT_EQ(driver.get("bt_color").picture, "graphics/ui/draw/white");
  // Crosses the black stroke at right angles and runs well beyond it, so the cut at the crossing
  // must be entirely white.
  stroke(driver, {0.5F, 0.3F}, {0.5F, 0.7F});
  EXPECT_EQ(ink({0.5F, 0.5F}), 0);

  // Both buttons switch between two states, so a second tap on each brings back the thin black
  // brush.
  driver.tap("bt_color");
  driver.tap("bt_tamano");
  stroke(driver, {0.1F, 0.8F}, {0.9F, 0.8F});
  EXPECT_NEAR(ink({0.5F, 0.8F}), thin, 0.3);
}

TEST_F(DrawingStep, AStrokeCarriesTheSameInkAllAlong) {
  const auto pad = driver.get("draw_manager").node.get<ui::Drawing>("sprite_to_change");
  struct Way {
    int moves;
    bool andBack;
  };
  // Moves far apart, as in a quick stroke, a few pixels apart, under a pixel apart, and there and back.
  const std::vector<Way> ways = {{30, false}, {180, false}, {600, false}, {60, true}};
  // Rows at 0.15, 0.35, 0.55 and 0.75 of the height. Each stroke drops by just 0.06, so they do
  // not touch.
  const auto row = [](std::size_t i) { return 0.15F + 0.2F * static_cast<float>(i); };
  for (const bool thick : {false, true}) {
    if (thick) driver.tap("bt_tamano");
    for (const bool white : {false, true}) {
      driver.tap("bt_reset");
      if (white) {
        // Bands of black under the strokes, each laid in one straight move, which has no joins.
        pad.setBrush(Color::black(), 16);
        for (std::size_t i = 0; i < ways.size(); ++i)
          stroke(driver, {0.05F, row(i)}, {0.95F, row(i) + 0.06F});
        // Comes after the bands, because white ink leaves no trace on white paper and the bands
        // needed the black brush set by hand.
        driver.tap("bt_color");
      }
      // The mean of the first way of moving. The later ways are compared with it, so the number of
      // pointer moves must not change the thickness.
      std::optional<float> first;
      for (std::size_t i = 0; i < ways.size(); ++i) {
        const Vec2 from{0.1F, row(i)};
        const Vec2 to{0.9F, row(i) + 0.06F};
        trace(driver, ways[i].andBack ? std::vector{from, to, from} : std::vector{from, to}, ways[i].moves);
        const std::vector<float> ink = inkAlong(from, to);
        const auto [least, most] = std::ranges::minmax(ink);
        const float mean = std::accumulate(ink.begin(), ink.end(), 0.0F) / static_cast<float>(ink.size());
        const std::string brush = std::string(thick ? "thick " : "thin ") + (white ? "white" : "black");
        // Joins between moves that overlapped or left gaps would show up as columns with more or
        // less ink than the rest.
        EXPECT_LT(most - least, 0.05) << brush << " in " << ways[i].moves << " moves";
        // For white, the ink missing from a full cut of 19 is what was erased: a mean of 13 means
        // 6 pixels.
        EXPECT_GT(white ? 19 - mean : mean, 1.5) << brush;
        EXPECT_NEAR(mean, first.value_or(mean), 0.05) << brush << " in " << ways[i].moves << " moves";
        first = first.value_or(mean);
      }
      // Returns to black, so that the next round starts with the same colour.
      if (white) driver.tap("bt_color");
    }
  }
}

TEST_F(DrawingStep, KeepsTheDrawingWhenTheDeviceTurns) {
  stroke(driver, {0.1F, 0.9F}, {0.4F, 0.9F});
  driver.resize({1024, 768});
  // Drawn after the first resize, so the loop checks strokes made at two different page sizes, and
  // both must keep their place on the page in landscape and in portrait.
  stroke(driver, {0.6F, 0.1F}, {0.9F, 0.1F});
  for (const WindowSize size : {WindowSize{640, 360}, WindowSize{360, 640}}) {
    driver.resize(size);
    EXPECT_GT(ink({0.25F, 0.9F}), 1);
    EXPECT_GT(ink({0.75F, 0.1F}), 1);
    EXPECT_EQ(ink({0.5F, 0.9F}), 0);
  }
}

TEST_F(DrawingStep, FinishesOnceAndOnlyWhenConfirmed) {
  stroke(driver, {0.1F, 0.5F}, {0.9F, 0.5F});
  driver.tap("bt_seguir");
  // Declining must leave the drawing as it was and open no question.
  driver.tap("No");
  EXPECT_GT(ink({0.5F, 0.5F}), 1);
  EXPECT_FALSE(driver.shown("txt_pregunta"));
  EXPECT_FALSE(driver.shown("bt_show_image")) << "there is no drawing to open yet";

  // A finger that was already on the button asks again when it lifts, under the open pop-up.
  driver.touch(1, driver.get("bt_seguir").center());
  driver.tap("bt_seguir");
  driver.lift(1);
  driver.tap("Si");
  driver.wait(1);
  // Still the first question: the doubled request must not have skipped one, and no second pop-up
  // may be left behind.
  EXPECT_EQ(driver.text("txt_paginacion"), "1/9");
  EXPECT_FALSE(driver.shown("popup_yes"));
  EXPECT_TRUE(driver.get("bt_show_image").enabled);
}

TEST_F(DrawingStep, AFinishedDrawingCanOnlyBeLookedAt) {
  stroke(driver, {0.1F, 0.5F}, {0.9F, 0.5F});
  finish(driver);
  // Answers the first question, so the drawing is opened from the second one.
  driver.tap("opciones");
  driver.tap("Ver imagen");
  for (const char* gone : {"bt_reset", "bt_color", "bt_tamano", "opciones"})
    EXPECT_FALSE(driver.shown(gone)) << gone;
  EXPECT_EQ(driver.get("bt_seguir").color, Color::rgb(0xEA6566));
  // A stroke on the finished drawing must leave no mark, while the earlier one remains.
  stroke(driver, {0.1F, 0.2F}, {0.9F, 0.2F});
  EXPECT_EQ(ink({0.5F, 0.2F}), 0);
  EXPECT_GT(ink({0.5F, 0.5F}), 1);

  driver.wait(0.55);
  // Here the button leads straight back to the question that was left, without asking for
  // confirmation, and the questions can go on.
  driver.tap("bt_seguir");
  EXPECT_EQ(driver.text("txt_paginacion"), "2/9");
  driver.tap("opciones");
  EXPECT_EQ(driver.text("txt_paginacion"), "3/9");
}

}  // namespace

void drawAndAnswer(Driver& driver) {
  // The first point is repeated at the end to close the triangle, so four points make three
  // strokes.
  const std::vector<Vec2> crown = {{0.5F, 0.1F}, {0.15F, 0.7F}, {0.85F, 0.7F}, {0.5F, 0.1F}};
  for (std::size_t i = 1; i < crown.size(); ++i) stroke(driver, crown[i - 1], crown[i]);
  driver.tap("bt_tamano");
  stroke(driver, {0.5F, 0.7F}, {0.5F, 0.9F});
  expectSoundPage(driver, "drawing");
  // Expects the drawing page on screen at the start. After this the drawing is fixed, and it is
  // opened once more from the questions before they are answered.
  finish(driver);
  driver.tap("bt_show_image");
  expectSoundPage(driver, "finished");
  driver.tap("bt_seguir");
  answerQuestions(driver);
}
