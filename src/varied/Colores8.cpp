/*
 * Runs a game of four picks among coloured buttons and builds a reading from them. Llenar supplies
 * the phrases and, for each colour, four texts, one per turn. The manager stores the indexes of
 * the picked colours in order, and their number tells which turn it is, so each click adds an
 * index and lets ContinuarInstrucciones choose between the next instruction and the results. The
 * order of the buttons in the layout has to match the order of the entries in results.
 */
#include "varied/Colores8.h"

#include <array>

#include "engine/Sonidos.h"
#include "platform/lists.h"

namespace {

// One key per turn, in playing order. The length of this array sets the number of picks, since the
// game ends once that number is no longer a valid index here. Another turn would also need a
// heading below and a fifth text for each colour.
constexpr std::array instrucciones = {Colores8::INSTRUCCIONES_1, Colores8::INSTRUCCIONES_2,
                                      Colores8::INSTRUCCIONES_3, Colores8::INSTRUCCIONES_4};
// Headings by turn: the first pick, the most attractive colour, goes under TITULO_DIRECCION, and
// the second, the least attractive, under TITULO_RECHAZO. Swapping two entries would put texts
// under the wrong heading.
constexpr std::array titulos_resultados = {Colores8::TITULO_DIRECCION, Colores8::TITULO_RECHAZO,
                                           Colores8::TITULO_POTENCIAL, Colores8::TITULO_ESTADO_ACTUAL};

}  // namespace

