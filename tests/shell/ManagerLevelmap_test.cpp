/*
 * Drives the test catalogue through the real screens and checks which icons each tab shows, in
 * both views and after a restart. Icons are read back as test numbers and compared with the lists
 * in Datos_Globales. Favourites and language go straight into the store, which must happen before
 * the screen that reads them is loaded.
 */
#include "engine/Datos_Globales.h"
#include "platform/store.h"
#include "support/pages.h"

using testing::ElementsAre;

namespace {

// Takes the number after the last slash of each icon's picture path, so a path ending in "/24"
// gives 24.
std::vector<int> testsShown(Driver& driver) {
  std::vector<int> tests;
  for (const Widget& icon : driver.all("test_image"))
    tests.push_back(std::stoi(icon.picture.substr(icon.picture.rfind('/') + 1)));
  return tests;
}

TEST(Catalogue, EachTabListsItsTestsOnTheSameButtonsInBothViews) {
  Driver driver;
  driver.screen(Datos_Globales::SCENE_LEVELMAP);
  const ui::Node first = driver.get("button").node;
  for (const char* view : {"compact", "large"}) {
    for (auto [tab, tests] : {std::pair{"bt_favoritos", Datos_Globales::list_favoritos_test},
                              {"bt_todos", Datos_Globales::list_all_test},
                              {"bt_mentales", Datos_Globales::list_mental_test},
                              {"bt_personalidad", Datos_Globales::list_personalizado_test},
                              {"bt_variados", Datos_Globales::list_variados_test}}) {
      driver.tap(tab);
      // The lists may hold numbers that buscar does not find; the screen leaves those out, so the
      // expected list must too.
      std::erase_if(tests, [](int test) { return !Datos_Globales::buscar(test); });
      EXPECT_EQ(testsShown(driver), tests) << tab;
      EXPECT_EQ(driver.shown("bt_close"), tab == std::string("bt_favoritos") && !tests.empty()) << tab;
      expectSoundPage(driver, std::string(tab) + '-' + view);
    }
    // The node taken before the first tap must still be the first button, so tabs refill buttons
    // instead of making new ones.
    EXPECT_EQ(driver.get("button").node, first);
    EXPECT_EQ(driver.shown("image_title"), view == std::string("large"));
    driver.tap("bt_modo_vision");
  }

  // The last tab tapped was bt_variados, and coming back from a test must return to it.
  driver.tap("button");
  driver.key("Back");
  EXPECT_EQ(driver.text("txt_title"), "Variados");
}

TEST(Catalogue, RemovesTheFavouriteShownEvenBehindOneThatIsNot) {
  Driver driver;
  platform::store().set("list_favoritos_test2", std::vector{65, 68, 24, 68, 13});
  driver.screen(Datos_Globales::SCENE_LEVELMAP);
  driver.tap("bt_favoritos");
  // 65 is not shown and 68 shows once, so the icons are 68, 24, 13 and position 1 is 24. Used on
  // the stored list, the same position would hit 68.
  driver.tap(driver.all("bt_close").at(1));
  driver.restart();
  driver.screen(Datos_Globales::SCENE_LEVELMAP);
  driver.tap("bt_favoritos");
  EXPECT_THAT(testsShown(driver), ElementsAre(68, 13));
}

TEST(Catalogue, IsEmptyInEnglishAndSoIsTheWayToATest) {
  Driver driver;
  platform::store().set("language", 0);
  driver.screen(Datos_Globales::SCENE_GAMEPLAY);
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
  EXPECT_EQ(driver.text("txt_descripcion_categoria"), "Games");
  EXPECT_THAT(testsShown(driver), testing::IsEmpty());
}

}  // namespace
