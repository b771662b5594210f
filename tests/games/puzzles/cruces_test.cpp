/*
 * Plays two river crossings, one with a fox, a hen and maize, the other with missionaries and
 * cannibals. A trip is a list of passengers: sail() boards them from the bank where the boat lies
 * and crosses, unload() puts them ashore, and ferry() repeats both. Pieces are known by the end of
 * their picture path and by their half of the window, so a changed picture also shows who was
 * eaten or lost.
 */
#include <algorithm>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole name is kept.
std::string figure(const Widget& widget) { return widget.picture.substr(widget.picture.rfind('/') + 1); }

bool onTheRight(Driver& driver, const Widget& widget) {
  return widget.center().x > static_cast<float>(driver.windowSize().width) / 2;
}

Names bank(Driver& driver, bool right) {
  Names figures;
  for (const Widget& piece : driver.all("list_objetos"))
    if (onTheRight(driver, piece) == right) figures.push_back(figure(piece));
  std::ranges::sort(figures);
  return figures;
}

void tapPiece(Driver& driver, const std::string& name, bool right) {
  for (const Widget& piece : driver.all("list_objetos"))
    if (figure(piece) == name && onTheRight(driver, piece) == right) return driver.tap(piece);
  throw DriverError("no " + name + " on that bank");
}

// The default wait lets the boat land; a shorter one leaves it in midstream. The bank is looked up
// afresh for each passenger, so the same call serves both directions. An empty list taps only the
// boat.
void sail(Driver& driver, const Names& passengers, double seconds = 1.1) {
  for (const std::string& name : passengers)
    tapPiece(driver, name, onTheRight(driver, driver.get("bt_bote")));
  driver.tap("bt_bote");
  driver.wait(seconds);
}

void unload(Driver& driver) {
  for (const Widget& seat : driver.all("bt_bote_objeto"))
    if (figure(seat) != "empty_seat") driver.tap(seat);
}

void ferry(Driver& driver, const std::vector<Names>& trips) {
  for (const Names& passengers : trips) {
    sail(driver, passengers);
    unload(driver);
  }
}

void readHelp(Driver& driver) {
  for (const std::string page : {"1", "2", "3", "4"}) {
    EXPECT_THAT(driver.text("txt_pregunta"), testing::StartsWith(page + "- "));
    expectSoundPage(driver, "help" + page);
    driver.tap("Siguiente");
  }
  // There is no fifth page, so the last tap is refused, and going back leads from page 4 to page
  // 3.
  EXPECT_EQ(driver.device.sounds.back(), Sonidos::FAIL);
  driver.tap("Regresar");
  EXPECT_THAT(driver.text("txt_pregunta"), testing::StartsWith("3- "));
}

void expectEnd(Driver& driver, const std::string& message, const std::string& title,
               const std::string& code) {
  EXPECT_EQ(driver.text("txt_resultado_gameplay"), message);
  EXPECT_FALSE(driver.get("bt_siguiente").enabled);
  expectDecidedBoard(driver, "decided", {"bt_bote"});
  driver.tap("bt_continuar");
  driver.wait(1);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), title);
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, code);
  EXPECT_TRUE(driver.shown("bt_reiniciar"));
  expectSoundPage(driver, "end");
}

/// Sails with the last passengers, who win only once they are ashore.
void finish(Driver& driver, const Names& passengers) {
  sail(driver, passengers);
  // Landing is not enough: with the last passengers still in their seats the game must not be
  // over.
  EXPECT_FALSE(driver.shown("bt_continuar"));
  expectSoundPage(driver, "aboard");
  unload(driver);
  expectEnd(driver, "Lo ha logrado!!!", "RETO COMPLETO!", "cm");
}

const std::string kMaizeEaten = "La Gallina se ha comido el Maíz!!";
const std::string kHenEaten = "El Zorro se ha comido la Gallina!!";
const std::string M = "missionary";
const std::string C = "cannibal";

TEST(Rio, WhatIsLeftAloneGetsEatenOnEitherBank) {
  // An empty trip is the farmer rowing alone. The first two cases lose on the near bank; the last
  // two bring the hen a companion on the far bank and then leave them together.
  const std::pair<std::vector<Names>, std::string> cases[] = {
      {{{"fox"}}, kMaizeEaten},
      {{{"maize"}}, kHenEaten},
      {{{"hen"}, {}, {"maize"}, {}}, kMaizeEaten},
      {{{"hen"}, {}, {"fox"}, {}}, kHenEaten},
  };
  for (const auto& [trips, message] : cases) {
    Driver driver;
    startGame(driver, Datos_Globales::TEST_LOGICA_RIO);
    ferry(driver, trips);
    EXPECT_EQ(driver.text("txt_resultado_gameplay"), message);
  }
}

