/*
 * Fills a quiz with ten trick questions whose answers turn on a literal or unexpected reading of
 * the wording. Each entry goes through trivia with a time limit, a layout, the question, its
 * options and an explanation, and correcta marks the one right option in each list. The finished
 * list lands in questions, and completarBurrometro then receives the whole object together with
 * its title.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

void Burrometro6::Llenar() {
  // Explanations lean on the exact options, so edit both together. The wall question baits with 8,
  // because 8 men x 4 hours = 32 hours of work, shared by 4 men; the answer is 0 since the wall
  // already stands. Going from 100 to 0 takes ten steps, hence the bait «Diez veces», but only the
  // first one starts at 100. «Miércoles» wins by its nine letters.
  questions = {
      trivia(30s, EN_PAREJAS, "¿Qué porcentaje de la gente cumple años todos los días?",
             {correcta("0%"), "3%", "12%", "36%", "50%", "100%"},
             "Nadie cumple años todos los días: toca una vez al año, y gracias."),
      trivia(15s, EN_LISTA, "¿Hay alguna manera de llevar agua en un colador?",
             {correcta("Si"), "No, ninguna", "Solo si está hirviendo"},
             "Se puede llevar agua en un colador: basta con congelarla primero."),
      trivia(30s, EN_PAREJAS, "Cuanto más grande es, menos se ve. ¿Qué es?",
             {correcta("La oscuridad"), "La Luna", "Una montaña", "Una ballena", "Una hoguera", "La nariz"},
             "Cuanto mayor es la oscuridad, menos se ve. Pregúntale al dedo pequeño de tu pie."),
      trivia(30s, EN_LISTA, "¿Dónde hay más peces ya pescados?",
             {correcta("En una tienda de mascotas"), "Sueltos en el océano", "Nadando río arriba",
              "En el fondo de un lago"},
             "Los peces del océano, del río y del lago siguen libres. Solo los de la tienda han pasado ya "
             "por la red."),
      trivia(30s, EN_PAREJAS,
             "Una vaca está en medio del prado. ¿Qué es lo primero que da en cuanto sale el sol?",
             {correcta("Ninguna de las anteriores"), "Leche", "Queso", "Un ternero", "Los buenos días",
              "Una voltereta"},
             "Lo primero que da una vaca cuando sale el sol es sombra."),
      trivia(30s, EN_LISTA, "Todos duran 24 horas, pero ¿cuál es el día más largo de la semana?",
             {correcta("Miércoles"), "Lunes", "Viernes", "Sábado", "Domingo"},
             "El día más largo es el miércoles, con nueve letras. El lunes solo lo parece."),
      trivia(30s, EN_PAREJAS, "¿Puede un hombre pasar 365 días seguidos, de sol a sol, sin dormir?",
             {correcta("Si"), "No", "Solo con café", "Solo en un faro"},
             "Cualquiera pasa los días sin dormir: para eso están las noches."),
      trivia(30s, EN_LISTA, "¿Cuántos cachetes tiene una persona, de la cabeza a los pies?",
             {correcta("Más de 2"), "Justo 2", "Menos de 2"},
             "Tenemos cuatro cachetes: los dos de la cara y los dos sobre los que nos sentamos."),
      trivia(30s, EN_PAREJAS,
             "Ayer 8 hombres levantaron un muro en 4 horas. ¿Cuántas horas deben trabajar hoy 4 hombres para "
             "que ese muro esté hecho?",
             {correcta("0"), "2", "4", "8"}, "Ni una hora: el muro ya lo levantaron los otros ocho."),
      trivia(30s, EN_PAREJAS,
             "Empiezas en 100 y bajas de 10 en 10 hasta cero. ¿Cuántas veces le has restado 10 a 100?",
             {correcta("Una vez"), "Nueve veces", "Diez veces", "Cien veces"},
             "A 100 solo le restas 10 una vez. Después se lo restas a 90, a 80, a 70..."),
  };
  // Comes after the assignment so that the object handed over already holds its ten questions.
  completarBurrometro(*this, "Burrometro 6");
}
