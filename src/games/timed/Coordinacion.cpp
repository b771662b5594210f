/*
 * Plays a queue of letters and digits in which the front tile must be swiped to its side.
 * `RefrescarArreglo` moves the queue on and asks about the new front; the swipes declared in the
 * class answer it.
 */
#include "games/timed/Coordinacion.h"

#include "platform/display.h"
#include "platform/random.h"
#include "platform/unicode.h"

const Glosario::Fila Coordinacion::INSTRUCTIONS_TEST = {
    "",
    ("Ponga a prueba su coordinación visual y motriz.\n\nDeslice el dedo hacia la derecha si es un NÚMERO\n"
     "Deslice hacia la izquierda si es una LETRA."),
    "",
    "",
    "",
    ""};

// No O, which would pass for a zero.
const Glosario::Fila Coordinacion::LETRAS_DISPONIBLES = {
    "AEIUBCDFGHJKLMNPQRSTVWYZ", "AEIUBCDFGHJKLMNÑPQRSTVWYZ", "AEIUBCDFGHJKLMNPQRSTVWYZ"};

void Coordinacion::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Coordinacion";
  instructions_test = INSTRUCTIONS_TEST[index_lenguaje];
  urlResultado = paginaDeResultado("coordinacion");
  useTime = true;
  useHighscore = true;
  puntuacion_promedio_bueno = 45;
  total_question = 0;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

CoordinacionManager::CoordinacionManager(const ui::Node& layout) : JuegoContrarreloj(layout) {
  layout.get<ui::Text>("txt_desc_letras").setText(Glosario::LETTER());
  layout.get<ui::Text>("txt_desc_numeros").setText(Glosario::NUMBER());
  // Every box needs a text first, because `RefrescarArreglo` copies them forward and reads the
  // front one.
  for (const ui::Text& caja : txts_contenedores) caja.setText(SacarObjeto());
  EscucharGestos();
  EscucharFlechas();
  RefrescarArreglo();
}

std::string CoordinacionManager::SacarObjeto() {
  if (platform::randomFloat(0, 1) > 0.5F) return std::to_string(platform::randomInt(1, 9));
  return platform::randomItem(utf8::characters(Coordinacion::LETRAS_DISPONIBLES()));
}

// Looks at the first byte only, so the box must not be empty. Ñ takes two bytes in UTF-8 and
// neither is a digit, so it counts as a letter.
int CoordinacionManager::SacarRespuesta() const {
  const char frente = txts_contenedores.front().text().front();
  return frente >= '1' && frente <= '9' ? ES_NUMERO : ES_LETRA;
}

// Only texts move, not boxes: "A", "4", "K" become "4", "K" and a new draw, and the answer is then
// a number.
void CoordinacionManager::RefrescarArreglo() {
  for (std::size_t i = 0; i + 1 < txts_contenedores.size(); ++i)
    txts_contenedores[i].setText(txts_contenedores[i + 1].text());
  txts_contenedores.back().setText(SacarObjeto());
  Preguntar(SacarRespuesta(), TIME_DEFAULT);
}

void CoordinacionManager::TweenMovimientoTecla() {
  const float recorrido = platform::canvasSize().x / 2;
  // The tile leaves towards the correct side, right for a number and left for a letter.
  Despedir(txts_contenedores.front().parent(), {respuesta == ES_NUMERO ? recorrido : -recorrido, 0});
}

void CoordinacionManager::MostrarResultados() {
  TerminarDiciendo(respuesta == ES_LETRA ? Glosario::LETTER() : Glosario::NUMBER(),
                   Salida::DeslizadaEnVertical);
}
