/*
 * Fills a quiz with ten trick questions, each given 30 seconds where the first three quizzes of
 * the series give 15. Several depend on the exact spelling or punctuation of the question, so
 * rewording one can change its answer. The questions are set first and the quiz is completed
 * afterwards.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

// Depends on nothing that the object held before: the list is written out here in full and takes
// the place of the former one.
void Burrometro4::Llenar() {
  // The hunters' riddle works only with Cada Cual in capitals, as a name: one hunter shoots one
  // bird and 100 - 1 = 99 fly off. Read as each one, it would give 100 - 3 = 97, which is among
  // the wrong options. The right option stands first throughout, and correcta is still what marks
  // it. The only question with three options passes EN_LISTA; the others have four or six and pass
  // EN_PAREJAS.
  questions = {
      trivia(30s, EN_PAREJAS, "¿Cómo se llama a los hijos de Hércules en la mitología griega?",
             {correcta("Heráclidas"), "Herculitos", "Argonautas", "Titanes"},
             "Para los griegos Hércules era Heracles, y por eso sus hijos son los heráclidas. Lo de "
             "«herculitos», ni en casa."),
      trivia(30s, EN_PAREJAS,
             "Tienes 3 peces y tu primo jura que 2 se han ahogado por no saber nadar. ¿Cuántos siguen vivos?",
             {correcta("3"), "2", "1", "0"},
             "Siguen vivos los 3 peces: nadar es justo lo que mejor se les da. Tu primo te toma el pelo."),
      trivia(30s, EN_PAREJAS,
             "Tres cazadores ven 100 pájaros. Cada Cual, el único que dispara, mata uno, y el resto huye. "
             "¿Cuántos salen volando?",
             {correcta("99"), "97", "100", "0"},
             "Cada Cual es el nombre de un cazador. Él mató un pájaro y los otros 99 salieron volando."),
      trivia(30s, EN_LISTA, "¿De qué color son las cajas negras de los aviones?",
             {correcta("Naranjas"), "Negras", "Plateadas"},
             "Las cajas negras se pintan de naranja chillón para que sea más fácil encontrarlas."),
      trivia(30s, EN_PAREJAS,
             "¿Cuál es la mitad de 8, si lo dibujas y lo cortas con tijeras a lo alto o a lo ancho?",
             {correcta("Tres o cero"), "Cuatro", "Dos o seis", "Uno o siete"},
             "Si cortas el 8 de arriba abajo queda un 3; si lo cortas por la cintura, un 0."),
      trivia(30s, EN_PAREJAS,
             "Una mujer dice: «La hija de María es la madre de mi hija». ¿Qué es ella de María?",
             {correcta("La hija"), "La madre", "La abuela", "La nieta"},
             "«La madre de mi hija» es ella misma, así que es la hija de María."),
      trivia(30s, EN_PAREJAS, "¿Cuál es la tercera letra de «abecedario»?", {correcta("E"), "C", "B", "D"},
             "A, B, E: la tercera letra de la palabra «abecedario» es la E."),
      trivia(30s, EN_PAREJAS,
             "¿Qué pesa menos: un kilo de plumas en la Tierra o un kilo de piedras en la Luna?",
             {correcta("Las piedras!"), "Las plumas!", "Pesan igual!", "Depende del ave!"},
             "La masa es la misma, pero en la Luna todo pesa unas seis veces menos. Allí las piedras son más "
             "ligeras que las plumas aquí."),
      trivia(30s, EN_PAREJAS, "¿Cuál es la forma correcta de escribir una carta: dormido o durmiendo?",
             {correcta("Ninguna"), "Dormido", "Durmiendo", "Las dos"},
             "Ni dormido ni durmiendo: se escribe despierto, que si no sale muy mala letra."),
      trivia(30s, EN_PAREJAS, "¿Cuál es el mes más corto?",
             {correcta("Mayo"), "Febrero", "Octubre", "Diciembre", "Abril", "Junio"},
             "El mes más corto es mayo, que solo tiene cuatro letras. ¿Quién habló de días?"),
  };
  // Takes the quiz by reference to the object just filled, so it has to stay the last step, behind
  // the assignment.
  completarBurrometro(*this, "Burrometro 4");
}
