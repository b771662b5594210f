/*
 * Fills a quiz on party behaviour that adds up the points of fifteen answers and turns the total
 * into one of six profiles, from withdrawn to unrestrained. The questions are set first and passed
 * through the shared questionnaire setup, after which the thresholds and profiles are assigned as
 * two lists of equal length. Points belong to the option and not to its place in the list, so the
 * order in which answers are written says nothing about their value.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

// Relies on the shared setup for whatever it does not set itself: unlike Ecologico, it assigns no
// question time and does not turn option shuffling off. A change in those shared settings can
// therefore alter how this quiz behaves.
void Fiesta::Llenar() {
  testTitle = "Test de la Fiesta";
  instructions_test =
      "Elige la respuesta que más se parezca a tu forma de ser y contesta todas las preguntas con "
      "sinceridad. Al final sabrás qué papel te toca en la fiesta.";
  urlResultado = paginaDeResultado("fiesta");

  // Each score sits beside its text because the options follow no fixed order: the liveliest
  // answer comes first in some questions and second or last in others. Reordering the options of a
  // question is harmless as long as each text keeps its number. Scores run from 0 to 2 in the
  // main, but the first question and the one about the hour of leaving go up to 3. The latter has
  // no 0 option, so its lowest score is 1 and a complete quiz cannot total less than that.
  questions = {
      pregunta("¿Cómo sueles enterarte de que hay una fiesta?", {{"Lo oigo por ahí, de casualidad.", 0},
                                                                 {"Me invita el anfitrión en persona.", 2},
                                                                 {"Un amigo que va me lleva con él.", 3}}),
      pregunta("Cuando te invitan a una fiesta...", {{"Invento una excusa y no voy.", 0},
                                                     {"Voy si tengo con quién; si no, digo que no.", 1},
                                                     {"Digo que sí al instante, quede donde quede.", 2}}),
      pregunta("Se acerca el cumpleaños de un compañero que te cae muy bien. ¿Qué haces?",
               {{"Le organizo yo la fiesta.", 2},
                {"Espero a ver si me invitan.", 0},
                {"Lo felicito ese día y listo.", 1}}),
      pregunta("Esta noche hay un fiestón, pero mañana temprano tienes un compromiso importante...",
               {{"Me aguanto las ganas: primero el deber.", 0},
                {"Voy y lo disfruto hasta el final.", 2},
                {"Voy un rato y me retiro temprano.", 1}}),
      pregunta("Si te toca organizar una gran fiesta...",
               {{"Dejo muy claro que en mi casa no será.", 0},
                {"Pido ayuda a mis amigos con la lista de invitados.", 1},
                {"Invito a todos y les digo que traigan más gente.", 2}}),
      pregunta("En una fiesta de amigos o familiares se comparte lo que lleva cada uno. Tú...",
               {{"No compro nada: siempre llevo lo mío y los demás no llevan nada.", 0},
                {"No me fijo en cuánto pago ni en qué llevo.", 1},
                {"Lo pago todo y luego le cobro a cada uno su parte.", 2}}),
      pregunta("¿Qué sueles llevar cuando te invitan a una fiesta?",
               {{"Nada.", 0}, {"Licor, para que no falte!.", 2}, {"Aperitivos o bebidas.", 1}}),
      pregunta("¿Cómo es tu llegada a una fiesta?", {{"Ruidosa, para que todos se enteren.", 2},
                                                     {"Discreta, buscando alguna cara conocida.", 0},
                                                     {"Saludo a los míos y me presento a los demás.", 1}}),
      pregunta("La fiesta acaba de empezar, nadie baila y suena tu canción favorita...",
               {{"Espero a que haya más gente bailando.", 0},
                {"Saco a mi pareja; si no quiere, sigo en mi silla.", 1},
                {"Saco a alguien, aunque seamos los únicos.", 0}}),
      pregunta("Suena el éxito del momento, todos bailan y tú no tienes pareja...",
               {{"No importa, espero la próxima canción.", 0},
                {"Salgo a la pista sol@ o me uno a otra pareja.", 2},
                {"Bailo en mi sitio, a ver si alguien se anima.", 1}}),
      pregunta("Una persona muy atractiva no te quita los ojos de encima. ¿Qué haces?",
               {{"Le sostengo la mirada y hasta la saludo.", 2},
                {"La miro con disimulo y espero su próximo paso.", 1},
                {"Bajo la vista o finjo revisar el celular.", 0}}),
      pregunta("Alguien se sube a bailar sobre la mesa...",
               {{"¡Qué vergüenza si nos miran! Y pobre mesa.", 0},
                {"Ese alguien suelo ser yo.", 2},
                {"Si queda espacio, me subo también.", 1}}),
      pregunta("La fiesta se está poniendo aburrida. ¿Qué haces?",
               {{"Invento una excusa y me voy con educación.", 0},
                {"Espero un poco, por si se anima.", 1},
                {"Organizo juegos o lo que sea para salvarla.", 2}}),
      pregunta("Normalmente te vas de las fiestas...", {{"antes de las 10 de la noche.", 1},
                                                        {"entre 11PM y 1 de la madrugada.", 3},
                                                        {"después de las 3 AM.", 2}}),
      pregunta("Cuando decides irte de una fiesta...", {{"Me escabullo para no despedirme de todos.", 0},
                                                        {"La gente me ruega que me quede.", 2},
                                                        {"Me despido de todos, uno por uno.", 1}}),
  };
  // Needs the questions in place, so it stays below their assignment. The thresholds and profiles
  // come later and are not yet this quiz's own when the call runs.
  hacerCuestionario(*this);

  // With every question answered, totals run from 1 to 31. Read as lower bounds, the thresholds
  // give 1 to 3, 4 to 7, 8 to 14, 15 to 19, 20 to 25 and 26 to 31. The bands are uneven, so a
  // single point matters more at the edges: 14 still gives the shy profile, while 15 gives the
  // balanced one. Changing a score or adding a question shifts the totals, and these limits have
  // to be checked again.
  range_results = {0, 4, 8, 15, 20, 26};
  // Six profiles for six thresholds, paired by position, so an entry added to one list needs a
  // partner in the other. The titles are empty and the descriptions carry the verdict. Each
  // profile has its own picture, numbered in the same order as the bands, which means that
  // inserting a profile in the middle also affects the picture numbering.
  results = {
      {"",
       "Te cuesta un poco relacionarte, y en las fiestas te sientes como pez fuera del agua. Suéltate: en "
       "cuanto cruces un par de palabras, verás que pronto conoces a casi todo el mundo.",
       "dk", "graphics/Tests/TestFiesta/resultado1"},
      {"",
       "Tu cuerpo va a la fiesta, pero tu cabeza se queda repasando lo que falta por hacer, y así no hay "
       "quien se divierta. Disfruta el momento, que los pendientes no se van a escapar.",
       "vr", "graphics/Tests/TestFiesta/resultado2"},
      {"",
       "Eres tímid@: te encantaría divertirte más, pero no te atreves, aunque los pies se te muevan solos "
       "bajo la mesa. Suéltate y reserva tiempo para la diversión y los amigos.",
       "wg", "graphics/Tests/TestFiesta/resultado3"},
      {"",
       "Eres una persona tranquila que sabe pasarlo bien. Has encontrado el equilibrio entre las "
       "obligaciones y el ocio: bailas el sábado y rindes el lunes. ¡Sigue así!",
       "ls", "graphics/Tests/TestFiesta/resultado4"},
      {"",
       "¡Eres el alma de la fiesta! Tu nombre encabeza todas las listas de invitados y nunca pasas "
       "inadvertid@. Sigue disfrutando de la vida, sin olvidar tus obligaciones.",
       "eh", "graphics/Tests/TestFiesta/resultado5"},
      {"",
       "Eres puro desenfreno y contigo nadie se aburre: la fiesta termina cuando tú lo dices. Pero no todo "
       "es parranda. Deja algo de tiempo para el estudio, el trabajo y tu casa, si aún recuerdas dónde "
       "queda.",
       "tj", "graphics/Tests/TestFiesta/resultado6"},
  };
}
