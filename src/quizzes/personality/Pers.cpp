/*
 * Builds a quiz of ten questions about habits and tells the player how others see them. Unlike a
 * quiz with one fixed scale, each answer here has its own hand-set points, between 1 and 7. The
 * sum picks one of six descriptions, ordered from the most timid image to the most dominant.
 * Llenar first fills the questions, then calls hacerCuestionario, which reads them, and last sets
 * the thresholds and texts that give the sum its meaning.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void Pers::Llenar() {
  testTitle = "Como te ven los demas";
  instructions_test =
      "Este test le ayudará a conocer mejor su personalidad y a saber cómo la perciben los demás.\n\n"
      "Elija en cada pregunta la respuesta que más se acerque a su forma de ser.";
  urlResultado = paginaDeResultado("pers");

  // The points do not follow the order of the answers: for the way of walking they run 6, 4, 7, 2,
  // 1. They have to be edited together with their text, since neither the position nor the wording
  // lets anyone derive them. The lowest answers of the ten questions add up to 15 and the highest
  // to 64, so no complete set of answers falls outside that span. The question on colours is the
  // only one here that sets its own columns.
  questions = {
      pregunta("¿En qué momento del día se siente mejor?",
               {{"En la mañana", 2}, {"Durante la tarde", 4}, {"En la noche", 6}}),
      pregunta("Normalmente, usted camina...", {{"bastante rápido, con pasos largos", 6},
                                                {"bastante rápido, con pasos cortos rápidos", 4},
                                                {"no tan rápido con la frente bien alta", 7},
                                                {"no tan rápido, mirando al piso", 2},
                                                {"muy despacio", 1}}),
      pregunta("Cuando habla con alguien, usted...",
               {{"mantiene sus brazos cruzados", 4},
                {"tiene sus manos con los dedos entrecruzados", 2},
                {"tiene una o ambas manos en sus caderas", 5},
                {"toca o empuja a la persona con quien usted esta hablando", 7},
                {"juega con su oreja, toca su barbilla o su cabello", 6}}),
      pregunta("Cuando se relaja, se sienta con...",
               {{"sus rodillas dobladas pulcramente con las piernas juntas", 4},
                {"sus piernas cruzadas", 6},
                {"sus piernas estiradas", 2},
                {"una pierna doblada debajo suyo", 1}}),
      pregunta("Si algo le divierte de verdad, reacciona con...", {{"una risa grande, apreciable", 6},
                                                                   {"una risa, pero no muy fuerte", 4},
                                                                   {"una risita callada", 3},
                                                                   {"una sonrisa tímida", 2}}),
      pregunta("Al llegar a una fiesta o a una reunión, usted...",
               {{"hace una entrada fuerte para que todos lo noten", 6},
                {"hace una entrada callada buscando algún conocido", 4},
                {"hace una entrada tranquila e intenta pasar inadvertido", 2}}),
      pregunta("Está trabajando con toda su concentración y alguien le interrumpe. Usted...",
               {{"da la bienvenida al descanso", 6},
                {"se siente sumamente irritado", 2},
                {"varía entre estos dos extremos", 4}}),
      pregunta("¿Cuáles de los siguientes colores le gusta más?", {{"rojo o anaranjado", 6},
                                                                   {"negro", 7},
                                                                   {"amarillo o azul claro", 5},
                                                                   {"verde", 4},
                                                                   {"blanco", 2},
                                                                   {"marron o gris", 1}})
          .conColumnas(2, 1),
      pregunta("En la cama, justo antes de dormirse, usted está...", {{"extendido sobre su espalda", 7},
                                                                      {"extendido boca abajo", 6},
                                                                      {"de costado, ligeramente doblado", 4},
                                                                      {"con su cabeza en un brazo", 2},
                                                                      {"con su cabeza bajo las sabanas", 1}}),
      pregunta("A menudo sueña que...", {{"esta cayéndose", 4},
                                         {"esta luchando o esforzándose", 2},
                                         {"esta buscando algo o alguien", 3},
                                         {"esta volando o flotando", 5},
                                         {"usted normalmente duerme sin soñar", 6},
                                         {"sus sueños siempre son agradables", 1}}),
  };
  // Turns on the shuffling of questions and options, which leaves the sum unchanged because the
  // points are stored in each option. The call needs the filled list above it, while the
  // thresholds and results may follow, as it does not touch them.
  hacerCuestionario(*this);

  // Each number opens a band that belongs to the result in the same position: 0 to 19, 20 to 29,
  // 30 to 39, 40 to 49, 50 to 59, and from 60 on. Taking the first listed answer everywhere gives
  // 2 + 6 + 4 + 4 + 6 + 6 + 6 + 6 + 7 + 4 = 51, which belongs to the fifth description.
  range_results = {0, 20, 30, 40, 50, 60, 70, 100};
  // The texts have to stay in the order of rising totals. Inserting one in the middle without a
  // matching threshold would shift all the later descriptions to the wrong band. The lowest sum,
  // 15, belongs to the first and the highest, 64, to the sixth.
  results = {
      {"",
       "Los demás le ven como una persona tímida, nerviosa e indecisa, que prefiere que otro decida y "
       "encuentra problemas donde no los hay. Algunos hasta le creen aburrid@; solo sus amigos íntimos saben "
       "cuánto se equivocan.",
       "gn", "graphics/Tests/TestPers/resultado1"},
      {"",
       "Le ven como una persona meticulosa y exigente, muy cuidadosa, que trabaja sin prisa pero sin pausa. "
       "Antes de decidir lo examina todo con lupa, y después revisa la lupa.",
       "wg", "graphics/Tests/TestPers/resultado2"},
      {"",
       "Le consideran una persona sensata, prudente, cuidadosa y práctica. No hace amigos de un día para "
       "otro, pero les es leal de por vida. Su confianza tarda en llegar, y su perdón, si le traicionan, "
       "tarda todavía más.",
       "sy", "graphics/Tests/TestPers/resultado3"},
      {"",
       "Para los demás usted es una persona divertida, práctica y siempre interesante. Suele ser el centro "
       "de atención sin que se le suba a la cabeza, y le aprecian por su amabilidad, su consideración y su "
       "comprensión.",
       "jr", "graphics/Tests/TestPers/resultado4"},
      {"",
       "Le ven como una personalidad apasionante, cambiante y bastante impulsiva. Es líder por naturaleza y "
       "decide rápido, aunque no siempre acierte. Con su audacia y su gusto por la aventura, a su lado nadie "
       "bosteza.",
       "kz", "graphics/Tests/TestPers/resultado5"},
      {"",
       "Los demás sienten que a usted hay que tratarle con cuidado. Le ven extrovertid@, algo egoísta y muy "
       "dominante. Hay quien le admira, pero no todos se fían de usted. Piense antes de actuar y se ganará "
       "también su confianza.",
       "fp", "graphics/Tests/TestPers/resultado6"},
  };
}
