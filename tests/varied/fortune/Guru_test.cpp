/*
 * Asks the guru about each topic and checks that the answer belongs to it. A reading is recognised
 * by composing every card for the topic, both ways up, and comparing the texts. Since the cards
 * are drawn at random, the checks look at several plays together.
 */
#include <set>

#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "varied/fortune/Tarot.h"
#include "varied/fortune/lectura.h"

TEST(Guru, AnswersOnTheChosenTopicWithANewCardEachTime) {
  const struct {
    int topic;
    const char *name, *examples;
  } topics[] = {{TEMA_AFECTIVO, "AFECTIVO", "mi ex|mi pareja|me gusta"},
                {TEMA_MATERIAL, "PROYECTOS", "examen|proyecto|inversión|sueldo"},
                {TEMA_SALUD, "SALUD", "espalda|recuperar|hijo"}};
  Driver driver;
  std::set<bool> sides;
  for (const auto& [topic, name, examples] : topics) {
    std::set<std::string> readings;
    for (int play = 0; play < 4; ++play) {
      startGame(driver, Datos_Globales::TEST_GURU);
      driver.tap(name);
      EXPECT_THAT(driver.text("txt_ejemplos"),
                  testing::ContainsRegex(std::string("^Por ejemplo: ¿.*(") + examples + ")"));
      // Read before going on, as the result page must show the same picture.
      const std::string picture = driver.get("img_tema1").picture;
      driver.tap("Continuar");
      EXPECT_EQ(driver.text("txt_titulo_resultado"), name);
      EXPECT_EQ(driver.get("img_resultados").picture, picture);
      readings.insert(driver.text("txt_descripcion_resultado"));
    }
    EXPECT_GT(readings.size(), 1);
    // Strikes out every reading that this topic can give and notes which way up the card was.
    // Whatever remains belongs to no card of the topic.
    for (const CartaTarot& card : Tarot::array_cartas_tarot)
      for (const bool upright : {true, false})
        if (readings.erase(componerLectura(card, topic, upright)) > 0) sides.insert(upright);
    EXPECT_THAT(readings, testing::IsEmpty()) << "not about " << name;
  }
  // Over the twelve plays both upright and reversed cards must have come up.
  EXPECT_EQ(sides.size(), 2);
}

void playGuru(Driver& driver) {
  expectSoundPage(driver, "topics");
  driver.tap("AFECTIVO");
  expectSoundPage(driver, "question");
  driver.tap("Continuar");
}
