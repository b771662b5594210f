/*
 * Pairs two games: spotting which letter is not on show, and judging whether an operation is true.
 * Two free functions draw the items without touching the screen, and the manager puts them on its
 * widgets and passes the right answer to the shared base. Each game is dealt again on its own,
 * after a right answer in it.
 */
#include "games/timed/MultiTarea1.h"

#include "games/frame/sorteo.h"
#include "games/timed/Coordinacion.h"
#include "platform/lists.h"
#include "platform/unicode.h"

const Glosario::Fila& MultiTarea1::LETRAS_DISPONIBLES = Coordinacion::LETRAS_DISPONIBLES;

void MultiTarea1::Llenar() {
  testTitle = "Test de Multitarea";
  urlResultado = paginaDeResultado("multitarea");
  puntuacion_promedio_bueno = 23;
  dic_frases_extras = {{CUAL_LETRA, "¿Cuál letra no está?"}, {CIERTO_O_FALSO, "¿Cierto o Falso?"}};
  // Has to follow the assignment above, which would otherwise wipe the shared comment.
  LlenarComun(*this);
}

LetraAusente sacarLetraAusente(const std::string& alfabeto) {
  // The alphabet is split into whole characters, so a letter of several bytes stays in one piece.
  // It must have at least five: four to show and one to leave out.
  Textos mostradas = sortear(utf8::characters(alfabeto), 5);
  const std::string ausente = mostradas.back();
  mostradas.pop_back();
  // If K, B, T, M and R are drawn, R is missing and K, B, T, M are shown. The options are then two
  // of those four plus R, shuffled so that its place gives nothing away.
  Textos opciones = sortear(mostradas, 2);
  opciones.push_back(ausente);
  return {mostradas, sortear(opciones), ausente};
}

Afirmacion sacarAfirmacion() {
  using platform::randomInt;
  const bool cierta = platform::randomFloat(0, 1) > 0.5F;
  const auto afirmar = [cierta](int a, const char* signo, int b, int resultado) {
    // A false result is always 1 to 4 too high, never equal to the real one, so `cierta` holds for
    // the text: 6 x 4 shows 24 when true and 25 to 28 when false.
    const int mostrado = cierta ? resultado : resultado + randomInt(1, 4);
    return Afirmacion{std::to_string(a) + signo + std::to_string(b) + " = " + std::to_string(mostrado),
                      cierta};
  };
  const int operacion = randomInt(1, 3);
  if (operacion == 3) {
    const int a = randomInt(1, 8);
    const int b = randomInt(1, 8);
    return afirmar(a, " x ", b, a * b);
  }
  if (operacion == 2) {
    // The smallest difference is 14 - 5 = 9, so no result is negative.
    const int a = randomInt(14, 29);
    const int b = randomInt(2, 5);
    return afirmar(a, " - ", b, a - b);
  }
  const int a = randomInt(14, 30);
  const int b = randomInt(7, 14);
  return afirmar(a, " + ", b, a + b);
}

MultiTarea1Manager::MultiTarea1Manager(const ui::Node& layout) : MultiTareaManager(layout) { InitGameplay(); }

void MultiTarea1Manager::InitGameplay() {
  layout.get<ui::Text>("text_pregunta1").setText(frase(MultiTarea1::CUAL_LETRA));
  layout.get<ui::Text>("text_pregunta2").setText(frase(MultiTarea1::CIERTO_O_FALSO));
  ResetearMiniGame1();
  ResetearMiniGame2();
}

void MultiTarea1Manager::ResetearMiniGame1() {
  // Restarts the countdown with the time left by the latest hardening.
  tarea1.Cronometrar();
  const LetraAusente letras = sacarLetraAusente(MultiTarea1::LETRAS_DISPONIBLES());
  for (auto [i, texto] : indexed(list_text)) texto.setText(letras.mostradas.at(i));
  // The method is named through this class because it is protected in the base, and C++ refuses a
  // pointer to it taken as a base member from here.
  Ofrecer(list_options1, letras.opciones, letras.ausente, &MultiTarea1Manager::RevisarRespuesta1);
}

void MultiTarea1Manager::ResetearMiniGame2() {
  tarea2.Cronometrar();
  const Afirmacion afirmacion = sacarAfirmacion();
  text_ecuacion.setText(afirmacion.texto);
  OfrecerSiONo(afirmacion.cierta, &MultiTarea1Manager::RevisarRespuesta2);
}