// An entry's index in results is the index of its button in list_buttons_colors, so 0 is blue and
// 7 is black. Inside an entry, the position of a text is the turn it belongs to. The title is
// empty because the headings come from the phrases.
void Colores8::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de los Colores";
  instructions_test =
      "Los tests de colores se basan en las emociones del individuo ya que cada color produce una reacción "
      "predecible. \n"
      "Este test le dará un resultado de acuerdo al estado de ánimo que tenga en este momento.";
  urlResultado = paginaDeResultado("colores");
  // There is no list of questions to step through; turns are counted by the colours picked.
  total_question = 0;
  // Needs an entry for each key in instrucciones and titulos_resultados. From the second on, the
  // instructions speak of the colours that are left, which holds because a picked button is
  // hidden.
  dic_frases_extras = {
      {INSTRUCCIONES_1,
       "Elija el color que MÁS LE ATRAIGA en este momento, sin asociarlo a ningún objeto en particular "
       "(carros, ropa, etc)"},
      {INSTRUCCIONES_2, "Ahora elija el color que MENOS LE ATRAIGA de los que quedan..."},
      {INSTRUCCIONES_3, "A continuación elija el color que LE LLAME MÁS LA ATENCIÓN de los que quedan..."},
      {INSTRUCCIONES_4, "Por último, elija el color que MÁS LE ATRAIGA de los que quedan..."},
      {TITULO_DIRECCION, "DIRECCIÓN Y OBJETIVOS"},
      {TITULO_RECHAZO, "COSAS QUE RECHAZA"},
      {TITULO_POTENCIAL, "POTENCIAL"},
      {TITULO_ESTADO_ACTUAL, "ESTADO ACTUAL"},
  };

  // Blue and green give the same text when picked in the second turn, as the least attractive
  // colour, so it is written once and used in both entries.
  const std::string dependencia =
      "Dependencia. La tenacidad y la fuerza de voluntad necesarias para luchar contra las dificultades "
      "presentes se han debilitado. Se siente sobrecargado, agotado y desorientado, pero continúa "
      "manteniéndose firme en su puesto. Resistencia a adoptar las medidas necesarias para resolver la "
      "situación tensa.";
  // Each colour has one reading for each of the four turns.
  results = {
      // Blue
      {"",
       Textos{"Deseos de Armonía. Desea un estado armonioso de vida tranquila y apacible que ofrezca una "
              "serena satisfacción y una sensación de pertenencia a algo o a alguien.",
              dependencia, "Imposibilidad de alcanzar la armonía. Permanece desvinculado sentimentalmente.",
              "Armonía alcanzada. Estado calmado y con un mínimo de trastornos. Le gusta sentirse relajado y "
              "llevarse bien con sus compañeros y todos sus íntimos."},
       "zl"},
      // Green
      {"",
       Textos{"Deseo de autoafirmación. Quiere superar toda oposición y conseguir el reconocimiento de los "
              "demás.",
              dependencia,
              "Necesidad de adaptación. La situación le impide establecerse según su conveniencia, pero cree "
              "que debe sacar el mejor provecho posible de todas las cosas tal como se le presentan.",
              "Autoafirmación lograda. Persistencia. Exige lo que cree que le es debido y se esfuerza para "
              "mantener su posición intacta."},
       "vr"},
      // Red
      {"",
       Textos{"Deseo de actividad intensa, vital y animada. Ansias de conseguir éxitos y conquistas; Gran "
              "deseo de vivir la vida lo más intensamente posible.",
              "Rechazo de la actividad. Situación amenazadora y peligrosa. Se violenta ante la idea de que "
              "le es imposible alcanzar sus objetivos y se aflige con su sentimiento de impotencia para "
              "solucionarlo.",
              "Actividad frenada. Paz y tranquilidad. Búsqueda de tranquilidad despúes de un período de "
              "sobreexcitación que lo ha dejado indiferente y carente de energía.",
              "Actividad efectiva. Estado activo, con progresos limitados que obtienen una recompensa "
              "insuficiente por los esfuerzos que realiza."},
       "rj"},
      // Yellow
      {"",
       Textos{"Optimismo. Necesita un cambio de situación o de amistades que le alivie de la tensión. Busca "
              "una solución que le abra nuevas y mejores posibilidades y que le permita realizar sus metas.",
              "Miedo a las decepciones. Esperanzas irrealizadas le han llevado a un estado de incertidumbre "
              "y aprehensión. Necesita sentirse seguro y evitar cualquier otra decepción; Pesimismo; Temor "
              "de perder prestigio.",
              "Apego a la creencia de que sus esperanzas e ideas son realistas, necesita ánimo y "
              "refirmación. Aplica normas muy estrictas para la elección de su pareja y quiere garantías "
              "contra cualquier pérdida o decepción.",
              "Atracción por todo lo nuevo, moderno o misterioso.Tendencia a aburrirse fácilmente con la "
              "monotonía de lo tradicional y lo corriente."},
       "mr"},
      // Violet
      {"",
       Textos{"Vanidad. Necesita sentirse identificado con algo o con alguien y desea ganar el apoyo de los "
              "demás por su trato agradable y amabilidad. Es sentimental y anhela una ternura de tipo "
              "romántico.",
              "Escasa capacidad empática. Le atrae todo lo que es de buen gusto, gracioso y sensible, pero "
              "mantiene su actitud crítica. Exige sinceridad así como protección contra su propia tendencia "
              "a ser excesivamente confiado.",
              "Capacidad empática. Es algo egocéntrico y por lo tanto, fácilmente se siente ofendido. Es "
              "sensible y sentimental, pero lo oculta a todos excepto a aquellos que le son muy íntimos.",
              "Sensibilidad. Busca expresar su necesidad de identificación en una atmósfera sensible e "
              "íntima donde una delicadeza estética y sentimental puede proveer de protección y educación."},
       "vl"},
      // Brown
      {"",
       Textos{
           "Deseo de satisfacción de necesidades corporales. Busca librarse de problemas y lograr un estado "
           "seguro de bienestar físico en el cual pueda relajarse y recuperarse.",
           "Exige estima de los demás. Tiene una necesidad insatisfecha de asociarse con aquellos cuyas "
           "normas de vida sean tan elevadas como las suyas; Este deseo de sobresalir lo aísla e inhibe su "
           "disposición para darse libremente. Aunque quiere entregarse y dejarse llevar, considera que ello "
           "es una debilidad que debe ser resistida.",
           "Necesidades corporales reprimidas. Anhelo de lograr satisfacción de actividades físicas.",
           "Necesidades corporales satisfechas. Se siente intranquilo e inseguro en la situación presente. "
           "Necesita mayor seguridad y un ambiente más afectuoso o que imponga un esfuerzo físico menor."},
       "cf"},
      // Grey
      {"",
       Textos{"Deseo de neutralidad. Renuente a participar; quiere evitar todo tipo de estímulos. Ha tenido "
              "que soportar demasiadas cosas de índole agotadora y exhaustiva y ahora desea protección y "
              "desligarse de todo.",
              "Rechazo a la neutralidad. Cree que la vida tiene mucho más que ofrecer y que existen todavía "
              "muchas cosas importantes por realizar; Cree que se debe sacar provecho a la vida lo más "
              "intensamente posible.",
              "Deseo de neutralidad reprimido. Quiere participar y verse envuelto en asuntos, pero trata de "
              "resguardarse de conflictos y molestias de modo que la tensión se reduzca.",
              "Neutralidad alcanzada. Representa una barrera entre los colores compensatorios que le "
              "preceden y los restantes; el punto en el cual la 'desconexión' se ha realizado."},
       "gr"},
      // Black
      {"",
       Textos{"Deseos de agresividad y enfrentamiento. Considera que las circunstancias presentes son "
              "desagradables y sobreimpositivas. Se niega a permitir que algo pueda influir sobre sus puntos "
              "de vista.",
              "Rechazo de la agresión. Deseo de tener control. Desea ser independiente, estar desligado de "
              "ataduras y libre de cualquier limitación, excepto aquellas que usted mismo se imponga por "
              "propia elección y decisión.",
              "Agresión reprimida. Cree que ciertas cosas se le interponen en su camino y que las "
              "circunstancias le están forzando a buscar vías alternativas y a abstenerse por el momento de "
              "algunos placeres.",
              "Agresividad ejercida. Conflictos e insatisfacciones de todo tipo refuerzan la necesidad de "
              "las compensaciones indicadas por sus objetivos."},
       "ng"},
  };
}

