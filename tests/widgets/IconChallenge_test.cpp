/*
 * Checks that the icon takes its first picture from the user's best score, and that levels without
 * a picture show "00".
 */
#include "widgets/IconChallenge.h"

#include <gtest/gtest.h>

#include "services/ApiChallenges.h"
#include "support/Driver.h"

namespace {

TEST(LevelIcon, StartsOnTheUsersLevelAndFallsBackOnTheFirst) {
  Driver driver;
  const auto picture = driver.mount(R"(Item { Picture { objectName: "img" } })").get<ui::Image>("img");
  // The score must be set before the icon is built, because the constructor chooses the picture
  // from it.
  ApiChallenges::best_score_challenge = 1500;
  const IconChallenge icon(picture);
  EXPECT_EQ(picture.picture().name(), "03");
  for (const auto& [level, name] : {std::pair{44, "44"}, std::pair{999, "00"}, std::pair{-1, "00"}}) {
    icon.ChangeImage(level);
    EXPECT_EQ(picture.picture().name(), name) << level;
  }
}

}  // namespace
