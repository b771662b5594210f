/*
 * Tests a game that shows two symbols and asks which side wins. The expected winner comes from a
 * table kept here, apart from the game's own rule, and the helpers read the symbols from the
 * picture names to look it up. One test checks the deal and another the changing time limit, and
 * the play function ends a whole game on a wrong answer.
 */
#include "games/timed/PiedraPapel.h"

#include <map>

#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

/// The right button, by the left symbol and then the right one: rock, paper, scissors.
constexpr int kWinner[3][3] = {{1, 2, 0}, {0, 1, 2}, {2, 0, 1}};

int symbol(Driver& driver, const std::string& side) { return driver.get(side).picture.back() - '0'; }
int winner(Driver& driver) { return kWinner[symbol(driver, "player1")][symbol(driver, "player2")]; }
void answer(Driver& driver, int button) { driver.tap(driver.all("list_botones").at(button)); }

std::string explanation(Driver& driver) {
  const std::string names[] = {"Piedra", "Papel", "Tijera"};
  const std::string verbs[] = {" le gana a ", " empata con ", " pierde con "};
  // The winner also picks the verb: rock against paper gives "Piedra pierde con Papel".
  return names[symbol(driver, "player1")] + verbs[winner(driver)] + names[symbol(driver, "player2")];
}

TEST(PiedraPapel, DealsTheNinePairsAlikeEachWithItsWinner) {
  std::map<std::pair<int, int>, int> dealt;
  for (unsigned seed = 0; seed < 20; ++seed) {
    const TestDevice device({.seed = seed});
    for (int i = 0; i < 180; ++i) {
      const auto pair = PiedraPapelManager::Pareja::sacar();
      ASSERT_EQ(pair.ganador(), kWinner[pair.izquierda][pair.derecha]);
      ++dealt[{pair.izquierda, pair.derecha}];
    }
  }
  EXPECT_EQ(dealt.size(), 9);
  // 20 seeds of 180 deals make 3600, or 400 for each of the nine pairs.
  for (const auto& [pair, times] : dealt) EXPECT_NEAR(times, 400, 80);
}

TEST(PiedraPapel, TheTimeGrowsFallsBackAndRunsOut) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_PIEDRA_PAPEL);
  // The limits are multiples of a unit that loses 5% at a time. It is 10 for four answers, then
  // 9.5 taken 2, 3, 4, 5 and 1 times, then 9.025 in the same order.
  for (const double seconds :
       {10., 10., 10., 10., 19., 28.5, 38., 47.5, 9.5, 18.05, 27.075, 36.1, 45.125, 9.025}) {
    answer(driver, winner(driver));
    EXPECT_NEAR(ManagerGameplay::manager->barra_tiempo.TOTAL_TIME, seconds, 1e-4);
  }
  // Built while the pair is still on screen; the wait then just outlasts the last limit of 9.025
  // s.
  const std::string expected = explanation(driver);
  driver.wait(9.1);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), expected);
}

}  // namespace

void playPiedraPapel(Driver& driver) {
  expectSoundPage(driver, "game");
  for (int i = 0; i < 10; ++i) answer(driver, winner(driver));
  const std::string expected = explanation(driver);
  // Moving one button on, from 2 round to 0, is wrong whatever the pair.
  answer(driver, (winner(driver) + 1) % 3);
  driver.wait(20);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "La respuesta era:");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), expected);
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 10");
  EXPECT_FALSE(driver.shown("img_resultados"));
}
