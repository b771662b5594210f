/*
 * Picks four of eight colours in turn and checks that every pick gets its own section of the
 * result. Each colour is clicked twice, and the next question shows that the second click did not
 * count.
 */
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

void playColores8(Driver& driver) {
  // Read once before the first pick, so a colour's position is still known after its button has
  // gone.
  const std::vector<Widget> colours = driver.all("list_buttons_colors");
  ASSERT_EQ(colours.size(), 8);
  const std::pair<int, const char*> picks[] = {
      {2, "Elija"}, {1, "Ahora"}, {7, "A continuación"}, {0, "Por último"}};
  for (const auto& [colour, question] : picks) {
    ASSERT_THAT(driver.text("txt_comentario"), testing::StartsWith(question));
    expectSoundPage(driver, "pick" + std::to_string(colour));
    // The second tap falls on the gap that the colour has left.
    for (int tap = 0; tap < 2; ++tap) driver.click(colours[colour].center());
  }
  EXPECT_THAT(driver.text("txt_descripcion_resultado"),
              testing::MatchesRegex("DIRECCIÓN Y OBJETIVOS\n\nDeseo de actividad intensa[^\n]*\n\n"
                                    "COSAS QUE RECHAZA\n\nDependencia[^\n]*\n\n"
                                    "POTENCIAL\n\nAgresión reprimida[^\n]*\n\n"
                                    "ESTADO ACTUAL\n\nArmonía alcanzada[^\n]*\n\n"));
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "rj");
}
