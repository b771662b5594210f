/*
 * Declares the duel's manager, its two figures and its test data. `dos_jugadores` is fixed at
 * construction and decides how the shared counters are read: as points for each side, or as
 * attempts by one player. The task, the flag and the start time describe the current duel, while
 * the counters and the best time last for the whole game.
 */
#pragma once

#include <limits>
#include <vector>

#include "games/frame/Juego.h"
#include "games/timed/TestParaDos.h"
#include "games/timed/Vaquero.h"

/// Shoot as soon as the referee gives the signal: alone for the best of three times, or against someone for
/// three points.
class ReaccionManager final : public Juego {
 public:
  explicit ReaccionManager(const ui::Node& layout);

 private:
  // Wins needed with two players, attempts allowed with one.
  static constexpr int NUM_RONDAS_PARA_GANAR = 3;

  void ColocarEscena1Player();
  void ColocarEscena2Player();
  void SeguirDuelo();
  void EmpezarTweenDisparo();
  void EmpezarDisparo();
  void DispararPlayer1() { Disparar(1); }
  void DispararPlayer2() { Disparar(2); }
  // Takes 1 or 2; the rival is computed as 3 minus this number, so no other value works.
  void Disparar(int jugador);
  void AnotarTiempo(float puntaje_ronda);
  // Runs after the pause that follows each shot, and is the one place that decides whether the
  // game goes on.
  void TerminarDuelo();
  void ProclamarGanador();
  void MostrarResultados();

  // Sets the referee's pose and his words together, so that neither is left over from the previous
  // step.
  void Arbitrar(const std::string& pose, const std::string& comentario) const;
  void PermitirDisparos(bool permitir) const;
  /// "0.25 s", or "- s" for a time that nobody has set.
  [[nodiscard]] std::string enSegundos(float tiempo) const;

  const bool dos_jugadores = manager.int_eleccionGameplayElegido != 0;
  /// For a player on his own, the attempts made.
  int puntaje1 = 0;
  // Stays at 0 for a player on his own.
  int puntaje2 = 0;
  // False from the start of a duel until its signal; a shot in that time is a foul.
  bool puede_disparar = false;
  // Infinity means no time yet: the first valid one always replaces it through std::min, and
  // std::isfinite tells whether there is one.
  float mejor_puntaje_ronda = std::numeric_limits<float>::infinity();
  /// The real time of the signal.
  double initialTime = 0;
  // The pending signal, held so that a shot during the wait can cancel it.
  platform::Task senal_;

  // Built in place, since a Vaquero cannot be copied and its animations hold a pointer to it.
  Vaquero jugador1{layout.get<ReSkinAnimation>("jugador1")};
  Vaquero jugador2{layout.get<ReSkinAnimation>("jugador2")};
  const ui::Image referi = layout.get<ui::Image>("referi");
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  const ui::Button bt_jugador1 = layout.get<ui::Button>("bt_jugador1");
  const ui::Button bt_jugador2 = layout.get<ui::Button>("bt_jugador2");
  const ui::Text txt_comentario = layout.get<ui::Text>("txt_comentario");
  const ui::Text txt_timer = layout.get<ui::Text>("txt_timer");
  const ui::Text txt_best_score = layout.get<ui::Text>("txt_mejor_tiempo");
  const std::vector<ui::Image> list_circulos_indicadores = layout.all<ui::Image>("list_circulos_indicadores");
};

struct Reaccion final : TestParaDos<TestIds::TEST_REACCION, ReaccionManager> {
  static constexpr const char* DISPAREN = "DISPAREN";
  static constexpr const char* MUY_PRONTO = "MUY_PRONTO";
  static constexpr const char* GANO_PLAYER1 = "GANO_PLAYER1";
  static constexpr const char* GANO_PLAYER2 = "GANO_PLAYER2";
  static constexpr const char* SEGUNDOS = "SEGUNDOS";
  static constexpr const char* DISPARA_A_MI_SENAL = "DISPARA_A_MI_SENAL";
  static constexpr const char* CAMINEN = "CAMINEN";
  static constexpr const char* COMENZAR_DUELO = "COMENZAR_DUELO";
  static constexpr const char* REFLEJOS_DE = "REFLEJOS_DE";

  explicit Reaccion(int indexLenguaje) : TestParaDos(indexLenguaje, "prefabs_gameplays/ReaccionPrefab") {}
  void Llenar() override;
};
