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

// While the intro plays, the loading screen's layout is made once off screen, so that Qt has done the work
// of a first showing before it: nothing of that may be seen, heard or started, nor change how it looks.
TEST_F(Launch, TheIntroReadiesTheLoadingScreenUnseenAndItLooksAsItDoesUnreadied) {
  std::vector<Vec2> grid;
  const WindowSize window = driver.windowSize();
  for (int y = 0; y < window.height; y += 3)
    for (int x = 0; x < window.width; x += 3) grid.push_back({static_cast<float>(x), static_cast<float>(y)});
  driver.screen(Datos_Globales::SCENE_LOADING);
  const auto unreadied = driver.pixels(grid);

  driver.launch();
  driver.device.sounds.clear();
  driver.awaitReadAhead();
  std::vector<std::string> intro;
  for (const Widget& widget : driver.dump()) intro.push_back(widget.name);
  EXPECT_FALSE(driver.readiedAhead());
  // The copy is made in one frame, and the typefaces of its texts are loaded in those after it.
  driver.wait(Driver::kFrame);
  EXPECT_FALSE(driver.readiedAhead());
  driver.wait(1.9 - Driver::kFrame);
  EXPECT_TRUE(driver.readiedAhead());
  std::vector<std::string> shown;
  for (const Widget& widget : driver.dump()) shown.push_back(widget.name);
  EXPECT_EQ(shown, intro);
  EXPECT_FALSE(Datos_Globales::juego_inicializado);
  EXPECT_THAT(driver.device.sounds, IsEmpty());

  driver.wait(0.2);
  ASSERT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LOADING);
  const auto readied = driver.pixels(grid);
  std::size_t differing = 0;
  for (std::size_t at = 0; at < grid.size(); ++at) differing += readied[at] != unreadied[at];
  EXPECT_EQ(differing, 0);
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

// The terms are shown in pieces, so that only those in view are drawn, and must look as the whole text does
// to the last pixel: the faint edges of the letters at the ends of a piece are lost only at some window
// sizes. Only the two ends are compared: how far a flick goes hangs on the real clock.
TEST_F(Launch, TheTermsLookTheSameInPiecesAsWholeAtBothEnds) {
  for (const WindowSize size : kWindowSizes) {
    driver.resize(size);
    passIntro();
    const Widget terms = driver.get("txt_agreement");
    std::vector<Vec2> grid;
    for (float y = terms.y; y < terms.y + terms.h; ++y)
      for (float x = terms.x; x < terms.x + terms.w; ++x) grid.push_back({x, y});
    const Vec2 third{0, terms.h / 3};
    const auto ends = [&] {
      std::vector<std::vector<Color>> seen{driver.pixels(grid)};
      for (int flick = 0; flick < 20; ++flick)
        driver.drag(terms.center() + third, terms.center() - third, 0.1);
      driver.wait(5);
      seen.push_back(driver.pixels(grid));
      return seen;
    };
    const auto inPieces = ends();
    terms.node.set("splits", false);
    // A new text is shown from its top.
    const auto label = terms.node.as<ui::Text>();
    const std::string markup = label.text();
    label.setText("");
    label.setText(markup);
    driver.wait(0.1);
    const auto whole = ends();
    for (std::size_t end = 0; end < whole.size(); ++end) {
      std::size_t differing = 0;
      for (std::size_t at = 0; at < grid.size(); ++at) differing += whole[end][at] != inPieces[end][at];
      EXPECT_EQ(differing, 0) << (end == 0 ? "top" : "bottom") << " at " << size.width << " x "
                              << size.height;
    }
    driver.restart();
  }
}

// A piece of the terms that has not been in view is only measured, and must take as much room as it does once
// it is laid out, or the text would jump as it scrolls. So must it after the window is turned.
TEST_F(Launch, APieceOfTheTermsTakesTheSameRoomBeforeAndAfterItIsLaidOut) {
  passIntro();
  for (const WindowSize size : {kWindowSizes[0], kWindowSizes[5]}) {
    driver.resize(size);
    driver.wait(0.1);
    const Widget terms = driver.get("txt_agreement");
    const auto before = driver.textPieces(terms);
    ASSERT_GT(before.size(), 2);
    EXPECT_TRUE(before.front().second);
    EXPECT_FALSE(before.back().second) << size.width;
    float length = 0;
    for (const auto& piece : before) length += piece.first;
    for (float offset = 0; offset < length; offset += terms.h / 2) driver.scrollText(terms, offset);
    const auto after = driver.textPieces(terms);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t piece = 0; piece < after.size(); ++piece) {
      EXPECT_TRUE(after[piece].second) << piece;
      EXPECT_EQ(after[piece].first, before[piece].first) << piece << " at " << size.width;
    }
    EXPECT_THAT(driver.checkLayout(), IsEmpty());
    driver.scrollText(terms, 0);
  }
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
