/*
 * Fills a personality quiz in which an answer gives points to several characters at once rather
 * than to one running total. An option carries six weights, and the position of a weight ties it
 * to the entry at the same position in the results list, so those two orders form one contract.
 * Filling runs from title, instructions and result page to the questions, then a time for each
 * question, then the shared questionnaire setup, and finally the results. The introduction is
 * picked by language, while the questions and results exist in Spanish alone.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

// Introductions indexed by language, so the position of a string matters as much as its text:
// position 1 is the Spanish one, and moving or inserting an entry shifts the language of those
// after it. Adjacent literals without a comma join into one string, which is why the Spanish text
// spans two source lines yet counts as a single entry. A comma added between them would make seven
// entries out of six.
const InstruccionesPorIdioma Cartoon::INSTRUCTIONS_TEST = {
    "",
    "¿A qué personaje animado se parece más? Responda las preguntas y averígüelo. Al final conocerá el "
    "resultado.",
    "LOADING...",
    "LOADING...",
    "LOADING...",
    "LOADING..."};

// The weights work by column. Choosing "Cena con velas para dos" (2,0,1,0,0,0) and then
// "Romántica" (2,0,1,1,0,0) adds up to (4,0,2,1,0,0), which puts the skunk two points ahead of the
// rabbit. A new option needs all six numbers, zeros included, because a short list would leave the
// last characters without a value. A new character needs a seventh number in every option as well
// as a seventh result.
void Cartoon::Llenar() {
  testTitle = "Test de Personajes Animados";
  // The lookup happens here and not later, so index_lenguaje must already hold the wanted language
  // when this method runs. A later change of language does not reach instructions_test until the
  // quiz is filled again. The index has to fall within the six entries of the table.
  instructions_test = INSTRUCTIONS_TEST.at(index_lenguaje);
  urlResultado = paginaDeResultado("cartoon");

  // Skunk, canary, rabbit, mouse, whirlwind, cat.
  questions = {
      pregunta("¿Cuál de las siguientes describe mejor su cita perfecta?",
               {{"Cena con velas para dos", {2, 0, 1, 0, 0, 0}},
                {"Parque de diversiones", {0, 1, 2, 1, 2, 0}},
                {"Patinar en el parque", {1, 1, 1, 0, 1, 0}},
                {"Concierto Musical", {0, 0, 1, 0, 1, 0}},
                {"Ir al cine", {1, 1, 1, 1, 0, 0}},
                {"Película en casa", {0, 0, 0, 0, 0, 2}}}),
      pregunta("¿Qué música no puede faltar en su lista?", {{"Alegre", {0, 1, 1, 1, 1, 0}},
                                                            {"Movida (mucha adrenalina)", {0, 0, 0, 1, 2, 0}},
                                                            {"Romántica", {2, 0, 1, 1, 0, 0}},
                                                            {"Rancheras, latinas", {0, 0, 0, 3, 0, 0}},
                                                            {"Baladas, pop", {1, 1, 1, 1, 0, 0}}}),
      pregunta("¿Qué tipo de película elige cuando le toca escoger?",
               {{"Comedia", {0, 1, 2, 1, 1, 0}},
                {"Terror", {0, 0, 0, 0, 2, 0}},
                {"Animadas, tiernas", {1, 2, 1, 1, 0, 0}},
                {"Romance", {2, 0, 1, 1, 0, 0}},
                {"Acción", {0, 0, 1, 1, 2, 0}}}),
      pregunta("Si pudiera elegir profesión, ¿con cuál se quedaría?", {{"Masajista", {2, 0, 0, 0, 0, 0}},
                                                                       {"Deportista", {0, 0, 0, 2, 0, 0}},
                                                                       {"Enfermería", {0, 2, 0, 0, 0, 0}},
                                                                       {"Comediante", {0, 0, 2, 0, 0, 0}},
                                                                       {"Policía", {0, 0, 1, 2, 1, 0}}}),
      pregunta("Le regalan una hora libre. ¿En qué la gasta?", {{"Hacer ejercicio", {0, 0, 0, 0, 2, 0}},
                                                                {"Leer", {0, 0, 2, 2, 0, 0}},
                                                                {"Paseo romántico", {2, 0, 0, 0, 0, 0}},
                                                                {"Jugar", {0, 2, 1, 0, 1, 0}},
                                                                {"Familia", {0, 1, 0, 2, 0, 0}},
                                                                {"Dormir", {0, 0, 0, 0, 0, 3}}}),
      pregunta("La gente suele decir que usted...", {{"Está loc@", {0, 0, 0, 0, 3, 0}},
                                                     {"Es inteligente", {0, 0, 1, 2, 0, 1}},
                                                     {"Es buen amig@", {0, 3, 0, 1, 0, 0}},
                                                     {"Es gracios@", {0, 0, 3, 0, 1, 0}},
                                                     {"Es romántic@", {3, 0, 0, 0, 0, 0}},
                                                     {"Es perezos@", {0, 0, 0, 0, 0, 3}}}),
      pregunta("¿Qué se le antoja comer ahora mismo?", {{"Un helado", {0, 1, 1, 0, 0, 0}},
                                                        {"Pizza", {0, 0, 1, 0, 1, 0}},
                                                        {"Caramelos", {0, 2, 0, 0, 0, 0}},
                                                        {"Pasta", {1, 0, 1, 0, 0, 0}},
                                                        {"Un taco", {0, 0, 0, 3, 0, 0}},
                                                        {"Una lasaña", {0, 0, 0, 0, 0, 3}}}),
      pregunta("¿Qué fiesta del año espera con más ganas?", {{"Halloween", {0, 0, 1, 0, 3, 0}},
                                                             {"Navidad", {0, 1, 0, 1, 0, 0}},
                                                             {"Año Nuevo", {0, 0, 0, 0, 1, 0}},
                                                             {"San Valentín", {3, 0, 0, 0, 0, 0}},
                                                             {"Carnaval", {0, 0, 1, 0, 2, 0}}}),
      pregunta("Tiene un pasaje gratis. ¿Adónde se va?", {{"París", {2, 0, 1, 0, 0, 0}},
                                                          {"Cancún", {0, 0, 1, 2, 1, 0}},
                                                          {"Las Vegas", {0, 0, 1, 0, 2, 0}},
                                                          {"Disney World", {0, 2, 0, 0, 0, 0}},
                                                          {"Hollywood", {0, 0, 2, 0, 0, 0}},
                                                          {"Venecia", {0, 0, 0, 0, 0, 2}}}),
      pregunta("¿Con quién le gustaría pasar el rato?", {{"Alguien inteligente", {0, 0, 2, 2, 0, 0}},
                                                         {"Alguien con buen humor", {0, 0, 2, 0, 1, 0}},
                                                         {"Alguien muy fiestero", {0, 0, 1, 0, 3, 0}},
                                                         {"Alguien que se vea bien", {1, 0, 1, 0, 1, 0}},
                                                         {"Alguien romántico", {2, 0, 0, 0, 0, 0}}}),
  };
  // Gives the same time of 30 to the ten questions in one place instead of repeating it in each
  // entry. The loop variable must stay a reference, since a plain copy would take the value and be
  // thrown away. It also has to follow the assignment to questions, which replaces the whole list
  // and any times set before it.
  for (QuestionTest& question : questions) question.time = 30;
  // The questions are complete at this point, with their times, but the results are not yet
  // assigned, so the shared setup cannot count on finding this quiz's characters there.
  hacerCuestionario(*this);

  // The order must match the weight columns: skunk, canary, rabbit, mouse, whirlwind, cat.
  // Swapping two entries here without swapping their columns would hand people the wrong
  // character, with no compile error. The columns are not evenly rich: taking the best weight in
  // each question gives 21 for the skunk and the whirlwind but 13 for the cat, which scores in
  // five of the ten questions. Keep that balance in mind when changing weights. The short third
  // strings end in "&" here, unlike those of Celos or Fiesta.
  results = {
      {"Eres Valentín, el zorrillo galán",
       "Romance, flores y una copa de vino: no necesitas nada más. Te tomas muy en serio tus compromisos, "
       "adoras a tu familia y jamás se te escapa un cumpleaños.",
       "lp&", "graphics/Tests/Cartoon/zorrillo"},
      {"Eres Alpiste, el canario tierno",
       "Eres un encanto y todo el mundo te quiere: esa amistad que nadie desea perder. Tienes mucha gracia y "
       "casi nunca pierdes la calma. Eso sí, vuela lejos de los traidores.",
       "tw&", "graphics/Tests/Cartoon/canario"},
      {"Eres Chispas, el conejo bromista",
       "Eres divertid@, amigable y popular, y sabes muy bien cómo caer en gracia. Entre salto y salto "
       "siempre vuelves a los valores de tu familia. La boda y los hijos llegarán... cuando termine la "
       "diversión.",
       "bg&", "graphics/Tests/Cartoon/conejo"},
      {"Eres Centella, el ratón veloz",
       "Eres inteligente y tu cabeza corre aún más que tus pies: tienes un plan para cada situación. Cuidas "
       "la mente y el cuerpo, y tus principios familiares son firmes como una roca.",
       "sp&", "graphics/Tests/Cartoon/raton"},
      {"Eres Remolino, el diablillo",
       "Eres salvaje y estás un poco loc@. Llevas la diversión al extremo y, nadie sabe cómo, mantienes el "
       "control. Cuidado con tanto giro: ese espíritu puede lastimarte a ti o a los demás.",
       "tz&", "graphics/Tests/Cartoon/remolino"},
      {"Eres Modorro, el gato dormilón",
       "Eres la calma en persona. Para ti el descanso es sagrado y nada te gusta más que dejarte consentir. "
       "De vez en cuando, baja del sofá y consiente tú también a los demás.",
       "gf&", "graphics/Tests/Cartoon/gato"},
  };
}
