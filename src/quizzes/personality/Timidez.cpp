/*
 * Builds a quiz that sorts the player into one of three degrees of shyness by counting answers per
 * profile. The three answers of each question go from shy to outgoing, and preguntaDePerfil gives
 * a point to the profile in the chosen position. Llenar fills the questions, calls
 * hacerCuestionario, and only then adjusts the starting score. The results keep the order of the
 * answers.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void Timidez::Llenar() {
  testTitle = "Test de Timidez";
  instructions_test =
      "La timidez es un estado de ánimo que afecta a las relaciones personales. Responda con sinceridad, que "
      "nadie está mirando, y descubra su grado de timidez.";
  urlResultado = paginaDeResultado("timidez");

  // Shy, moderate, outgoing.
  questions = {
      preguntaDePerfil("Comparado con sus amigos, ¿qué tan tímid@ es usted?",
                       {"Más tímid@", "Más o menos igual", "Menos tímid@"}),
      preguntaDePerfil("¿La timidez le acelera el corazón y le hace sudar las manos?",
                       {"Si, todo el tiempo!", "A veces", "No, nunca!"}),
      preguntaDePerfil("En un grupo de gente nueva, usted normalmente...",
                       {"Intenta pasar inadvertid@", "Habla solo cuando hace falta",
                        "Empieza la conversación, aunque no conozca a nadie"}),
      preguntaDePerfil("Quienes le conocen dicen que usted es...",
                       {"Callad@", "Buena persona", "Graciosa o Extrovertid@"}),
      preguntaDePerfil("En un grupo o equipo, usted suele ser...",
                       {"la persona que sigue", "ambas de acuerdo a la ocasión", "la persona que dirige"}),
      preguntaDePerfil("¿Se considera una persona popular?", {"No!", "No sé", "Si!"}),
      preguntaDePerfil("Si en una conversación no está de acuerdo con alguien...",
                       {"Prefiere guardar su opinión", "Depende del tema de conversación",
                        "Le dice su opinión sin problemas"}),
      preguntaDePerfil("¿Qué poder de superhéroe iría mejor con usted?",
                       {"Invisibilidad", "Leer la mente", "Super fuerza"}),
      preguntaDePerfil("En plena fiesta le pasan el micrófono para que diga unas palabras. Usted...",
                       {"Se niega rotundamente", "Depende de la ocasión", "Lo hace con mucho gusto"}),
      preguntaDePerfil("¿En qué momentos siente timidez?",
                       {"Siempre!", "Solo ante figuras de autoridad", "Nunca!"}),
  };
  // Has to run before the assignment below, because it fills initScore with zeros, three of them
  // here, and would wipe out the head start. That assignment writes three values by hand, so a
  // fourth profile would need a fourth value there.
  hacerCuestionario(*this);
  // The shy profile starts a point ahead.
  initScore = {1, 0, 0};

  // The head start settles a draw between the first two: five shy and five moderate answers end at
  // 6 to 5. It can also create one, as four shy, five moderate and one outgoing answer end at 5, 5
  // and 1.
  results = {
      {"Tímid@",
       "Usted es una persona tímida. Un investigador describió la timidez como la "
       "incomodidad de quien espera que el trato con los demás le salga mal. Preocúpese menos por lo que "
       "opinen: lo malo no es equivocarse, sino no intentarlo.",
       "1", "graphics/Tests/TestTimidez/timido"},
      {"Moderad@",
       "Su timidez es moderada. No es una persona cerrada, pero se guarda muchas cosas por miedo al qué "
       "dirán. Enfréntese a eso que le pone nervios@ y verá que solo hacía falta intentarlo.",
       "2", "graphics/Tests/TestTimidez/moderado"},
      {"Extrovertid@",
       "¿Timidez? Usted no sabe qué es eso. Es una persona extrovertida, sin miedo a lo que piensen los "
       "demás. Solo acuérdese de los tímidos: déjeles meter palabra y no les imponga su opinión.",
       "3", "graphics/Tests/TestTimidez/extrovertido"},
  };
}
