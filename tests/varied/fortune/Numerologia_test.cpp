/*
 * Checks how a name becomes a number from 1 to 9, first by calling the calculation directly, then
 * by playing the page. Letters take the values 1 to 9 over and over along the alphabet, and their
 * sum is reduced to one digit.
 */
#include "varied/fortune/Numerologia.h"

#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

using testing::StartsWith;

TEST(Numerologia, ReducesTheLettersToOneDigit) {
  for (char letter = 'a'; letter <= 'z'; ++letter)
    EXPECT_EQ(CalcularNumeroDeResultado({letter}).numero, (letter - 'a') % 9 + 1) << letter;

  // "rrrb" gives 9+9+9+2 = 29, then 11, then 2, so adding the digits once is not enough. Spaces
  // and digits add nothing, and 0 stands for no number. A refusal reports the first character
  // without a value as it was typed, hence the capital Ü.
  const struct {
    std::string name;
    int number;
    std::string refused = {};
  } cases[] = {{"ABC", 6},
               {"aeiou", 6},
               {"áéíóú", 6},
               {"ÁÉÍÓÚ", 6},
               {"a 1", 1},
               {"rrrb", 2},
               {std::string(12, 'r'), 9},
               {std::string(100, 'a'), 1},
               {"", 0},
               {" 42 ", 0},
               {"Iñigo", 0, "ñ"},
               {"AGÜERO", 0, "Ü"},
               {"Ana-Luz.", 0, "-"}};
  for (const auto& [name, number, refused] : cases) {
    EXPECT_EQ(CalcularNumeroDeResultado(name).numero, number) << name;
    EXPECT_EQ(CalcularNumeroDeResultado(name).sin_valor, refused) << name;
  }
}

void playNumerologia(Driver& driver) {
  expectSoundPage(driver, "empty");
  EXPECT_FALSE(driver.shown("bt_continuar"));
  for (const auto& [name, reason] :
       {std::pair{"12 3", "El nombre debe tener"}, {"Begoña Muñoz", "«ñ» no tiene valor"}}) {
    driver.type("txt_input_nombre", name);
    // Typing clears the notice left by the previous refusal.
    EXPECT_FALSE(driver.shown("txt_aviso"));
    driver.tap("Continuar");
    EXPECT_THAT(driver.text("txt_aviso"), StartsWith(reason));
    EXPECT_EQ(driver.text("txt_input_nombre"), name);
    expectSoundPage(driver, "refused");
  }
  driver.type("txt_input_nombre", "");
  EXPECT_FALSE(driver.shown("bt_continuar"));

  driver.type("txt_input_nombre", "abc");
  driver.key("Enter");
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "NÚMERO 6");
  EXPECT_THAT(driver.text("txt_descripcion_resultado"),
              StartsWith("Son aquellos que simbolizan el idealismo"));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "6");
}
