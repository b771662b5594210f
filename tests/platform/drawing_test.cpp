/*
 * Mounts small scenes and checks what drawing them costs and leaves behind. One test counts
 * rasterised pictures around a reveal, the other moves and shrinks a scene and counts stale
 * pixels.
 */
#include <gtest/gtest.h>

#include "support/Driver.h"

namespace {

TEST(Pictures, AreRasterisedOnlyOnceTheyComeIntoView) {
  Driver driver({}, {600, 1040});
  // No other test draws this tint, which the cache would remember.
  const ui::Node list = driver.mount(R"(Scroll { width: 300; height: 300
    Item { implicitHeight: 400 }
    Picture { objectName: 'far'; source: 'graphics/ui/app_icon'; color: '#FEFDFC' } })");
  const int before = Driver::picturesRasterised();
  // The picture comes after 400 units of filler in a scroll 300 high, so this pixel shows the bare
  // ground.
  const Color ground = driver.pixel({150, 150});
  EXPECT_EQ(Driver::picturesRasterised(), before);

  list.get("far").reveal();
  EXPECT_NE(driver.pixel({150, 150}), ground);
  EXPECT_EQ(Driver::picturesRasterised(), before + 1);
}

TEST(Repainting, LeavesNoTrailBehindWhatMovesOrShrinks) {
  // A canvas whose units are not whole pixels.
  Driver driver({}, {412, 915});
  const ui::Node moving = driver.mount(R"(Item { x: 20; y: 20; width: 300; height: 100
    Card { width: 90.5; height: 90.5 }
    Picture { x: 130; width: 77.7; height: 77.7; source: 'graphics/ui/app_icon' }
    Label { x: 210; width: 90; text: 'jÁ'; color: 'white' } })");
  for (int step = 0; step < 40; ++step) {
    moving.setOffset(Vec2{3.37F, 2.13F} * static_cast<float>(step));
    // Full size up to step 30, then 1/23 less each step: step 39 gives 1 - 9/23, about 0.61.
    moving.setScale(step < 30 ? 1 : 1 - static_cast<float>(step - 30) / 23);
    driver.draw();
  }
  EXPECT_EQ(driver.stalePixels(), 0);
}

}  // namespace
