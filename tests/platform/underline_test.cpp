/*
 * Checks that an underline is drawn beneath its own run of text and not beside it, at three
 * whole-pixel heights of the label.
 */
#include <gtest/gtest.h>

#include "support/Driver.h"

namespace {

TEST(Underline, ShowsUnderItsOwnRunWhereverItFallsBetweenPixels) {
  Driver driver;
  const auto label = driver
                         .mount(R"(Card { width: 600; height: 200
      Label { objectName: "label"; width: 600; height: 60; align: Text.AlignLeft } })")
                         .get<ui::Text>("label");
  // Hard spaces have no ink of their own.
  const std::string blank = "\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0";
  label.setText(blank + "<u>" + blank + "</u>" + blank);
  // Looks down rows 15 to 34 of one column. The columns probed, 18, 54 and 90, stand 36 pixels
  // apart, one for each run of eight spaces.
  const auto inked = [&](float x) {
    for (int y = 15; y < 35; ++y)
      if (driver.pixel({x, static_cast<float>(y)}) != Color::white()) return true;
    return false;
  };
  for (const float top : {0.F, 1.F, 2.F}) {
    label.setPosition({0, top});
    EXPECT_FALSE(inked(18)) << top;
    EXPECT_TRUE(inked(54)) << top;
    EXPECT_FALSE(inked(90)) << top;
  }
}

}  // namespace
