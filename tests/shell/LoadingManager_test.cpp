// The road from the launch to the menu.
#include "platform/device.h"
#include "services/APIs.h"
#include "services/Publicidad.h"
#include "support/pages.h"
#include "support/shell.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordedVideos final : platform::VideoAds {
  explicit RecordedVideos(std::vector<std::string>& record) : calls(record) {}
  void setMetadata(const std::string& group, const platform::AdValues& values) override {
    calls.push_back(group + " " + values.at("consent"));
  }
  void initialize(const std::string& /*gameId*/) override { calls.emplace_back("start"); }
  [[nodiscard]] bool ready() const override { return false; }
  void show(const std::string& /*placement*/, std::function<void(Result)> /*done*/) override {}

  std::vector<std::string>& calls;
};

struct Launch : testing::Test {
  /// A new run, as far as the loading screen.
  void passIntro() {
    driver.launch();
    videoCalls.clear();
    platform::device().videoAds = std::make_unique<RecordedVideos>(videoCalls);
    driver.wait(2);
    ASSERT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LOADING);
  }

  std::vector<std::string> videoCalls;
  Driver driver;
};

TEST_F(Launch, TheIntroEmptiesItsBarInSilenceBeforeTheStartUp) {
  driver.launch();
  EXPECT_EQ(driver.get("kelvaro_slider").value, 1);
  expectSoundPage(driver, "intro");
  driver.key("Back");
  driver.wait(1.9);
  EXPECT_LT(driver.get("kelvaro_slider").value, 0.1);
  EXPECT_FALSE(Datos_Globales::juego_inicializado);
  EXPECT_THAT(driver.device.sounds, IsEmpty());
}

TEST_F(Launch, ANewUserAnswersOnceAndIsNeverAskedAgain) {
  passIntro();
  expectSoundPage(driver, "terms");
  EXPECT_FALSE(driver.shown("KelvaroIntro"));
  driver.tap("bt_privacy_url");
  EXPECT_THAT(driver.device.links, ElementsAre("https://kelvaro.example/condiciones_de_uso.html"));

  driver.tap("Yo Acepto");
  driver.wait(5.9);
  EXPECT_EQ(driver.text("txt_loading"), "CARGANDO...");
  expectSoundPage(driver, "loading");
  driver.wait(0.2);
  ASSERT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);

  // Leaving now keeps the acceptance, and the age question is still to be answered.
  launchToMenu(driver);
  EXPECT_THROW(driver.tap("Jugar"), DriverError);
  EXPECT_FALSE(Publicidad::Admob_interstitial);
  chooseBirthday(driver, {1990, 5, 17});
  driver.tap("Continuar");
  EXPECT_TRUE(Publicidad::Admob_interstitial);

  launchToMenu(driver);
  EXPECT_TRUE(Publicidad::Admob_interstitial);
  driver.tap("Jugar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
}

TEST_F(Launch, ConsentIsToldOnlyOnceGivenAndBeforeAdvertisingStarts) {
  passIntro();
  driver.wait(10);
  EXPECT_THAT(videoCalls, IsEmpty());
  EXPECT_FALSE(APIs::Authenticated());

  passIntro();
  driver.tap("bt_ok");
  driver.wait(6);
  EXPECT_THAT(videoCalls, ElementsAre("gdpr true", "privacy true", "start"));

  passIntro();
  driver.wait(6);
  EXPECT_THAT(videoCalls, ElementsAre("gdpr true", "privacy true", "start"));
}

TEST_F(Launch, EachServiceStartsAtItsMarkEvenIfOneFrameSkipsThemAll) {
  beReturningUser();
  passIntro();
  while (driver.currentScreen() == Datos_Globales::SCENE_LOADING) {
    const float bar = driver.get("bar").value;
    ASSERT_EQ(APIs::Authenticated(), bar >= 0.2F) << bar;
    ASSERT_EQ(Publicidad::arrayAds.empty(), bar < 0.75F) << bar;
    driver.wait(0.1);
  }

  passIntro();
  driver.device.advance(60);
  driver.wait(Driver::kFrame);
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);
  EXPECT_TRUE(APIs::Authenticated());
  EXPECT_THAT(videoCalls, testing::Contains("start").Times(1));
}

}  // namespace
