/*
 * Fills a quiz with ten questions, most of them riddles that hang on a single word or comma. The
 * wording of each question therefore decides which option is right, and the closing text points at
 * the word that matters. Once the list is assigned, the quiz is passed on for the completing step.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

// Replaces the list in a single assignment, so questions never holds only some of the ten while
// this builds them.
void Burrometro3::Llenar() {
  // The comma in the sum about half of 2 carries the answer: 2 / 2 + 2 is 3, while half of 2 + 2
  // would be 2, which is offered as a wrong option. The right option comes first in eight
  // questions, third in the one about the Granma and last in the one about Caín, so correcta marks
  // it and not its place. EN_PAREJAS goes with four or six options here, and the one list of five
  // passes EN_LISTA.
  questions = {
      trivia(15s, EN_LISTA, "En plena carrera le quitas el puesto al que va segundo. ¿En qué posición vas?",
             {correcta("Segundo"), "Primero", "Tercero", "Último"},
             "Si adelantas al segundo, ocupas su lugar: vas segundo. El primero sigue tan campante."),
      trivia(15s, EN_PAREJAS,
             "Hay 10 pájaros en un árbol y un cazador derriba 2 a escopetazos. ¿Cuántos quedan en el árbol?",
             {correcta("0"), "2", "5", "8", "10", "12"},
             "No queda ningún pájaro: dos cayeron y los otros ocho no esperaron su turno."),
      trivia(15s, EN_PAREJAS,
             "Entre tres medios mosquitos y un mosquito y medio, ¿cuántos mosquitos pueden volar?",
             {correcta("1"), "2", "3", "4"},
             "Solo vuela el único mosquito que está entero. Las mitades no despegan."),
      trivia(
          15s, EN_LISTA,
          "¿Dónde comenzó la expedición del Granma, que puso en marcha la guerrilla de la Revolución cubana?",
          {"En Cuba", "En Argentina", correcta("En México"), "En Rusia", "En Estados Unidos"},
          "Los revolucionarios se prepararon en México, y el yate Granma zarpó de Tuxpan en noviembre de "
          "1956."),
      trivia(
          15s, EN_PAREJAS,
          "Un campesino junta en el mismo sitio 3 montones de paja y otros 4. ¿Cuántos montones tiene ahora?",
          {correcta("1"), "3", "4", "7", "12", "34"},
          "Al juntar los montones de paja queda uno solo; eso sí, bien grande."),
      trivia(15s, EN_PAREJAS, "¿Cuánto es la mitad de 2, más 2?", {correcta("3"), "1", "2", "4", "5", "6"},
             "La mitad de 2 es 1, y 1 más 2 son 3. La coma no estaba de adorno."),
      trivia(15s, EN_PAREJAS, "Según el Génesis, ¿quién mató a Caín?",
             {"Abel", "Adán", "Eva", "La serpiente", "Goliat", correcta("Nadie")},
             "En el Génesis nadie mata a Caín: el asesino fue él, y la víctima, Abel."),
      trivia(15s, EN_PAREJAS,
             "En unos 60 segundos, ¿cuántos plátanos puede comerse un gorila adulto con el estómago vacío?",
             {correcta("1"), "5", "12", "20", "30", "60"},
             "Solo uno: después del primer plátano, el gorila ya no tiene el estómago vacío."),
      trivia(15s, EN_PAREJAS,
             "La madre de Pablo tiene cinco hijos. Cuatro se llaman Pa, Pe, Pi y Po. ¿Y el quinto?",
             {correcta("Pablo"), "Pu", "Pum", "Pedro", "Pancho", "Quinto"},
             "Si es la madre de Pablo, el hijo que falta solo puede ser Pablo."),
      trivia(15s, EN_PAREJAS,
             "Adivinanza: PERRO empieza con P y termina con una letra que PERRO no tiene. ¿Cuál?",
             {correcta("T"), "O", "R", "E", "P", "RR"},
             "«Perro» empieza con P, y «termina» empieza con T. Todo dependía de dónde poner las comillas."),
  };
  // Follows the assignment, which would otherwise wipe out whatever this call had changed in the
  // list.
  completarBurrometro(*this, "Burrometro 3");
}
