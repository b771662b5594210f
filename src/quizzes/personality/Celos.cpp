/*
 * Fills a jealousy quiz that is scored on a single scale: an answer adds 2, 1 or 0 points, and the
 * total selects one of three verdicts. Question wording and scores go in first, the shared
 * questionnaire setup runs on them, and then the thresholds and the verdicts are set as two
 * parallel lists. A higher total means stronger jealousy, so the verdicts must stay ordered from
 * mildest to most severe.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void Celos::Llenar() {
  testTitle = "Test de los Celos";
  instructions_test =
      "Los celos son la respuesta emocional que surge cuando sentimos amenazado algo que consideramos "
      "nuestro. "
      "Conteste con sinceridad y descubra si los suyos son normales o se pasan de la raya.";
  urlResultado = paginaDeResultado("celos");

  // Shared answer lists for questions with no special wording, to keep their scores identical.
  // This one serves two questions and aVeces serves seven; they differ just in the middle label.
  // Both are const, so building one question cannot alter the options of the next. Editing a score
  // here changes every question that uses the list.
  const std::vector<OptionTest> algunasVeces = {{"Si", 2}, {"Algunas veces", 1}, {"No", 0}};
  const std::vector<OptionTest> aVeces = {{"Si", 2}, {"A veces", 1}, {"No", 0}};
  // Twenty questions with a top score of 2 give totals from 0 to 40. Each question is phrased so
  // that agreeing is the jealous answer and scores 2. A question worded the other way round needs
  // its scores reversed, or it would pull the total in the wrong direction.
  questions = {
      pregunta("¿Siente celos por algún amig@ de su pareja?",
               {{"Si, de vari@s", 2}, {"Si, de un@", 1}, {"No, de ningun@", 0}}),
      pregunta(
          "Si ve a su pareja por la calle con alguien que usted no conoce, ¿necesita averiguar quién es?",
          {{"Por supuesto!", 2}, {"Depende, si es atractiv@", 1}, {"No", 0}}),
      pregunta("¿Sería capaz de seguir a su pareja para ver adónde va?",
               {{"Si, ya lo he hecho", 2},
                {"Si sería capaz aunque no lo he hecho", 1},
                {"No, no sería capaz", 0}}),
      pregunta("¿Revisaría la cartera, el correo o los mensajes del celular de su pareja?",
               {{"Si, ya lo he hecho", 2},
                {"Si lo haría si me da razones para sospechar", 1},
                {"No, no lo haría", 0}}),
      pregunta("¿Le molesta que su pareja sea el centro de atención en una reunión?",
               {{"Si, mucho", 2}, {"Un poco", 1}, {"No me molesta", 0}}),
      pregunta("¿Le molesta que otras personas se deshagan en atenciones con su pareja?",
               {{"Si, me irrita", 2}, {"Depende, sin son atractiv@s", 1}, {"No me molesta", 0}}),
      pregunta("¿Le incomoda que su pareja se muestre cariñosa con otras personas?", algunasVeces),
      pregunta("¿Le sienta mal que su pareja salga con sus amistades sin usted?", algunasVeces),
      pregunta("Cuando están en grupo, ¿vigila cada gesto de su pareja y se inquieta si la pierde de vista?",
               {{"Si, siempre!", 2}, {"Algunas veces", 1}, {"No", 0}}),
      pregunta("¿Tiene un mal presentimiento cuando su pareja viaja sin usted?", aVeces),
      pregunta("¿Cree que su pareja sería capaz de engañarle?",
               {{"Si, ya lo ha hecho", 2}, {"Podría ser", 1}, {"No", 0}}),
      pregunta("¿Le molesta que su pareja tenga actividades en las que usted no participa?",
               {{"Si me molesta", 2}, {"Algunas veces", 1}, {"No me molesta", 0}}),
      pregunta("¿Le molesta que su pareja tenga muchas amistades?",
               {{"Si me molesta", 2}, {"Solo algunas me molestan", 1}, {"No me molesta", 0}}),
      pregunta("¿Ha sentido celos con todas las parejas que ha tenido?",
               {{"Si, siempre", 2}, {"Algunas veces", 1}, {"No, nunca", 0}}),
      pregunta("¿También siente celos cuando se trata de sus mejores amig@s?", aVeces),
      pregunta("¿Suele pensar que alguien quiere quitarle a su pareja?", aVeces),
      pregunta("¿Se angustia al separarse de su pareja, aunque sea por poco tiempo?", aVeces),
      pregunta("¿Se pone nervios@ o se enoja si su pareja se queda mirando a otra persona?", aVeces),
      pregunta("¿Necesita tener bajo control todos los movimientos de su pareja?", aVeces),
      pregunta("¿Piensa que usted no es suficiente para su pareja?", aVeces),
  };
  hacerCuestionario(*this);

  // Read as lower bounds, these give 0 to 4, 5 to 14 and 15 to 40, one band per verdict below.
  // Five answers of "A veces" and fifteen of "No" total 5 and just enter the second band; eight of
  // "Si" total 16 and land in the third. Adding or removing questions changes the maximum but not
  // these numbers, so they need checking together.
  range_results = {0, 5, 15};
  results = {
      {"Despreocupad@",
       "Los celos no van con usted, y eso da mucha paz. Pero todos los extremos son malos: quizá confía "
       "demasiado, o quizá lo que siente por su pareja no es tan fuerte como cree.",
       "pd", "graphics/Tests/Generico/resultado1"},
      {"Celos Normales",
       "Sus celos están dentro de lo normal, siempre que no sean intensos. Son como la sal: una pizca no "
       "hace daño. Repase las situaciones en las que respondió que sí y atiéndalas antes de que crezcan.",
       "cn", "graphics/Tests/Generico/resultado2"},
      {"Muchos Celos",
       "Sus celos son excesivos: ve a su pareja como una posesión que teme perder. Preste atención, porque "
       "son señales de unos celos patológicos, capaces de destruir justo la relación que quiere conservar.",
       "mc", "graphics/Tests/Generico/resultado3"},
  };
}
