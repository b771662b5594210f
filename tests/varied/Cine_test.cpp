/*
 * Plays the cinema test, which asks for the zone liked most and then for the one liked least. The
 * test covers a zone made of two blocks, and playCine goes through the two questions once with
 * page checks.
 */
#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

using testing::StartsWith;

TEST(Cine, ASideZoneIsBothOfItsBlocksAndIsPickedOnce) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_CINE);
  EXPECT_FALSE(driver.shown("txt_zona"));
  driver.tap("bt_zonaD2");
  // Zone D is already taken, so clicks on either block must not count as the second answer.
  for (const char* block : {"bt_zonaD1", "bt_zonaD2"}) driver.click(driver.get(block).center());
  ASSERT_THAT(driver.text("text_comentario"), StartsWith("Ahora elija la zona que MENOS"));

  driver.tap("bt_zonaF1");
  driver.wait(0.6);
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "D");
  std::vector<std::string> page;
  for (const Widget& widget : driver.dump())
    if (widget.kind == "text" && !widget.text.empty() && widget.name != "txt_title_test")
      page.push_back(widget.text.substr(0, widget.text.find(':')));
  EXPECT_THAT(page,
              testing::ElementsAre("F", "C", "F", "D", "A", "D", "E", "B", "E", "PERSONALIDAD MAS ACORDE",
                                   "Zona D", "PERSONALIDAD MENOS ACORDE", "Zona F"));
}

void playCine(Driver& driver) {
  expectSoundPage(driver, "most");
  driver.tap("bt_zonaE1");
  expectSoundPage(driver, "least");
  driver.tap("bt_zonaA");
}
