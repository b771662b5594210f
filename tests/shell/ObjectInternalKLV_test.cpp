/*
 * Checks the data of the maker's own apps: their banners load, their store links differ, and the
 * catalogue entries made from them carry a banner and the right link. No screen is needed, so a
 * test device stands in for the whole driver.
 */
#include "shell/ObjectInternalKLV.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/EnlacesDeApps.h"
#include "support/TestDevice.h"

namespace {

using App = ObjectInternalKLV;

TEST(MakerApps, EveryBannerHasAPictureAndEveryAppItsOwnStorePage) {
  const TestDevice device;
  std::set<std::string> links;
  for (const App& app : {App::SONDARA(), App::BRASKO(), App::CORTEXIA(), App::LUMIRA(), App::GEOVANT(),
                         App::FORTUNEL(), App::VIZORA(), App::TORVEN()}) {
    SCOPED_TRACE(app.name[1]);
    EXPECT_FALSE(app.src_images.empty());
    for (const std::string& banner : app.src_images) EXPECT_TRUE(platform::loadSprite(banner)) << banner;
    // insert reports false for a link already in the set, so two apps sharing a store page fail
    // here.
    EXPECT_TRUE(links.insert(app.url_store[App::STORE_GLOGLEAPPS]).second);
  }
}

TEST(MakerApps, CatalogueEntriesShowABannerAndLeadToTheirApp) {
  const TestDevice device;
  const auto check = [](const BD_DATA& entry, const std::string& link) {
    EXPECT_EQ(entry.tipo_test, BD_DATA::TIPO_TEST::APPs);
    EXPECT_TRUE(platform::loadSprite(entry.urlResultado)) << entry.urlResultado;
    EXPECT_EQ(entry.urlTest, link);
  };
  check(*crearTest<Fortunel>(1), "market://details?id=com.example.kelvaro.fortunel");
  check(*crearTest<Cortexia>(1), "market://details?id=com.example.kelvaro.cortexia");
}

}  // namespace
