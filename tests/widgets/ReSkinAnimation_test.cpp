/*
 * Checks that applying a skin moves pictures to the named character's folder while keeping their
 * file names.
 */
#include "widgets/ReSkinAnimation.h"

#include <gtest/gtest.h>

#include "support/Driver.h"

namespace {

TEST(ReSkinAnimation, SwapsOnlyShownPicturesThatHaveANamesakeInTheSheet) {
  Driver driver;
  const ui::Node page = driver.mount(R"(Item { Control {
    objectName: "skin"; kind: "skin"; property string spriteSheetName: "cowboy_blue"
    Item { Picture { objectName: "piece"; source: "Characters/cowboy_red/walk2" } }
    Picture { objectName: "piece"; source: "Characters/referee/signal" }
    Picture { objectName: "piece"; source: "Characters/cowboy_red/hit"; visible: false }
  } })");
  // The first piece changes although it sits one level deeper. The referee's "signal" has no
  // counterpart in the blue sheet, and the third piece is hidden, so both keep their pictures.
  page.get<ReSkinAnimation>("skin").Aplicar();
  const auto pieces = page.all<ui::Image>("piece");
  EXPECT_EQ(pieces[0].picture().path, "Characters/cowboy_blue/walk2");
  EXPECT_EQ(pieces[1].picture().path, "Characters/referee/signal");
  EXPECT_EQ(pieces[2].picture().path, "Characters/cowboy_red/hit");
}

}  // namespace
