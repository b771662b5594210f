/*
 * Runs a game of higher or lower, where a swipe says how the number shown compares with the one
 * before. A tap on the button starts it: RefrescarArreglo keeps the current number, draws another
 * and hands the right answer to Preguntar. The exit animation and the closing text both read that
 * answer back from `respuesta`.
 */
#include "games/timed/MayorMenor.h"

#include "platform/random.h"

void MayorMenor::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Mayor Menor";
  instructions_test =
      "Ponga a prueba su rapidez mental. \n"
      "Deslice el dedo hacia arriba si el número actual es MAYOR al anterior\n"
      "Deslice hacia abajo si el número actual es MENOR al anterior";
  urlResultado = paginaDeResultado("mayor_menor");
  useTime = true;
  useHighscore = true;
  puntuacion_promedio_bueno = 45;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

MayorMenorManager::MayorMenorManager(const ui::Node& layout) : JuegoContrarreloj(layout) {
  layout.get<ui::Text>("txt_desc_mayor").setText(Glosario::MAYOR());
  layout.get<ui::Text>("txt_desc_menor").setText(Glosario::MENOR());
  txt_word.setText(std::to_string(numero_actual));
  // The first number is only there to be remembered: no answer is taken until the second.
  bt_continuar.setText(Glosario::TOCA_PARA_CONTINUAR());
  alPulsar(bt_continuar, [this] {
    RefrescarArreglo();
    bt_continuar.hide();
  });
  EscucharGestos();
  EscucharFlechas();
}

int MayorMenorManager::SacarNumero(int anterior) {
  // Starting from `anterior` forces at least one draw, and a repeat is drawn again, so two numbers
  // in a row never tie. With -1, which lies outside 0 to 98, the first draw is accepted.
  int numero = anterior;
  while (numero == anterior) numero = platform::randomInt(0, 98);
  return numero;
}

void MayorMenorManager::RefrescarArreglo() {
  // The old number must be kept before the draw, which has to avoid it and is then compared with
  // it.
  numero_anterior = numero_actual;
  numero_actual = SacarNumero(numero_anterior);
  txt_word.setText(std::to_string(numero_actual));
  Preguntar(SacarRespuesta(), TIME_DEFAULT);
}

void MayorMenorManager::TweenMovimientoTecla() {
  const ui::Node tecla = txt_word.parent();
  // A tile 100 high travels 300: -300 when the answer is higher, +300 when it is lower.
  const float recorrido = 3 * tecla.size().y;
  Despedir(tecla, {0, respuesta == ES_MAYOR ? -recorrido : recorrido});
}

void MayorMenorManager::MostrarResultados() {
  TerminarDiciendo(respuesta == ES_MAYOR ? Glosario::MAYOR() : Glosario::MENOR(), Salida::Deslizada);
}
