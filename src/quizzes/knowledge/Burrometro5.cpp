/*
 * Fills a quiz with ten riddles in which the question itself gives the answer away or rests on a
 * false premise. All of them pass EN_PAREJAS and have four or six options. As in its sister
 * quizzes, the list comes first and the shared completion second.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

// Sets the ten questions anew at each call, whatever the list held until then.
void Burrometro5::Llenar() {
  // The wrong sums come from real slips: 3 + 3 x 3 + 3 is 3 + 9 + 3 = 15, but working from left to
  // right gives 21, and adding before multiplying gives 6 x 6 = 36. Where options end in an
  // exclamation or question mark, all those of the question do, so the mark does not single out
  // the right one. The question about «actualmente» has 15 seconds, the other nine 30.
  questions = {
      trivia(30s, EN_PAREJAS, "Carolina tiene una hermana. No es su nombre. ¿Cómo se llama la hermana?",
             {correcta("No!"), "Carolina!", "Hermana!", "Nadie!", "Carol!", "Lina!"},
             "La hermana de Carolina se llama No. Lo decía la pregunta: «No» es su nombre."),
      trivia(15s, EN_PAREJAS,
             "México se escribe con X y Méjico con J. Y «actualmente», ¿con qué letra se escribe?",
             {correcta("A"), "X", "J", "G"},
             "La palabra «actualmente» se escribe con A. México solo pasaba por ahí."),
      trivia(30s, EN_PAREJAS,
             "Un gallo sale de Buenos Aires hacia Ushuaia, 2400 km al sur. ¿Cuántos días se pasará volando?",
             {correcta("0 días"), "2 días", "5 días", "12 días", "24 días", "30 días"},
             "Ni un día: un gallo apenas revolotea unos metros. Más le vale ir en autobús."),
      trivia(30s, EN_PAREJAS, "¿Qué letra falta al final de EFMAMJJASON?",
             {correcta("D"), "E", "M", "P", "S", "Z"},
             "EFMAMJJASON son las iniciales de los meses, y falta la D de diciembre."),
      trivia(30s, EN_PAREJAS,
             "Un avión se estrella justo en la frontera entre México y Estados Unidos. ¿Dónde entierran a "
             "los supervivientes?",
             {correcta("En ningún sitio"), "En México", "En Estados Unidos", "En la frontera",
              "En su país natal", "Mitad y mitad"},
             "A los supervivientes no se les entierra. Protestarían muchísimo."),
      trivia(30s, EN_PAREJAS, "¿Cuánto es 3 + 3 x 3 + 3?", {correcta("15"), "21", "36", "12"},
             "La multiplicación va primero: 3 + 9 + 3 son 15."),
      trivia(30s, EN_PAREJAS,
             "Una palmera tiene 12 frutos y el viento tira 4. ¿Cuántas manzanas quedan en la palmera?",
             {correcta("0"), "4", "8", "12"},
             "Ninguna: las palmeras dan cocos o dátiles, pero manzanas, jamás."),
      trivia(30s, EN_PAREJAS,
             "Un tren eléctrico viaja hacia el norte y el viento sopla hacia el este. ¿Adónde va el humo?",
             {correcta("A ninguna parte!"), "Al sur!", "Al este!", "Al sureste!"},
             "Los trenes eléctricos no echan humo. Y si lo echan, bájate."),
      trivia(30s, EN_PAREJAS,
             "Juguemos a que 3 es igual a 1, y está prohibido decir «tres». ¿Cuánto es 1 + 1 + 1?",
             {correcta("1"), "3", "9", "111"}, "1 + 1 + 1 son 3, y habíamos quedado en que 3 es igual a 1."),
      trivia(30s, EN_PAREJAS, "¿De qué color eran las mangas del chaleco blanco de Napoleón?",
             {correcta("Ningún color?"), "Blancas?", "Azules?", "Doradas?"},
             "Los chalecos no tienen mangas, por muy emperador que seas."),
  };
  // Has to find the list already filled, as the assignment above would undo any change made to it
  // beforehand.
  completarBurrometro(*this, "Burrometro 5");
}
