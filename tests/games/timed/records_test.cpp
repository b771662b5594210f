// What a finished game leaves behind: its best score, its leaderboard's row and its daily challenge.
#include "engine/Datos_Globales.h"
#include "playthrough/players.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "support/games.h"
#include "support/scores.h"

namespace {

struct Game {
  // The play functions assert the score on screen themselves, so the figures here must change
  // together with theirs.
  int id;
  void (*play)(Driver&);
  float score;
  int reported;
  bool hasChallenge;
};

/// Makes the hardest challenge of a test the one being played, if it has any.
bool takeChallenge(int test) {
  ApiChallenges::Init();
  // The first challenge found for the test is taken, so which one counts as the hardest rests on
  // the order of the map.
  for (const auto& [key, challenge] : ApiChallenges::map_challenges) {
    if (challenge.test_id != test) continue;
    ApiChallenges::array_retos_diarios[0] = key;
    // Sets the flag and returns true in one step. Without a challenge the flag is left alone.
    return Datos_Globales::paso_por_retos = true;
  }
  return false;
}

TEST(TimedGames, KeepReportAndCreditTheirScore) {
  const Game games[] = {{TestIds::TEST_ESTIMACION, playEstimacion, 6, 6, false},
                        {TestIds::TEST_REACCION, playReaccion, 0.3125F, 312, false},
                        {TestIds::TEST_COORDINACION, playCoordinacion, 45, 45, true},
                        {TestIds::TEST_CALCULO123, playCalculoMental, 35, 35, false},
                        {TestIds::TEST_VISION, playVision, 29, 29, true},
                        {TestIds::TEST_MULTITAREA, playMultiTarea1, 30, 30, true},
                        {TestIds::TEST_MULTITAREA2, playMultiTarea2, 32, 32, true},
                        {TestIds::TEST_MULTITAREA3, playMultiTarea3, 62, 62, true},
                        {TestIds::TEST_CAPITALES, playCapitales, 183, 183, true},
                        {TestIds::TEST_MEMORIA, playMemoria, 27, 27, true},
                        {TestIds::TEST_PIEDRA_PAPEL, playPiedraPapel, 10, 10, true},
                        {TestIds::TEST_MAYORMENOR, playMayorMenor, 45, 45, true}};
  for (const Game& game : games) {
    SCOPED_TRACE(game.id);
    Driver driver;
    Datos_Globales::Init(true, true);
    APIs::Init(APIs::GOOGLEPLAY);
    // Comes before the game starts, so that the challenge is already in slot 0, the slot checked
    // for completion afterwards.
    EXPECT_EQ(takeChallenge(game.id), game.hasChallenge);
    startGame(driver, game.id);
    game.play(driver);
    EXPECT_EQ(reportedScore(driver, game.id), game.reported);
    // Also checks that a game without a challenge completes nothing.
    EXPECT_EQ(ApiChallenges::array_retos_diarios_completados[0], game.hasChallenge);

    // After a restart the best score has to come from what was saved, not from the game just
    // played.
    driver.restart();
    driver.open(game.id);
    EXPECT_FLOAT_EQ(Datos_Globales::ACTUAL_BD_DATA->bestscore, game.score);
    EXPECT_EQ(driver.text("txt_best_score_instrucciones"), "Mejor puntaje: " + puntajeEnTexto(game.score));
  }
}

}  // namespace
