/*
 * Runs a reaction duel as a chain of steps: the continue button starts a walk, the end of the walk
 * starts a random wait, and the end of the wait gives the signal. A shot may come at any point of
 * that chain, and `puede_disparar` tells a valid one from a foul. Disparar settles the duel and,
 * after a pause, TerminarDuelo either allows another or ends the game. One player alone uses the
 * same path against a target and is scored by time instead of by wins.
 */
#include "games/timed/Reaccion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "services/Publicidad.h"

namespace {

constexpr const char* ANIMALES = "graphics/Tests/TestReaccion/resultados";
/// Pending, a point for player 1, a point for player 2.
constexpr std::array list_sprites_intentos = {
    "graphics/games/duel/point_pending", "graphics/games/duel/point_red", "graphics/games/duel/point_blue"};

/// Halves go to the even neighbour.
float aCentesimas(float segundos) { return std::nearbyint(segundos * 100) / 100; }

/// The referee's pose as he names a player.
const char* senalarA(int jugador) { return jugador == 1 ? "point_left" : "point_right"; }

}  // namespace

void Reaccion::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Reaccion";
  instructions_test =
      "Ponga a prueba sus reflejos y tiempo de reacción con este sencillo pero divertido test...";
  urlResultado = paginaDeResultado("reaccion");
  useHighscore = true;
  // The score is a reaction time, so the lower one is the better.
  bestHigestScore = false;
  puntuacion_promedio_bueno = 0.325F;
  total_question = 0;
  range_results = {0, 0.2F, 0.25F, 0.3F, 0.35F, 0.4F, 0.5F, 1};
  // MostrarResultados uses a result's position here to pick its picture from the ANIMALES sheet,
  // so both must keep the same order.
  results = {
      {"MANTIS", "", "mn", ANIMALES},  {"CAMALEÓN", "", "cm", ANIMALES}, {"MOSCA", "", "mn", ANIMALES},
      {"GATO", "", "gt", ANIMALES},    {"LIEBRE", "", "lb", ANIMALES},   {"ARDILLA", "", "rd", ANIMALES},
      {"TORTUGA", "", "tr", ANIMALES}, {"CARACOL", "", "cr", ANIMALES},
  };
  dic_frases_extras = {
      {DISPAREN, "Ya!"},
      {MUY_PRONTO, "Antes de tiempo!"},
      {GANO_PLAYER1, "¡¡Gana el Jugador 1!!"},
      {GANO_PLAYER2, "¡¡Gana el Jugador 2!!"},
      {SEGUNDOS, " s"},
      {DISPARA_A_MI_SENAL, "Listos?"},
      {CAMINEN, "Preparados..."},
      {COMENZAR_DUELO, "Dispara cuando de la señal..."},
      {REFLEJOS_DE, "Reflejos de "},
  };
}

ReaccionManager::ReaccionManager(const ui::Node& layout) : Juego(layout) {
  // Two players need at most five duels for one of them to reach three points, since 2-2 leaves
  // one to play. A player alone makes three attempts.
  const int intentos = dos_jugadores ? 5 : 3;
  for (auto [i, circulo] : indexed(list_circulos_indicadores)) {
    circulo.show(i < intentos);
    circulo.setPicture(list_sprites_intentos[0]);
  }
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { SeguirDuelo(); });
  bt_jugador1.onPress(enJuego([this] { DispararPlayer1(); }));
  // Shots stay closed until SeguirDuelo starts the first duel.
  PermitirDisparos(false);
  Arbitrar("wait", frase(Reaccion::COMENZAR_DUELO));
  if (dos_jugadores)
    ColocarEscena2Player();
  else
    ColocarEscena1Player();
}

// The target never shoots and its button is hidden, so Disparar is called for player 1 alone.
void ReaccionManager::ColocarEscena1Player() {
  jugador2.HacerDeBlanco();
  bt_jugador2.hide();
}

void ReaccionManager::ColocarEscena2Player() {
  layout.get("tiempos").hide();
  bt_jugador1.get<ui::Text>("txt_jugador").setText(Glosario::PLAYER() + " 1");
  bt_jugador2.get<ui::Text>("txt_jugador").setText(Glosario::PLAYER() + " 2");
  bt_jugador2.onPress([this] { DispararPlayer2(); });
}

void ReaccionManager::SeguirDuelo() {
  Sonidos::PlaySound(Sonidos::BOTON);
  // Must be cleared before the shots open below, or a tap during the walk would count as valid
  // against the previous signal's time.
  puede_disparar = false;
  txt_timer.setText("-" + frase(Reaccion::SEGUNDOS));
  txt_best_score.setText(Glosario::BEST_SCORE() + (std::isfinite(mejor_puntaje_ronda)
                                                       ? enSegundos(mejor_puntaje_ronda)
                                                       : " - " + frase(Reaccion::SEGUNDOS)));
  Arbitrar("wait", frase(Reaccion::CAMINEN));
  // A shot cuts the walk short, and so no signal follows it.
  jugador1.Caminar([this] { EmpezarTweenDisparo(); });
  // Only player 1's walk carries the callback; giving it to both would schedule two signals.
  jugador2.Caminar();
  // Stays off until TerminarDuelo, so a second duel cannot start over this one.
  bt_continuar.setInteractable(false);
  // Open from the first step on purpose: an early tap has to be caught as a foul.
  PermitirDisparos(true);
}

void ReaccionManager::EmpezarTweenDisparo() {
  Arbitrar("wait", frase(Reaccion::DISPARA_A_MI_SENAL));
  // The wait is random so that the signal cannot be foreseen, and the task is kept so that an
  // early shot can cancel it.
  senal_ = esperar(platform::randomInt(3, 8), [this] { EmpezarDisparo(); });
}

