/*
 * Runs a quiz against the clock in which a chain of small sums must be matched to 1, 2 or 3. A
 * right tap scores, raises the difficulty and asks again; a wrong tap or the end of the time leads
 * to `MostrarResultados`.
 */
#include "games/timed/CalculoMental.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Sonidos.h"
#include "games/frame/crecer.h"
#include "games/frame/sorteo.h"
#include "platform/lists.h"
#include "text/Glosario.h"

void CalculoMental::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Calculo Mental";
  instructions_test =
      "Ponga a trabajar esas neuronas con este divertido test de cálculo mental. No se asuste, solo necesita "
      "saber contar hasta 3!";
  urlResultado = paginaDeResultado("calculo_mental");
  useTime = true;
  useHighscore = true;
  total_question = 0;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// Each call writes one term and the sign of what is left. For 2 with `limite` 1, drawing 3 leaves
// -1, so " 3 -" is followed by " 1". Leaving `valor` out of the draw keeps the remainder from
// being 0, and so the last term within 1 to 3.
std::string SacarEcuacion(int resultado, int limite, const std::string& ecuacion) {
  const int valor = std::abs(resultado);
  if (limite <= 0) return ecuacion + ' ' + std::to_string(valor);
  const int termino = sortearSalvo(1, 3, valor);
  const int resto = resultado > 0 ? valor - termino : termino - valor;
  return SacarEcuacion(resto, limite - 1,
                       ecuacion + ' ' + std::to_string(termino) + (resto > 0 ? " +" : " -"));
}

CalculoMentalManager::CalculoMentalManager(const ui::Node& layout)
    : Juego(layout), Dificultad{.LIMITE_DIFICULTAD = 7, .TIME_DEFAULT = 5, .dificultad_actual = 1} {
  barra_tiempo.overTime = enJuego([this] { MostrarResultados(); });
  barra_tiempo.slider.show();
  // The number is looked up at the tap, so the handlers survive each reshuffle.
  for (int i = 0; i < count(list_button); ++i)
    alPulsar(list_button[i], [this, i] { OnClickButton(array_numeros_botones[i]); });
  SiguienteEcuacion();
}

void CalculoMentalManager::SiguienteEcuacion() {
  SiguienteNumero();
  array_numeros_botones = sortear(array_numeros_posibles);
  for (auto [i, etiqueta] : indexed(etiquetas)) etiqueta.setText(std::to_string(array_numeros_botones[i]));
  crecimiento_.cancel();
  // Taps count once the labels have grown; `OnClickButton` shuts them off again.
  crecimiento_ = crecer({etiquetas.begin(), etiquetas.end()}, 0, 0.5, [this] { manager.can_click = true; });
}

void CalculoMentalManager::SiguienteNumero() {
  barra_tiempo.PutTimer(TIME_DEFAULT - 0.05F * static_cast<float>(nivel_dificultad));
  respuesta_correcta = platform::randomItem(array_numeros_posibles);
  // Difficulty 1 gives two terms; difficulty 5 gives two to five.
  const int limite = platform::randomInt(1, std::max(1, dificultad_actual - 1));
  txt_pregunta.setText(SacarEcuacion(respuesta_correcta, limite));
  crecer({txt_pregunta}, 0, 0.5);
}

// `index` is the number on the button, not its position.
void CalculoMentalManager::OnClickButton(int index) {
  if (!manager.can_click) return;
  manager.can_click = false;
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  if (index != respuesta_correcta) {
    numeroElegido = index;
    return MostrarResultados();
  }
  AddCorrect();
  SubirDificultad();
  SiguienteEcuacion();
}

void CalculoMentalManager::MostrarResultados() {
  Terminar(Salida::DeVuelta);
  // The answers are 1 to 3, so -1 can only mean that nothing was chosen.
  const bool por_tiempo = numeroElegido == NINGUNO;
  EscribirResultado(txt_pregunta.text() + " = " + (por_tiempo ? "" : std::to_string(numeroElegido)) + " ??",
                    (por_tiempo ? Glosario::MUY_LENTO() + ", " : "") + Glosario::LA_RESPUESTA_CORRECTA_ERA() +
                        std::to_string(respuesta_correcta));
  manager.ColocarImagenGenerica();
}
