/*
 * Plays the fruit test, where a single tap decides the result. Each fruit must lead to its own
 * title and code and to the picture that was on its button.
 */
#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

TEST(Frutas, TheFruitIsTheResult) {
  const struct {
    const char *label, *title, *code;
  } fruits[] = {{"Pera", "PERA", "pe"},
                {"Banano", "BANANA", "ba"},
                {"Tomate", "TOMATE", "to"},
                {"Limón", "LIMON", "li"},
                {"Fresa", "FRESA", "fr"}};
  Driver driver;
  for (int i = 0; const auto& [label, title, code] : fruits) {
    startGame(driver, Datos_Globales::TEST_FRUTAS);
    // The table follows the order of the buttons, so the label check also pins that order.
    const Widget button = driver.all("list_botones_frutas").at(i++);
    EXPECT_EQ(button.text, label);
    driver.tap(button);
    EXPECT_EQ(driver.text("txt_titulo_resultado"), title);
    EXPECT_EQ(driver.get("img_resultados").picture, button.picture);
    EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, code);
  }
}

void playFrutas(Driver& driver) {
  expectSoundPage(driver, "fruits");
  driver.tap("Fresa");
}
