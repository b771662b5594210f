/*
 * Checks how ApiChallenges builds its challenges, draws two for the day, credits them and keeps
 * points between runs. launch() stands for a new start: it registers three tests, loads the saved
 * data and calls Init, so values put in the store count only from the next launch. The draw, the
 * completed flags and the points are static members, which some tests also set directly.
 */
#include "services/ApiChallenges.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/store.h"
#include "support/FreshProcess.h"

namespace {

using Retos = ApiChallenges;
using testing::ElementsAre;
constexpr int MAXIMO = std::numeric_limits<int>::max();

struct ApiChallengesTest : FreshProcess {
  /// A start with three of the candidates in the registry.
  void launch() {
    relaunch();
    addTest(TestIds::TEST_VISION).puntuacion_promedio_bueno = 14;
    addTest(TestIds::TEST_CAPITALES).puntuacion_promedio_bueno = 18;
    addTest(TestIds::TEST_MAYORMENOR).bestHigestScore = false;
    Datos_Globales::loadData();
    Retos::Init();
  }

  static bool play(int score) { return Retos::acomplishChallenge(-1, score, 0, 0); }
};

TEST_F(ApiChallengesTest, EachRegisteredCandidateGivesAFullAndAThreeQuarterGoal) {
  launch();
  std::vector<std::tuple<int, int, float, int>> retos;
  retos.reserve(Retos::map_challenges.size());
  for (const auto& [clave, reto] : Retos::map_challenges)
    retos.emplace_back(clave, reto.test_id, reto.score_goal, reto.respuestas_correctas_a_obtener);
  // The second goal is three quarters of the first, with halves going to the even number: 18 gives
  // 13.5 and so 14, 14 gives 10.5 and so 10, 10 gives 7.5 and so 8. The harder goal earns 150,
  // which for test 70 is the lower one, as its bestHigestScore is false.
  EXPECT_EQ(retos, (decltype(retos){{0, 28, 18, 150},
                                    {1, 28, 14, 100},
                                    {2, 52, 14, 150},
                                    {3, 52, 10, 100},
                                    {4, 70, 10, 100},
                                    {5, 70, 8, 150}}));

  int test = 0;
  int puntos = 0;
  EXPECT_EQ(Retos::getDescriptionChallenge(1, test, puntos),
            "Obtenga un puntaje de 14 en el juego: \nTest 28");
  EXPECT_EQ(std::pair(test, puntos), std::pair(28, 100));
  // Key 6 is one past the last: the text is empty and both outputs are overwritten.
  EXPECT_EQ(Retos::getDescriptionChallenge(6, test, puntos), "");
  EXPECT_EQ(std::pair(test, puntos), std::pair(-1, 0));
}

TEST_F(ApiChallengesTest, EachChangeOfDayDrawsOnceAndIsCounted) {
  int dias = 0;
  // The second 14 shows that going back a day counts as a change too. Ten draws put 20 keys in
  // array_retos_usados though only six challenges exist, so it keeps repeats.
  for (const int dia : {14, 15, 14, 20, 21, 22, 23, 24, 25, 26}) {
    device.setDate({2026, 3, dia});
    launch();
    const auto sorteo = Retos::array_retos_diarios;
    EXPECT_NE(sorteo[0], sorteo[1]);
    EXPECT_TRUE(play(99));

    launch();
    EXPECT_EQ(Retos::array_retos_diarios, sorteo);
    EXPECT_THAT(Retos::array_retos_diarios_completados, ElementsAre(true, false));
    EXPECT_EQ(Datos_Globales::cont_dias_app, ++dias);
    EXPECT_EQ(Retos::array_retos_usados.size(), 2 * dias);
  }
}

TEST_F(ApiChallengesTest, OnlyTheSelectedChallengeIsCreditedAndOnlyOnce) {
  launch();
  // Slot 1 holds key 0, whose goal is 18 for 150 points, so 17 falls short.
  Retos::array_retos_diarios = {1, 0};
  Retos::actual_index_retos = 1;
  EXPECT_FALSE(play(17));
  EXPECT_TRUE(play(18));
  EXPECT_FALSE(play(18));
  launch();
  EXPECT_EQ(Retos::best_score_challenge, 150);
  EXPECT_THAT(Retos::array_retos_diarios_completados, ElementsAre(false, true));
}

TEST_F(ApiChallengesTest, PrecisionAndReactionGoalsMustBeMetToo) {
  // Goals are whole numbers and results are fractions: 50 is met by 0.5, and 250 by 0.25, where
  // lower is better.
  const ChallengeToDo reto{.score_goal = 5, .precision_goal = 50, .reaction_goal = 250};
  EXPECT_TRUE(reto.superadoCon(5, 0.5F, 0.25F));
  EXPECT_FALSE(reto.superadoCon(5, 0.49F, 0.25F));
  EXPECT_FALSE(reto.superadoCon(5, 0.5F, 0.26F));
}

TEST_F(ApiChallengesTest, DamagedStateFallsBack) {
  launch();
  // Key 99 is not in the map, so that slot alone falls back to 0. A list of the wrong length is
  // given up whole, as with the single flag here and the single key 3 below.
  platform::store().set("array_retos_diarios", std::vector{3, 99});
  platform::store().set("array_retos_diarios_completados", std::vector{true});
  platform::store().set("best_score_challenge", -5);
  launch();
  EXPECT_THAT(Retos::array_retos_diarios, ElementsAre(3, 0));
  EXPECT_THAT(Retos::array_retos_diarios_completados, ElementsAre(false, false));
  EXPECT_EQ(Retos::best_score_challenge, 0);

  platform::store().set("array_retos_diarios", std::vector{3});
  launch();
  EXPECT_THAT(Retos::array_retos_diarios, ElementsAre(0, 0));
}

TEST_F(ApiChallengesTest, WithoutCandidatesThereIsNoChallenge) {
  platform::store().set("language", Glosario::EN);
  launch();
  EXPECT_EQ(Retos::retoDelDia(0), nullptr);
  EXPECT_EQ(Retos::retoDelDia(1), nullptr);
  EXPECT_FALSE(play(99));
  EXPECT_EQ(Datos_Globales::cont_dias_app, 1);
}

TEST_F(ApiChallengesTest, PointsNeverFallOrWrap) {
  launch();
  constexpr std::int64_t ENORME = std::int64_t{1} << 32;
  // Cut to 32 bits, 900 - ENORME would read as 900 and ENORME + 1 as 1. In full, the first is
  // negative and changes nothing, and the second is too large and becomes MAXIMO.
  for (const auto& [leidos, puntos] :
       {std::pair<std::int64_t, int>{700, 700}, {300, 700}, {900 - ENORME, 700}, {ENORME + 1, MAXIMO}}) {
    Retos::RecuperarPuntos(leidos);
    launch();
    EXPECT_EQ(Retos::best_score_challenge, puntos);
  }
  EXPECT_TRUE(play(99));
  EXPECT_EQ(Retos::best_score_challenge, MAXIMO);
}

TEST(NivelDeUsuario, FollowsTheThresholds) {
  // 1999 is 499 of the 500 points between 1500 and 2000, hence 0.998. Level 44 is the last, so its
  // progress stays at 1.
  for (const auto& [puntos, nivel, progreso] : {std::tuple{0, 0, 0.F},
                                                {1999, 3, 0.998F},
                                                {2000, 4, 0.F},
                                                {4999, 8, 0.999F},
                                                {55000, 43, 0.5F},
                                                {60000, 44, 1.F},
                                                {MAXIMO, 44, 1.F}}) {
    EXPECT_EQ(nivelDePuntos(puntos), nivel);
    EXPECT_FLOAT_EQ(progresoDePuntos(puntos), progreso);
  }
}

}  // namespace
