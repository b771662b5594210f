/*
 * Ranks five shapes by tapping them, changes the order and checks that the result follows the
 * final ranking. The way on must stay hidden while any shape is without a place.
 */
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

void playFiguras(Driver& driver) {
  using testing::StartsWith;

  expectSoundPage(driver, "game");
  for (const char* shape : {"Círculo", "Triángulo", "Rectángulo", "Cuadrado", "Línea"}) {
    EXPECT_FALSE(driver.shown("bt_continuar"));
    driver.tap(shape);
    driver.wait(0.3);
  }
  expectSoundPage(driver, "ranked");

  // Second thoughts: the square takes the circle's place, and the circle the square's.
  for (const char* shape : {"Círculo", "Cuadrado", "Cuadrado"}) {
    // A tap on a ranked shape frees its place, and the next shape tapped takes the first free one.
    // The circle leaves place 1, the square leaves 4 and then enters 1.
    driver.tap(shape);
    driver.wait(0.3);
    EXPECT_FALSE(driver.shown("bt_continuar"));
  }
  driver.tap("Círculo");
  driver.tap("bt_continuar");

  const std::vector<std::string> sections = split(driver.text("txt_descripcion_resultado"), "Personalidad ");
  EXPECT_THAT(sections, testing::ElementsAre("", StartsWith("más acorde: \n\nEl cuadrado es"),
                                             StartsWith("más acorde: \n\nSe plantean objetivos"),
                                             StartsWith("menos acorde: \n\nLa línea es")));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "cu");
}