TEST(Rio, LeavingEmptyLosesTwiceAndFreezesTheScene) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_LOGICA_RIO);
  driver.device.sounds.clear();
  sail(driver, {});
  tapPiece(driver, "hen", false);
  driver.tap("bt_bote_objeto");
  driver.tap("bt_bote");
  // All three left alone break both eating rules at once. The list is exact, so the taps after the
  // crossing cannot add a sound unnoticed.
  EXPECT_THAT(driver.device.sounds, ElementsAre(Sonidos::BUBBLE_LOW, Sonidos::FAIL, Sonidos::FAIL));
  EXPECT_EQ(figure(driver.get("persona")), "farmer_lost");
  expectEnd(driver, kHenEaten, "RETO INCOMPLETO!", "nc");
}

TEST(Rio, RefusesAFullSeatTheFarBankAndABoatUnderWay) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_LOGICA_RIO);
  // The single seat goes to the hen and the fox stays ashore. The second sail() taps the boat
  // while it is moving, then waits long enough for it to land on the far side.
  sail(driver, {"hen", "fox"}, 0.3);
  sail(driver, {});
  unload(driver);
  tapPiece(driver, "maize", false);
  EXPECT_EQ(driver.device.sounds.back(), Sonidos::FAIL);
  EXPECT_THAT(bank(driver, false), ElementsAre("fox", "maize"));
  EXPECT_THAT(bank(driver, true), ElementsAre("hen"));
}

TEST(Rio, APuzzleDecidedInMidstreamIsNotJudgedAgainOnArrival) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_LOGICA_RIO);
  sail(driver, {"fox"}, 0.3);
  unload(driver);
  EXPECT_EQ(driver.text("txt_resultado_gameplay"), kMaizeEaten);
  driver.device.sounds.clear();
  driver.wait(1);
  // The verdict was already there before landing, so the arrival must bring no second sound.
  EXPECT_THAT(driver.device.sounds, IsEmpty());
}

TEST(Canibales, TheBoatNeedsARowerAndTheOutnumberedBankIsLost) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_CANIBALES);
  sail(driver, {});
  EXPECT_FALSE(onTheRight(driver, driver.get("bt_bote")));
  // The boat has two seats, so the cannibal is refused. One missionary stays behind with three
  // cannibals, while the two aboard are unharmed.
  sail(driver, {M, M, C});
  EXPECT_THAT(bank(driver, false),
              ElementsAre("cannibal_feasting", "cannibal_feasting", "cannibal_feasting", "missionary_lost"));
  EXPECT_EQ(figure(driver.get("bt_bote_objeto")), M);
  expectEnd(driver, "Los Caníbales son mayoría \nen una de las orillas!!", "RETO INCOMPLETO!", "nc");
}

TEST(Canibales, PassengersCountWithTheBankWhereTheBoatIs) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_CANIBALES);
  // After two trips one cannibal is across. The third brings a missionary and a cannibal, making
  // two against one on that side before anybody steps ashore, so the game is lost with both still
  // seated.
  ferry(driver, {{C, C}, {C}, {M, C}});
  EXPECT_THAT(bank(driver, false), ElementsAre(C, M, M));
  EXPECT_THAT(bank(driver, true), ElementsAre("cannibal_feasting"));
  EXPECT_EQ(figure(driver.get("bt_bote_objeto")), "missionary_lost");
}

}  // namespace

void playRio(Driver& driver) {
  readHelp(driver);
  // The hen comes back on the fourth trip, because she may be left with neither the maize nor the
  // fox.
  ferry(driver, {{"hen"}, {}, {"maize"}, {"hen"}, {"fox"}, {}});
  finish(driver, {"hen"});
}

void playCanibales(Driver& driver) {
  readHelp(driver);
  // These ten trips and the last one in finish() never leave missionaries outnumbered on a bank.
  // The sixth brings one of each back, which keeps both sides level at two and two, then one and
  // one.
  ferry(driver, {{C, C}, {C}, {C, C}, {C}, {M, M}, {M, C}, {M, M}, {C}, {C, C}, {C}});
  finish(driver, {C, C});
}
