/*
 * Fills a quiz with ten questions about misleading names. In the first nine the answer that the
 * name suggests is wrong, and in the tenth, on the Thirty Years' War, it is right, a joke that its
 * explanation makes by asking whether the player still trusted it. The list is built in one
 * assignment, and the finished quiz is then handed on to be completed.
 */
#include "quizzes/knowledge/concurso.h"
#include "quizzes/knowledge/knowledge.h"

using namespace std::chrono_literals;

// Assigns the whole list and adds nothing to an older one, so calling it again puts the same ten
// questions in place and not twenty.
void Burrometro::Llenar() {
  // One option of each question is wrapped in correcta, and its place varies: second of four in
  // the first question, fifth of six in the one about the kiwi. The closing text gives the same
  // answer in words, so the two have to change together. The first question passes {1, 2} where
  // the other nine pass EN_LISTA.
  questions = {
      trivia(15s, {1, 2}, "¿Cuánto duró la Guerra de los Cien Años?",
             {"100 años", correcta("116 años"), "99 años", "150 años"},
             "La Guerra de los Cien Años duró 116, de 1337 a 1453. Alguien redondeó con mucha alegría."),
      trivia(15s, EN_LISTA,
             "¿De qué animales se ha sacado siempre el catgut, la «tripa de gato» de los cirujanos?",
             {correcta("De ovejas y caballos"), "De gatos y linces", "De gusanos de seda",
              "De ballenas y focas"},
             "El catgut se hace con intestinos de ganado, como ovejas y caballos. Los gatos pueden dormir "
             "tranquilos."),
      trivia(15s, EN_LISTA, "¿En qué país se fabrican los auténticos sombreros de Panamá?",
             {"Panamá", "Brasil", correcta("Ecuador"), "Chile"},
             "Los sombreros de Panamá se tejen en Ecuador con paja toquilla. Deben el nombre al lugar desde "
             "donde se vendían al mundo."),
      trivia(15s, EN_LISTA, "¿En qué mes se celebra el aniversario de la Revolución de Octubre rusa?",
             {"En Octubre", correcta("En Noviembre"), "En Septiembre", "En Enero"},
             "La Revolución de Octubre se conmemora el 7 de noviembre. En 1917 Rusia usaba el calendario "
             "juliano, que iba trece días por detrás."),
      trivia(15s, EN_LISTA, "¿De qué animales suele salir el pelo de los pinceles «de pelo de camello»?",
             {"De camellos", "De dromedarios", correcta("De ardillas"), "De gatos"},
             "Los pinceles «de pelo de camello» suelen ser de ardilla, a veces mezclada con cabra o poni. El "
             "pelo del camello es demasiado lanoso."),
      trivia(15s, EN_LISTA, "Según la tradición, ¿de qué animales les viene el nombre a las islas Canarias?",
             {"De los canarios", correcta("De los perros"), "De los cangrejos", "De los canguros"},
             "Los romanos contaban que Canaria se llamaba así por sus grandes perros, «canes» en latín. El "
             "pájaro tomó el nombre de las islas, y no al revés."),
      trivia(15s, EN_LISTA, "¿Cuál era el primer nombre del rey Jorge VI del Reino Unido?",
             {"Jorge", correcta("Alberto"), "Eduardo", "Enrique", "Guillermo"},
             "Jorge VI se llamaba Alberto Federico Arturo Jorge. Para reinar eligió el último de la lista."),
      trivia(15s, EN_LISTA, "¿De qué color tiene la cabeza el macho del pinzón púrpura?",
             {"Violeta", "Azul", "Verde", correcta("Carmín"), "Amarillo", "Negro"},
             "El pinzón púrpura es en realidad carmín, como si lo hubieran mojado en jugo de frambuesa."),
      trivia(15s, EN_LISTA,
             "¿De qué país salieron las primeras grosellas chinas vendidas con nombre de pájaro?",
             {"China", "Japón", "India", "Perú", correcta("Nueva Zelanda"), "Australia"},
             "La grosella china es el kiwi. La planta es de origen chino, pero fue Nueva Zelanda la que "
             "exportó la fruta y le puso el nombre de su ave nacional."),
      trivia(15s, EN_LISTA, "¿Cuánto duró la última Guerra de los Treinta Años?",
             {correcta("30 años"), "27 años", "36 años", "43 años"},
             "La Guerra de los Treinta Años duró 30, de 1618 a 1648. ¿A que ya no te fiabas?"),
  };
  // Comes after the assignment because it receives the quiz itself: anything it put into questions
  // earlier would be overwritten.
  completarBurrometro(*this, "Burrometro");
}
