/*
 * Plays a timed game of sorting symbols, numbers to the right and letters to the left, by arrow
 * keys and by swipes. Each move first reads the symbol in front, since the sequence is random, and
 * the tests then check the shrinking time and which inputs count.
 */
#include "engine/Datos_Globales.h"
#include "platform/input.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

bool numberInFront(Driver& driver) {
  return std::isdigit(static_cast<unsigned char>(driver.text("txts_contenedores")[0]));
}

TEST(Coordinacion, TimeShrinksAndRunsOut) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_COORDINACION);
  for (int i = 0; i < 3; ++i) driver.key(numberInFront(driver) ? "Right" : "Left");
  const std::string answer = numberInFront(driver) ? "NÚMERO" : "LETRA";
  // Up answers nothing, so the clock goes on and runs out between 9.4 and 9.6 seconds.
  driver.key("Up");
  driver.wait(9.4);
  ASSERT_FALSE(driver.shown("Resultados"));
  driver.wait(0.2);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            "Se acabó el Tiempo!, La respuesta correcta era : " + answer);

  // This would be the right answer, so a score of 4 would show that the game still listened.
  driver.key(answer == "LETRA" ? "Left" : "Right");
  EXPECT_EQ(ManagerGameplay::manager->score[0], 3) << "an answer during the exit";
}

TEST(Coordinacion, OfTheArrowsReleasedInOneFrameTheFirstThatAnswersCounts) {
  using platform::Key;
  Driver driver;
  startGame(driver, Datos_Globales::TEST_COORDINACION);
  // Up is passed over and the next key scores. The last two point opposite ways, so if they
  // counted, one of them would miss or score again.
  for (const Key key : {Key::Up, numberInFront(driver) ? Key::Right : Key::Left, Key::Right, Key::Left})
    platform::input::deliver(key, false);
  EXPECT_EQ(ManagerGameplay::manager->score[0], 1);
  EXPECT_FALSE(ManagerGameplay::manager->terminado());
}

}  // namespace

void playCoordinacion(Driver& driver) {
  expectSoundPage(driver, "game");
  for (int i = 0; i < 45; ++i) swipe(driver, {numberInFront(driver) ? 1.F : -1.F, 0});
  // Read before the wrong swipe, because the message has to name the symbol that was in front
  // then.
  const bool number = numberInFront(driver);
  swipe(driver, {number ? -1.F : 1.F, 0});
  driver.wait(12);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            std::string("La respuesta correcta era : ") + (number ? "NÚMERO" : "LETRA"));
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 45");
  EXPECT_EQ(driver.text("txt_best_score"), "Mejor puntaje: 45");
}
