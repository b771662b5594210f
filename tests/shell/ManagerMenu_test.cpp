/*
 * Checks the main menu as a returning user meets it: where its entries lead, how the Back key
 * behaves, the mascot's lines, the notice and the credits. Each test starts from a fixture that
 * has already loaded the menu, acts by visible label or widget name, and then reads the current
 * screen or the texts shown.
 */
#include "support/pages.h"
#include "support/shell.h"
#include "text/Glosario.h"

namespace {

struct Menu : testing::Test {
  // The driver is a member, so it is built before this body runs. The returning user is set up
  // next, before the menu loads.
  Menu() {
    beReturningUser();
    driver.screen(Datos_Globales::SCENE_MENU);
  }

  Driver driver;
};

TEST_F(Menu, EachEntryOpensItsScreenAndTheBackKeyReturns) {
  const std::pair<const char*, int> entries[] = {{"Jugar", Datos_Globales::SCENE_LEVELMAP},
                                                 {"Retos", Datos_Globales::SCENE_CHALLENGE},
                                                 {"Opciones", Datos_Globales::SCENE_SETTINGS},
                                                 {"Créditos", Datos_Globales::SCENE_CREDITS}};
  for (const auto& [label, screen] : entries) {
    driver.tap(label);
    EXPECT_EQ(driver.currentScreen(), screen) << label;
    driver.key("Back");
    // An assertion, since the next entry can only be tapped from the menu.
    ASSERT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU) << label;
  }
  // On the menu itself Back has nowhere to return to, and the screen must stay.
  driver.key("Back");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);
}

TEST_F(Menu, TheCustomTestsLeadBackToTheMenuNotTheCatalogue) {
  driver.tap("Personalizados");
  ASSERT_EQ(driver.currentScreen(), Datos_Globales::SCENE_PERSONALIZADOS);
  driver.wait(1);
  driver.tap("bt_regresar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);
}

TEST_F(Menu, TheMascotSaysOneOfItsLinesInAnyLanguageAndTheLongestFits) {
  for (const int language : Glosario::idiomas_disponible) {
    // The language is set directly, so the menu has to be loaded again to pick a line under it.
    Glosario::language = language;
    driver.screen(Datos_Globales::SCENE_MENU);
    EXPECT_THAT(Glosario::COMENTARIOS_RANDOM_SP, testing::Contains(driver.text("txt_comentario")));
  }
  // Length is counted in bytes, so an accented letter in UTF-8 counts as two. The line is written
  // into the node because the menu's own pick may be a shorter one.
  const std::string longest(std::ranges::max(Glosario::COMENTARIOS_RANDOM_SP, {}, &std::string_view::size));
  driver.get("txt_comentario").node.set("text", longest);
  expectSoundPage(driver, "menu");
}

TEST_F(Menu, TheNoticeOpensAndCloses) {
  driver.tap("bt_informacion");
  EXPECT_THAT(driver.text("txt_extra"), testing::StartsWith("Aviso Importante"));
  expectSoundPage(driver, "notice");
  driver.tap("Cerrar");
  EXPECT_FALSE(driver.shown("informacion_extra"));
}

TEST_F(Menu, TheCreditsNameTheWorksInUseAndOpenTheirFourLinks) {
  driver.tap("Créditos");
  expectSoundPage(driver, "credits");
  EXPECT_EQ(driver.text("txt_version"), "v5.0");
  EXPECT_EQ(driver.all("txt_licencia").size(), 6);
  // ElementsAre compares order as well, so the links below must stand in the order of these taps.
  for (const char* link : {"bt_logo_klv", "bt_logo_sd", "bt_logo_link1", "bt_logo_link2"}) driver.tap(link);
  EXPECT_THAT(driver.device.links,
              testing::ElementsAre("market://search?q=pub:Kelvaro", "https://sondara.example/",
                                   "https://social.example/kelvaro", "https://social.example/sondara"));
  driver.tap("bt_home");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);
}

}  // namespace
