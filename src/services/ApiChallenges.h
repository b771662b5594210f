#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "text/Glosario.h"

/// A score to reach in one test.
struct ChallengeToDo {
  int test_id = -1;
  float score_goal = 0;
  bool is_max = true;
  /// In percent; it counts only when positive.
  float precision_goal = -1;
  /// In milliseconds; it counts only when positive.
  float reaction_goal = -1;
  /// The reward, in challenge points.
  int respuestas_correctas_a_obtener = 0;
  int dificultad = 0;

  /// `precision` runs from 0 to 1 and `reaccion` is in seconds.
  [[nodiscard]] bool superadoCon(int score, float precision, float reaccion) const;
  void Print() const {}
};

/// The user level, 0 to 44, that so many challenge points give.
int nivelDePuntos(int puntos);
/// How far those points are from their level to the next, 0 to 1. At the top level it is 1.
float progresoDePuntos(int puntos);

/// The two challenges of each day, and the points that they earn.
struct ApiChallenges {
  static constexpr int num_retos_diarios = 2;

  /// The points at which each level is reached.
  static constexpr std::array<int, 45> array_userlevel_points = {
      0,     500,   1000,  1500,  2000,  2500,  3000,  3500,  4000,  5000,  5500,  6000,
      6500,  7000,  7500,  8000,  8500,  9000,  9500,  10000, 11000, 12000, 13000, 14000,
      15000, 16000, 17000, 18000, 19000, 20000, 22000, 24000, 26000, 28000, 30000, 32000,
      34000, 36000, 38000, 40000, 42500, 45000, 47500, 50000, 60000};

  static const Glosario::Fila DESCRIPCION_DEL_RETO, respuestas_correctas, PUNTOS, PRECISION_REQUERIDA,
      REACCION_REQUERIDA, EN_DIFICULTAD, NEXT_LEVEL, MY_EVOLUTION, NIVEL_DE_USUARIO, MY_LEVEL;

  /// Needs the registry and the stored settings. It may be repeated: a day has only one draw.
  static void Init();
  /// Back to the state of a new process.
  static void Reset();
  static void LoadData();
  static void SaveData();
  static void CrearRetos();
  static void ChangeChallengesPerDay();

  /// Today's challenge in a slot, or null when the slot has none.
  static const ChallengeToDo* retoDelDia(int slot);
  /// Credits the challenge in slot `actual_index_retos`, whatever `test_id` is, if the play meets it and it
  /// was not met before.
  static bool acomplishChallenge(int test_id, int user_score, float user_presition, float user_reaction);
  /// The button text of a key, with its test and reward. A key without a challenge gives "", -1 and 0.
  static std::string getDescriptionChallenge(int indexChallenge, int& indexGame, int& pts);

  /// Takes over the points read back from the leaderboard if they are more, and stores them.
  static void RecuperarPuntos(std::int64_t puntos);
  static int GetNivelRetos() { return nivelDePuntos(best_score_challenge); }
  static float GetPorcentajeActual() { return progresoDePuntos(best_score_challenge); }

  static inline bool ya_inicio = false;
  /// The candidates, by key.
  static inline std::map<int, ChallengeToDo> map_challenges;
  /// The keys of today's challenges.
  static inline std::array<int, num_retos_diarios> array_retos_diarios = {};
  static inline std::array<bool, num_retos_diarios> array_retos_diarios_completados = {};
  /// Every key ever drawn, oldest first.
  static inline std::vector<int> array_retos_usados;
  static inline std::string lastDay;
  /// The slot that is being played.
  static inline int actual_index_retos = 0;
  /// The challenge points. They only grow.
  static inline int best_score_challenge = 0;
};
