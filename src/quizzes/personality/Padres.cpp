/*
 * Builds a quiz of sixteen statements about a parent and places the parent on one scale, from
 * hands-off to overprotective. The answers are worth 0, 1 or 2, and their sum falls into one of
 * three bands of equal width. Llenar prepares two reusable answer sets, fills the questions, calls
 * hacerCuestionario on them, and then sets the bands and their texts.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void Padres::Llenar() {
  testTitle = "Test de los Padres";
  instructions_test =
      "Descubra qué tipo de padre es usted, o de qué tipo serían los suyos.\n\n"
      "En este test, «padre» es el familiar que se encarga de la crianza, sea papá, mamá, la abuela o un "
      "tío.";
  urlResultado = paginaDeResultado("padres");

  // Serves eight questions in which doing something often speaks for a more protective parent. It
  // stays const because the same list is passed again and again.
  const std::vector<OptionTest> frecuencia = {{"Casi siempre", 2}, {"Algunas veces", 1}, {"Casi nunca", 0}};
  // The same points under agreement labels, for the questions on punishment and on care as a proof
  // of love.
  const std::vector<OptionTest> acuerdo = {{"Si", 2}, {"Algunas veces", 1}, {"No", 0}};
  // Two questions turn the frequency scale round: a child who almost never tidies up alone, or is
  // almost never left to explore, earns 2. They spell out their own options for that reason;
  // passing frecuencia would count them backwards.
  questions = {
      pregunta("El hijo tiene celular y, cuando sale, el padre lo llama para ver cómo está", frecuencia),
      pregunta("Cuando el padre dice que no a algo...",
               {{"Nunca cambia de parecer, debe ser respetado.", 2},
                {"Puede cambiar de parecer dependiendo de las razones.", 1},
                {"Es fácil de convencer para que cambie de decisión.", 0}}),
      pregunta("El padre habla con los profesores para seguir el progreso de su hijo",
               {{"Frecuentemente", 2}, {"Rara vez", 1}, {"Nunca", 0}}),
      pregunta("El padre ayuda a su hijo a hacer los deberes (tareas)", frecuencia),
      pregunta("El hijo pide algo que no se le puede dar y arma un berrinche. El padre suele...",
               {{"Ceder y complacer al hijo.", 2},
                {"Regañar o explicar por qué no puede complacerle.", 1},
                {"Mantenerse firme en su decisión.", 0}}),
      pregunta("¿Quién suele tomar las decisiones que afectan al hijo?",
               {{"El padre.", 2}, {"Ambos. Padres e hijos.", 1}, {"El hijo.", 0}}),
      pregunta("Si el hijo se porta mal, el padre cree necesario castigarlo", acuerdo),
      pregunta("El padre piensa que cuantos más cuidados da, más amor demuestra", acuerdo),
      pregunta("El hijo ordena él mismo su habitación o sus juguetes",
               {{"Casi nunca", 2}, {"Algunas veces", 1}, {"Casi siempre", 0}}),
      pregunta("El hijo se queja de que sus amigos de la misma edad tienen más libertad", frecuencia),
      pregunta("El padre le evita a su hijo los riesgos innecesarios y lo resguarda del mundo exterior",
               frecuencia),
      pregunta("Si el hijo no puede comer en casa, el padre le prepara algo para llevar", frecuencia),
      pregunta(
          "El padre prefiere que su hijo se reúna con los amigos en casa, bajo su mirada, y no en casa ajena",
          frecuencia),
      pregunta("El padre elige la actividad que hará su hijo después de clases (un deporte, un instrumento, "
               "baile)",
               frecuencia),
      pregunta("El padre deja que su hijo explore y se equivoque",
               {{"Casi nunca. El padre prefiere evitar que se equivoque.", 2},
                {"Algunas veces, dependiendo del caso.", 1},
                {"Casi siempre. Al caer o cometer errores se aprende.", 0}}),
      pregunta("Para visitar a un amigo, el hijo debe dejar anotados el teléfono y la dirección exacta",
               frecuencia),
  };
  hacerCuestionario(*this);

  // The totals 0 to 32, in three bands of eleven.
  range_results = {0, 11, 22};
  // One text per band: 0 to 10, 11 to 21, and 22 to 32. Sixteen middle answers total 16 and belong
  // to the second. With the other answers at 0, ten worth 2 and one worth 1 make 21, still the
  // second, while eleven worth 2 make 22, where the third begins. A seventeenth question would
  // raise the maximum to 34 and upset the equal widths.
  results = {
      {"Padre Despreocupado",
       "Es un padre tranquilo, que le da autonomía a su hijo para que crezca independiente. A veces, quizá, "
       "demasiada. Un poco más de supervisión no vendría mal: tanto silencio en la habitación suele "
       "significar algo.",
       "pd", "graphics/Tests/TestPadres/resultado1"},
      {"Padre Justo",
       "Es un padre equilibrado: protege a su hijo y a la vez le permite convertirse en una persona "
       "autónoma. Deja que se equivoque y se corrija, y sabe cuándo soltar la bicicleta.",
       "pj", "graphics/Tests/TestPadres/resultado2"},
      {"Padre Sobreprotector",
       "Fuera de casa quiere controlar cada paso de su hijo, y dentro lo tiene entre algodones. Lo hace por "
       "amor, pero los hijos necesitan espacio para equivocarse y crecer: una rodilla raspada también "
       "enseña.",
       "ps", "graphics/Tests/TestPadres/resultado3"},
  };
}
