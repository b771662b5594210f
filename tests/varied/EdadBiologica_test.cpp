/*
 * Plays the body age test: an age is chosen from a list, each answer adds or takes off years, and
 * the sum decides the title, the reading and the result code. The helpers give the age and then
 * answer from the questions of the running test, so a game must be started before they are used.
 */
#include <algorithm>

#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

void giveAge(Driver& driver, int age) {
  // Entry 0 is no age, so 7 years is entry 1 and 99 is entry 93.
  driver.choose("dropdown_edad", age - 6);
  EXPECT_EQ(driver.text("dropdown_edad"), std::to_string(age) + " años");
  driver.tap("bt_continuar_init");
}

/// Gives the answers that are listed, and to the other questions the one that takes off most years.
void answer(Driver& driver, const std::vector<std::string>& vices) {
  for (const QuestionTest& question : Datos_Globales::ACTUAL_BD_DATA->questions) {
    // Finds the first option whose text is among the vices; without one, the option with the
    // lowest score is taken.
    const auto vice = std::ranges::find_first_of(question.options, vices, {}, &OptionTest::text);
    const auto best = std::ranges::min_element(question.options, {}, &OptionTest::score);
    driver.tap((vice == question.options.end() ? best : vice)->text);
    // Gives the next question time to accept a tap.
    driver.wait(0.55);
  }
}

TEST(EdadBiologica, AddsTheAnswersToTheAge) {
  // These answers cancel out against the best ones for the other questions, so 30 stays 30. One
  // more vice adds 1.5 years.
  const std::vector<std::string> even = {"Si fumo", "Tres o más oportunidades", "Casi a diario",
                                         "Antes de los 75", "Si empujo un poco..."};
  std::vector<std::string> worse = even;
  worse.emplace_back("Muy grande");
  const struct {
    int age;
    std::vector<std::string> vices;
    // The best answers take 22 years off 99 and give 77. From 7 they would go below zero, but the
    // result stops at 1.
    const char *shown, *code, *reading;
  } cases[] = {{99, {}, "77", "jv", "Si su cuerpo resultó ser más joven"},
               {7, {}, "1", "jv", "Si su cuerpo resultó ser más joven"},
               {30, even, "30", "ok", "Su edad corporal se corresponde"},
               {30, worse, "31.5", "vj", "Su edad corporal es mayor"}};
  Driver driver;
  for (const auto& [age, vices, shown, code, reading] : cases) {
    startGame(driver, Datos_Globales::TEST_EDAD_BIOLOGICA);
    giveAge(driver, age);
    answer(driver, vices);
    EXPECT_EQ(driver.text("txt_titulo_resultado"), std::string("Edad biológica: ") + shown);
    EXPECT_THAT(driver.text("txt_descripcion_resultado"), StartsWith(reading));
    EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, code);
    EXPECT_TRUE(driver.shown("bt_compartir"));
  }

  driver.tap("Mostrar Consejos");
  const std::string tips = driver.text("txt_resultados_extra");
  EXPECT_THAT(tips, StartsWith("1) Hacer amigos prolonga su vida. \nHaga una lista"));
  EXPECT_THAT(tips, HasSubstr("totalmente.\n\n11) Nuestro cerebro"));
  EXPECT_THAT(tips, EndsWith("entrenar!\n\n"));
}

TEST(EdadBiologica, NeedsAnAgeAndTakesOneAnswerToAQuestion) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_EDAD_BIOLOGICA);
  EXPECT_FALSE(driver.get("bt_continuar_init").enabled);
  driver.choose("dropdown_edad", 5);
  // Going back to the entry without an age must lock the button again.
  driver.choose("dropdown_edad", 0);
  EXPECT_FALSE(driver.get("bt_continuar_init").enabled);

  giveAge(driver, 40);
  const Widget first = driver.get("opciones");
  driver.tap(first);
  driver.wait(0.4);
  // Falls on the same place before the next question takes answers; had it counted, the page would
  // be 3/18.
  driver.click(first.center());
  EXPECT_EQ(driver.text("txt_paginacion"), "2/18");
}

}  // namespace

void playEdadBiologica(Driver& driver) {
  expectSoundPage(driver, "age");
  driver.tap("dropdown_edad");
  expectSoundPage(driver, "ages");
  driver.tap("35 años");
  driver.tap("bt_continuar_init");
  answerQuestions(driver);
}
