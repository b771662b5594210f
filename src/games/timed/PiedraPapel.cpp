/*
 * Runs a timed quiz on which of two drawn symbols wins. RefrescarArreglo draws a pair, shows it
 * and hands the expected answer and the time limit to Preguntar; each answer button passes its
 * list position to Elegir. The pair stays in `pareja`, so MostrarResultados can spell out the
 * relation once the game ends.
 */
#include "games/timed/PiedraPapel.h"

#include <array>

#include "games/frame/crecer.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/unicode.h"

void PiedraPapel::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Piedra Papel";
  instructions_test =
      "Tijeras le gana a Papel \nPapel le gana a Piedra \nPiedra le gana a Tijeras \nSímbolos iguales "
      "empatan.";
  urlResultado = paginaDeResultado("piedra_papel");
  useTime = true;
  useHighscore = true;
  puntuacion_promedio_bueno = 10;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  dic_frases_extras = {
      {QUIEN_GANA, "¿Quién gana?"}, {ERA, "La respuesta era:"}, {GANA_A, "Le gana a"},
      {EMPATA_CON, "Empata con"},   {PIERDE_CON, "Pierde con"}, {TIJERA, "Tijera"},
      {PIEDRA, "Piedra"},           {PAPEL, "Papel"},
  };
}

PiedraPapelManager::Pareja PiedraPapelManager::Pareja::sacar() {
  return {platform::randomInt(0, 2), platform::randomInt(0, 2)};
}

// Each symbol loses to the next one in the cycle 0, 1, 2, 0. With scissors (2) on the left and
// rock (0) on the right, (2 + 1) % 3 is 0, so the right side wins.
int PiedraPapelManager::Pareja::ganador() const {
  if (izquierda == derecha) return GANA_EMPATE;
  return derecha == (izquierda + 1) % 3 ? GANA_DERECHA : GANA_IZQUIERDA;
}

PiedraPapelManager::PiedraPapelManager(const ui::Node& layout)
    : JuegoContrarreloj(layout, {.LIMITE_DIFICULTAD = 5}) {
  layout.get<ui::Text>("txt_quien_gana").setText(frase(PiedraPapel::QUIEN_GANA));
  const auto list_botones = layout.all<ui::Button>("list_botones");
  // The position in the list is the answer code, so the buttons must come in the order left wins,
  // tie, right wins.
  for (auto [codigo, boton] : indexed(list_botones))
    boton.onClick([this, codigo = codigo] { Elegir(codigo); });
  RefrescarArreglo();
}

void PiedraPapelManager::RefrescarArreglo() {
  pareja = Pareja::sacar();
  player1.setPicture(sprites_figuras.at(pareja.izquierda));
  player2.setPicture(sprites_figuras.at(pareja.derecha));
  crecer({player1, player2}, 0, 0.25);

  // The time grows with the counter and falls back when that is reset. The scores on record rest on it.
  const auto veces = static_cast<float>(dificultad_actual + 1);
  // Counter 0 gives TIME_DEFAULT, 1 gives 1.9 times that and 2 gives 2.85 times.
  Preguntar(pareja.ganador(), dificultad_actual == 0 ? TIME_DEFAULT : TIME_DEFAULT * 0.95F * veces);
}

void PiedraPapelManager::MostrarResultados() {
  // Ordered by symbol code, as the pair's fields index it.
  constexpr std::array nombres = {PiedraPapel::PIEDRA, PiedraPapel::PAPEL, PiedraPapel::TIJERA};
  // Ordered by answer code and read from the left symbol's side: rock against scissors is answer
  // 0, which gives "Piedra le gana a Tijera".
  constexpr std::array relaciones = {PiedraPapel::GANA_A, PiedraPapel::EMPATA_CON, PiedraPapel::PIERDE_CON};
  Terminar(Salida::Deslizada);
  EscribirResultado(frase(PiedraPapel::ERA), frase(nombres.at(pareja.izquierda)) + " " +
                                                 utf8::lower(frase(relaciones.at(respuesta))) + " " +
                                                 frase(nombres.at(pareja.derecha)));
  manager.resultados().img_resultados.hide();
}
