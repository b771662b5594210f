/*
 * Pairs two games: pressing letters in ascending order, and telling whether a number is lower or
 * higher than the last. The letters start at once, while the first number is only shown for
 * memorising until Continuar brings the first comparison. The handlers are set once, in the
 * constructor, and read the current state at each press, so a new deal only changes that state and
 * the labels.
 */
#include "games/timed/MultiTarea3.h"

#include <algorithm>

#include "games/frame/sorteo.h"
#include "platform/lists.h"

void MultiTarea3::Llenar() {
  testTitle = "Test de Multitarea 3";
  urlResultado = paginaDeResultado("multitarea3");
  puntuacion_promedio_bueno = 35;
  dic_frases_extras = {
      {QUE_EL_ANTERIOR, "(que el anterior)"},
      {RECUERDE, "Recuerde este número:"},
      {ESTE_NUMERO, "Este número es..."},
      {ASCENDENDE, "Pulse en orden ascendente"},
  };
  LlenarComun(*this);
}

MultiTarea3Manager::MultiTarea3Manager(const ui::Node& layout)
    : MultiTareaManager(layout), numero_actual(platform::randomInt(NUMERO_MENOR, NUMERO_MAYOR)) {
  layout.get<ui::Text>("text_orden").setText(frase(MultiTarea3::ASCENDENDE));
  for (const ui::Button& boton : list_options1) alPulsar(boton, [this, boton] { PulsarLetra(boton); });
  ResetearMiniGame1();

  text_recuerde.setText(frase(MultiTarea3::RECUERDE));
  text_numero.setText(std::to_string(numero_actual));
  text_anterior.setText(Glosario::PULSE_CONTINUAR());
  bt_continuar.setText(Glosario::CONTINUE());
  bt_menor.setText(Glosario::MENOR2());
  bt_mayor.setText(Glosario::MAYOR2());
  alPulsar(bt_continuar, [this] { Continuar(); });
  alPulsar(bt_menor, [this] { RevisarRespuesta2(numero_actual < numero_anterior); });
  alPulsar(bt_mayor, [this] { RevisarRespuesta2(numero_anterior < numero_actual); });
  // The countdown runs while the first number is being memorised too, so waiting too long to
  // continue ends the game.
  tarea2.Cronometrar();
}

void MultiTarea3Manager::Continuar() {
  bt_continuar.hide();
  bt_menor.show();
  bt_mayor.show();
  text_recuerde.setText(frase(MultiTarea3::ESTE_NUMERO));
  text_anterior.setText(frase(MultiTarea3::QUE_EL_ANTERIOR));
  ResetearMiniGame2();
}

void MultiTarea3Manager::ResetearMiniGame1() {
  tarea1.Cronometrar();
  contadorOrden = 0;
  letras = sortear(abecedario, count(list_options1));
  for (auto [i, boton] : indexed(list_options1)) {
    boton.setText(letras[i]);
    // The previous round hid its buttons as they were pressed.
    boton.show();
  }
  // Sorted only after labelling, so the buttons keep the drawn order: labels F, B, K leave
  // `letras` as B, F, K, the order in which to press.
  std::ranges::sort(letras);
}

void MultiTarea3Manager::ResetearMiniGame2() {
  tarea2.Cronometrar();
  // Saved before the draw, which excludes it. The two numbers thus differ, and exactly one of
  // lower and higher is right.
  numero_anterior = numero_actual;
  numero_actual = sortearSalvo(NUMERO_MENOR, NUMERO_MAYOR, numero_anterior);
  text_numero.setText(std::to_string(numero_actual));
}

void MultiTarea3Manager::PulsarLetra(const ui::Button& boton) {
  // Calls Puntuar rather than RevisarRespuesta1, which would deal new letters after each press.
  // Each right letter scores and hardens, but the countdown restarts only with a new set. A wrong
  // one has ended the game, so nothing more may change.
  if (!Puntuar(tarea1, boton.text() == letras[contadorOrden])) return;
  // The last letter needs no hiding, as the new deal shows the buttons again.
  if (++contadorOrden == count(letras)) return ResetearMiniGame1();
  boton.hide();
}
