/*
 * Checks the house ad shown between tests: when it comes, how long it holds the user, and which
 * apps it offers. Time is moved on the device's virtual clock, so minutes pass at once.
 */
#include "shell/SponsorManager.h"

#include <set>

#include "services/Publicidad.h"
#include "support/pages.h"
#include "support/shell.h"
#include "text/Glosario.h"

namespace {

TEST(HouseAd, ComesAfterTheIntervalAndHoldsTheUserFiveSeconds) {
  Driver driver;
  beReturningUser();
  launchToMenu(driver);
  // Opens a test, lets the given time pass in it, leaves with Back and returns the screen reached.
  const auto leaveATestAfter = [&](double seconds) {
    driver.open(Datos_Globales::TEST_ANIMAL);
    driver.device.advance(seconds);
    driver.key("Back");
    return driver.currentScreen();
  };
  // Time adds up over tests: 350 seconds bring no ad, 10 more do.
  EXPECT_EQ(leaveATestAfter(350), Datos_Globales::SCENE_LEVELMAP);
  ASSERT_EQ(leaveATestAfter(10), Datos_Globales::SCENE_SPONSOR);

  const std::string title = driver.text("txt_title_app");
  // The app's name is the part of the title before the colon; in lower case it must occur in the
  // picture path and end the store link.
  const std::string app = utf8::lower(title.substr(0, title.find(':')));
  EXPECT_THAT(driver.get("game_icon").picture, testing::HasSubstr(app));
  driver.tap("bt_link_area");
  EXPECT_THAT(driver.device.links, testing::ElementsAre("market://details?id=com.example.kelvaro." + app));
  driver.key("Back");
  // The tap and the Back key took a frame each; 294 more make 296, about 4.93 seconds. The six
  // frames of the next wait pass the five seconds.
  driver.wait(4.9);
  EXPECT_FALSE(driver.shown("bt_continue"));
  driver.wait(0.1);
  expectSoundPage(driver, "ad");
  driver.tap("Continuar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
  // The ad starts the interval anew, so another 10 seconds bring none.
  EXPECT_EQ(leaveATestAfter(10), Datos_Globales::SCENE_LEVELMAP);
}

TEST(HouseAd, EveryOfferedBannerComesUpAndFits) {
  Driver driver;
  std::set<std::string> banners;
  for (int visit = 0; visit < 60; ++visit) {
    driver.screen(Datos_Globales::SCENE_SPONSOR);
    const Widget banner = driver.get("game_icon");
    // The layout is checked only the first time a banner turns up, under its running number.
    if (banners.insert(banner.picture).second) expectSoundPage(driver, std::to_string(banners.size()));
  }
  EXPECT_EQ(banners.size(), 7);
}

TEST(HouseAd, OffersOnlyAppsThatHaveTextsInTheLanguage) {
  const Driver driver;
  for (const auto& [language, offers] :
       {std::pair{0, 7}, std::pair{1, 6}, std::pair{2, 5}, std::pair{3, 0}}) {
    Glosario::language = language;
    const auto apps = SponsorManager::SacarInternasDeseadas();
    EXPECT_EQ(apps.size(), offers);
    for (const ObjectInternalKLV* app : apps) EXPECT_NE(app->description.at(language), "") << app->name[1];
  }
}

}  // namespace