// The click handlers hold this, so the object has to stay at its address for as long as a button
// can call them.
Colores8Manager::Colores8Manager(const ui::Node& layout) : Juego(layout) {
  // A button is tied to its colour by its position in the list alone. The capture copies that
  // index, so each handler keeps its own value after the loop has moved on.
  for (auto [color, boton] : indexed(list_buttons_colors))
    alPulsar(boton, [this, color = color] {
      Sonidos::PlaySound(Sonidos::BUBBLE_MEDIUM);
      // Keeps a colour from being picked twice, so the four texts come from four different
      // colours.
      list_buttons_colors[color].hide();
      // Has to come before ContinuarInstrucciones, which takes the turn from the length of this
      // list. The other way round, the first instruction would show again after the first pick.
      list_colores_seleccionados.push_back(color);
      ContinuarInstrucciones();
    });
  ContinuarInstrucciones();
}

// The number of picks so far is also the index of the next instruction. With none it shows
// INSTRUCCIONES_1, after three INSTRUCCIONES_4, and after four the index 4 falls outside the
// array, which leads to the results.
void Colores8Manager::ContinuarInstrucciones() {
  const int indexPagina = count(list_colores_seleccionados);
  if (inRange(indexPagina, instrucciones))
    txt_comentario.setText(frase(instrucciones.at(indexPagina)));
  else
    MostrarResultados();
}

// Joins one heading and one text per turn. If red is picked first and blue second, the text opens
// with results[2] at 0 under DIRECCIÓN Y OBJETIVOS and goes on with results[0] at 1, the shared
// dependencia text, under COSAS QUE RECHAZA.
void Colores8Manager::MostrarResultados() {
  std::string lectura;
  for (auto [turno, color] : indexed(list_colores_seleccionados))
    lectura += "<size=35><color=#007684>" + frase(titulos_resultados.at(turno)) + "</color></size>\n\n" +
               listaDe(test_data.results[color].description).at(turno) + "\n\n";
  // The first pick alone decides this code: red first gives rj whatever follows. front() needs a
  // non-empty list, which holds because this point is reached after four picks.
  manager.resultadoUrl = test_data.results[list_colores_seleccionados.front()].imgUrl;
  Terminar();
  // The title stays empty since each part of the text carries its own heading.
  EscribirResultado("", lectura);
  // The entries in results name no picture to show.
  manager.resultados().img_resultados.hide();
}
