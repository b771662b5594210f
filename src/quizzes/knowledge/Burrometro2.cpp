/*
 * Fills a quiz with ten riddles that turn on careless reading or hasty sums. Each riddle carries
 * its options and a closing text that explains the catch. The list is assigned as a whole, and
 * only then does the quiz go through the completion that it shares with the other quizzes of its
 * kind.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

// Leaves nothing of an earlier list in questions, so the content does not depend on how often it
// has run.
void Burrometro2::Llenar() {
  // The two questions with three options pass EN_LISTA and the eight with six pass EN_PAREJAS.
  // Wrong options often hold the result of the expected slip: halving 30 and adding 10 gives 25,
  // while dividing by 1/2 gives 60 and then 70. Likewise three pills at half an hour each suggest
  // 90 minutes, but they are taken at 0, 30 and 60.
  questions = {
      trivia(15s, EN_LISTA, "¿Hay 4 de julio en Inglaterra?",
             {"No", correcta("Si"), "Solo en años bisiestos"},
             "Claro que Inglaterra tiene 4 de julio: cae justo entre el 3 y el 5. Otra cosa es que lo "
             "celebren."),
      trivia(15s, EN_PAREJAS, "Algunos meses llegan al día 31. ¿Cuántos tienen 28 días, como mínimo?",
             {"Ninguno", "1", "2", "6", "11", correcta("12")},
             "Los doce meses tienen 28 días; casi todos, además, traen alguno de propina."),
      trivia(15s, EN_PAREJAS, "¿Cuántos outs hay en una entrada completa de béisbol?",
             {"1", "2", "3", "4", correcta("6"), "9"},
             "Una entrada completa tiene 6 outs: tres por cada equipo."),
      trivia(15s, EN_LISTA, "¿Puede un hombre casarse con la hermana de su viuda?",
             {"Por supuesto", "Solo tras un año de luto", correcta("No")},
             "Si tiene viuda es que está muerto, y eso complica bastante la boda."),
      trivia(15s, EN_PAREJAS, "Divide 30 entre 1/2 y súmale 10. ¿Cuánto da?",
             {"15", "25", "40", "50", correcta("70"), "80"},
             "Dividir entre 1/2 es multiplicar por 2: salen 60, y con 10 más, 70."),
      trivia(15s, EN_PAREJAS, "Llegas con las manos vacías, ves 3 manzanas y te llevas 2. ¿Cuántas tienes?",
             {correcta("Dos"), "Una", "Tres", "Cinco", "Media", "Ninguna"},
             "Tienes las dos manzanas que te llevaste. La otra se quedó donde estaba."),
      trivia(
          15s, EN_PAREJAS,
          "Tienes 3 pastillas y debes tomar una cada media hora, empezando ya. ¿Cuánto tardas en acabarlas?",
          {"30 minutos", "45 minutos", "90 minutos", "120 minutos", correcta("60 minutos"), "180 minutos"},
          "Tomas la primera pastilla ahora, la segunda a los 30 minutos y la tercera a los 60."),
      trivia(15s, EN_PAREJAS,
             "Un granjero tiene 17 ovejas y se le mueren todas menos 9. ¿Cuántas quedan vivas?",
             {"0", "7", "8", "17", correcta("9"), "26"},
             "Murieron todas las ovejas menos 9, así que quedan 9. No hacía falta restar nada."),
      trivia(15s, EN_PAREJAS, "¿Cuántos animales de cada sexo subió Moisés al arca del diluvio?",
             {"1", "2", correcta("0"), "3", "7", "40"},
             "Moisés no subió ningún animal: el del arca era Noé."),
      trivia(15s, EN_PAREJAS, "¿Cuántas estampillas de 2 centavos hay en una docena?",
             {"No sé", "Ninguna", "1", "2", "6", correcta("12")},
             "En una docena de estampillas siempre hay 12, cuesten lo que cuesten."),
  };
  // Needs the ten questions in place, since it works on this object. The title is a string of its
  // own, with a space that the class name lacks.
  completarBurrometro(*this, "Burrometro 2");
}
