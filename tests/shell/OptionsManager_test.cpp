/*
 * Checks that the settings screen applies a choice at once and stores it: sound across a restart,
 * language across a full round of steps.
 */
#include "shell/OptionsManager.h"

#include "support/pages.h"
#include "support/shell.h"
#include "text/Glosario.h"

namespace {

TEST(Options, SoundStaysOffInTheNextRunAndItsButtonSaysSo) {
  Driver driver;
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  EXPECT_EQ(driver.text("text_level"), "Nivel 0");
  expectSoundPage(driver, "options");
  driver.tap("Sonidos");
  driver.key("Back");
  // Neither the tap that turns sound off nor the Back key may be heard.
  EXPECT_THAT(driver.device.sounds, testing::IsEmpty());

  driver.restart();
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  EXPECT_EQ(driver.get("bt_sonido").picture, "graphics/ui/icons/sound_off");
  driver.tap("Sin Sonido");
  EXPECT_EQ(driver.get("bt_sonido").picture, "graphics/ui/icons/sound_on");
  // The tap that turns sound on is itself heard, exactly once.
  EXPECT_THAT(driver.device.sounds, testing::ElementsAre("sfx_boton"));
}

TEST(Options, TheLanguageStepGoesRoundStoresAndReloads) {
  Driver driver;
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  for (const auto& [language, title] :
       {std::pair{2, "Opções"}, std::pair{0, "Options"}, std::pair{1, "Opciones"}}) {
    // Called directly, not through a tap, so the frame that reloads the screen must be run by
    // hand.
    OptionsManager::OnClickLanguage();
    driver.wait(Driver::kFrame);
    EXPECT_EQ(platform::store().find<int>("language"), language);
    EXPECT_EQ(driver.text("txt_title"), title);
  }
}

}  // namespace
