/*
 * Builds a quiz of nine riddles that hinge on the wording and one plain history question. Every
 * entry is made by trivia, which takes the seconds allowed, the layout, the question, the options
 * and the text that explains the answer. The list replaces whatever questions held before, and the
 * object then goes to completarBurrometro with its title.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

void Burrometro7::Llenar() {
  // Four answers reject every listed choice: the rooster, the match, the stone and the monkeys.
  // For the match and the monkeys the explanation names something left out of the options, the
  // match itself and the reader, so adding it to the list would give the question two right
  // answers. The falling egg depends on word order: «este último» points at the last thing named,
  // the concrete floor, so the sentence can't be turned round.
  questions = {
      trivia(15s, EN_PAREJAS, "¿Cuál de estos animales salta más alto que un edificio?",
             {correcta("Todos"), "Solo el canguro", "Solo la pulga", "Solo el puma", "Solo la rana",
              "Solo el delfín"},
             "Todos saltan más alto, porque los edificios no saltan."),
      trivia(15s, EN_PAREJAS, "¿En qué país nació Adolf Hitler, el dictador de Alemania?",
             {correcta("Austria"), "Alemania", "Polonia", "Suiza", "Bélgica", "Dinamarca"},
             "Hitler nació en 1889 en Braunau am Inn, Austria. No tuvo la nacionalidad alemana hasta 1932."),
      trivia(15s, EN_LISTA, "¿Tendrás algún día el problema de levantar un elefante con una sola mano?",
             {correcta("No!"), "Claro, pesa toneladas!", "Solo si es africano!"},
             "Ese problema no lo tendrás: a ver dónde encuentras un elefante con una sola mano."),
      trivia(30s, EN_LISTA,
             "Un hombre es el padre biológico de una criatura que, sin embargo, no es su hijo. ¿Es posible?",
             {correcta("Si es posible"), "Es imposible", "Solo en las telenovelas"},
             "La criatura no es su hijo porque es su hija."),
      trivia(30s, EN_PAREJAS,
             "Un gallo pone un huevo en lo alto de un tejado inclinado hacia el sur. ¿Hacia qué lado rueda?",
             {correcta("Ningún lado"), "Al sur", "Al norte", "Al este", "Al oeste"},
             "No rueda nada, porque los gallos no ponen huevos."),
      trivia(30s, EN_LISTA,
             "Un huevo cae desde un quinto piso contra un suelo de hormigón. ¿Qué le pasa a este último?",
             {correcta("Obviamente no se rompe"), "Obviamente se rompe"},
             "Al suelo de hormigón no le pasa nada. Del huevo mejor no hablemos."),
      trivia(30s, EN_PAREJAS,
             "Entras con un solo fósforo en un cuarto oscuro donde hay una vela, un farol, una estufa y una "
             "chimenea. ¿Qué enciendes primero?",
             {correcta("Ninguno de los anteriores"), "La vela", "El farol", "La estufa", "La chimenea"},
             "Lo primero que enciendes es el fósforo."),
      trivia(30s, EN_PAREJAS, "Tiras una piedra roja a un mar azul. ¿En cuál de estas piedras se convierte?",
             {correcta("Ninguna"), "En una morada", "En una azul", "En una verde", "En una blanca"},
             "La piedra sigue siendo roja; solo se convierte en una piedra mojada."),
      trivia(30s, EN_LISTA,
             "Imagina que estás en una piscina llena de tiburones hambrientos, sin escalera ni ayuda. "
             "¿Puedes salir sin un rasguño?",
             {correcta("Si"), "No hay escapatoria", "Solo con un arpón"},
             "Para librarte de los tiburones basta con que dejes de imaginarlos."),
      trivia(30s, EN_PAREJAS,
             "Entras en un cuarto donde un tití pinta, un macaco toca el piano y un mandril lee. ¿Qué mono "
             "es el primate más listo del cuarto?",
             {correcta("Ninguno"), "El tití", "El macaco", "El mandril", "Empatan los tres"},
             "El primate más listo del cuarto eres tú. O eso esperamos."),
  };
  // This function sets no member but questions, so any other setting the quiz needs has to come
  // from this call or from the class itself.
  completarBurrometro(*this, "Burrometro 7");
}