void ReaccionManager::EmpezarDisparo() {
  // The flag and the start time go together, because Disparar subtracts `initialTime` whenever the
  // flag is set.
  puede_disparar = true;
  initialTime = platform::realTime();
  Arbitrar("signal", frase(Reaccion::DISPAREN));
  jugador1.Apuntar();
  jugador2.Apuntar();
}

// Settles one duel from the first shot: who wins it, which circle is filled, and whether a time is
// recorded.
void ReaccionManager::Disparar(int jugador) {
  // Read before anything else, so that the work below adds nothing to the reaction time.
  const double ahora = platform::realTime();
  // After an early shot the pending signal would otherwise still fire and set `puede_disparar` in
  // a duel already decided.
  senal_.cancel();
  // Closes both buttons, so the slower player's tap cannot score the same duel again.
  PermitirDisparos(false);

  // Swaps 1 and 2: 3 - 1 is 2 and 3 - 2 is 1.
  const int rival = 3 - jugador;
  // A foul hands the duel to the other side.
  const int ganador = puede_disparar ? jugador : rival;
  (ganador == 1 ? jugador1 : jugador2).Disparar();
  (ganador == 1 ? jugador2 : jugador1).Caer();

  // Alone, each attempt goes to player 1's count, fouls included, because that count is what ends
  // the game.
  const int anota = dos_jugadores ? ganador : 1;
  // The sum is the number of duels already settled, so it must be read before the increment: at
  // 2-1 the fourth circle, index 3, is filled.
  const int index_intento = puntaje1 + puntaje2;
  list_circulos_indicadores.at(index_intento).setPicture(list_sprites_intentos.at(anota));
  ++(anota == 1 ? puntaje1 : puntaje2);

  if (puede_disparar) {
    Sonidos::PlaySound(Sonidos::DISPARO);
    Arbitrar(senalarA(ganador), Glosario::CONTINUE());
    AnotarTiempo(static_cast<float>(ahora - initialTime));
  } else {
    Sonidos::PlaySound(Sonidos::FAIL);
    Arbitrar("foul", frase(Reaccion::MUY_PRONTO));
  }
  esperar(2, [this] { TerminarDuelo(); });
}

// The unrounded time is kept and rounding serves the test and the display: 0.004 rounds to 0 and
// is ignored, while 0.006 rounds to 0.01 and counts.
void ReaccionManager::AnotarTiempo(float puntaje_ronda) {
  // A tap that falls on the signal is luck, and a record of 0 could never be beaten.
  if (aCentesimas(puntaje_ronda) > 0) mejor_puntaje_ronda = std::min(mejor_puntaje_ronda, puntaje_ronda);
  txt_timer.setText(enSegundos(puntaje_ronda));
  txt_best_score.setText(Glosario::BEST_SCORE() + enSegundos(mejor_puntaje_ronda));
}

// Alone, `puntaje2` stays 0, so the maximum is the number of attempts made.
void ReaccionManager::TerminarDuelo() {
  if (std::max(puntaje1, puntaje2) < NUM_RONDAS_PARA_GANAR)
    bt_continuar.setInteractable(true);
  else if (dos_jugadores)
    ProclamarGanador();
  else
    MostrarResultados();
}

void ReaccionManager::ProclamarGanador() {
  // No tie can reach this line, as the game stops when one side gets its third point.
  const int ganador = puntaje1 > puntaje2 ? 1 : 2;
  Arbitrar(senalarA(ganador), frase(ganador == 1 ? Reaccion::GANO_PLAYER1 : Reaccion::GANO_PLAYER2));
  (ganador == 1 ? jugador1 : jugador2).Celebrar();
  Sonidos::PlaySound(Sonidos::COMODIN);
  bt_continuar.setInteractable(true);
  bt_continuar.onClick([] { Publicidad::ElegirPublicidad(Datos_Globales::SCENE_LEVELMAP); });
}

void ReaccionManager::MostrarResultados() {
  // Must be set before the lookup below, which reads the score. After three fouls it is still
  // infinity, written as "- s".
  manager.score[0] = mejor_puntaje_ronda;
  const ResultTest& resultado = test_data.GetResultFromScore(manager.score);
  manager.resultadoUrl = resultado.imgUrl;
  Terminar();
  EscribirResultado(frase(Reaccion::REFLEJOS_DE) + resultado.titulo, textoDe(resultado.description));
  manager.resultados().txt_your_score.setText(Glosario::YOU_SCORE() + enSegundos(mejor_puntaje_ronda));
  manager.resultados().txt_best_score.setText(Glosario::BEST_SCORE() + enSegundos(test_data.bestscore));
  manager.ColocarImagen(platform::loadSheet(ANIMALES).at(indexOf(test_data.results, resultado)).path);
}

void ReaccionManager::Arbitrar(const std::string& pose, const std::string& comentario) const {
  referi.setPicture("Characters/referee/" + pose);
  txt_comentario.setText(comentario);
  // True for the signal pose alone, so any later pose clears it.
  txt_comentario.parent().set("senal", pose == "signal");
}

void ReaccionManager::PermitirDisparos(bool permitir) const {
  bt_jugador1.setInteractable(permitir);
  bt_jugador2.setInteractable(permitir);
}

std::string ReaccionManager::enSegundos(float tiempo) const {
  return puntajeEnTexto(aCentesimas(tiempo)) + frase(Reaccion::SEGUNDOS);
}
