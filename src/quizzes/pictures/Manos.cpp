/*
 * Fills a seven-question quiz in which people look at their own hands and pick the option that
 * fits: finger length, spacing and shape, nails, palm line and fist. Llenar sets the title, result
 * page and instructions, lists the questions in a local table and passes object and table to
 * llenarConImagenes. It does not read index_lenguaje itself, so the texts it supplies are the same
 * Spanish ones for each language setting.
 */
#include "quizzes/pictures/lecturas.h"

// Long texts are split into adjacent literals, which the compiler joins with nothing in between.
// The space before a closing quote therefore counts: without it, "lo toman por " followed by
// "arrogancia" would run together as "porarrogancia". A comma lost between two literals merges two
// fields of an option into one and shifts those after it.
void Manos::Llenar() {
  testTitle = "Test de las Manos";
  // The name passed here is written apart from the picture folder TestManos given at the end, so
  // renaming one does not carry over to the other.
  urlResultado = paginaDeResultado("manos");
  // The blank line in the middle of the message comes from the two newlines inside the text, not
  // from the way the literals are split across source lines.
  instructions_test =
      "A veces el mejor indicador de nuestra personalidad es nuestro propio cuerpo. \n\nVeamos qué dicen sus "
      "manos de usted...";

  // The numbers in the option codes do not follow the list at its start: the first question uses
  // p2_a to p2_c and the second p1_a to p1_c, and only from the third on do number and position
  // agree. Treat a code as a fixed name for its option and do not derive it from the position, or
  // the first two questions would swap codes. The nail question has nine options, p5_a to p5_i,
  // against three in the others, and is the only one to set celda and colPortrait.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto =
           "Compare el largo de sus dedos índice y anular. (el segundo y cuarto dedo). ¿Cuál es más largo?",
       .tema = "El largo de sus dedos...",
       .opciones =
           {{"p2_a", "",
             "Su índice es más largo que el anular. Confía mucho en sí mism@, tanto que algunos lo toman por "
             "arrogancia. Disfruta de sus ratos a solas. No suele dar el primer paso, pero recibe con gusto "
             "la atención de los demás."},
            {"p2_b", "",
             "Sus dedos índice y anular miden lo mismo. Es una persona tranquila y pacífica, a la que "
             "incomodan los conflictos. Lleva su vida con orden, y con los suyos es leal y cariñosa."},
            {"p2_c", "",
             "Su anular es más largo que el índice. Tiene un carisma que no pasa inadvertido. Se arriesga "
             "más que la mayoría, y por eso suele alcanzar antes sus metas."}}},
      {.texto = "Compare el tamaño de su dedo meñique (el más pequeño) con la primera línea del dedo anular. "
                "Diga si el meñique está por debajo, igual o por encima de esa línea.",
       .tema = "El tamaño del meñique...",
       .opciones =
           {{"p1_a", "",
             "Queda por debajo de la línea. Cuando alguien le gusta, hace lo posible por disimularlo. Lo "
             "analiza todo antes de actuar y, si no ve el camino claro, se rinde con facilidad.",
             0},
            {"p1_b", "",
             "Llega justo a la línea. No siempre logra comunicarse tan bien como quisiera. Es cuestión de "
             "práctica: cuanto más converse, más fácil le resultará.",
             1},
            {"p1_c", "",
             "Pasa por encima de la línea. Tiene don de gentes y sabe hacerse entender. Expresar lo que "
             "siente no le cuesta ningún trabajo.",
             2}}},
      {.texto = "Coloque su mano en una posición relajada y observe la separación natural entre sus dedos...",
       .tema = "Separación de los dedos...",
       .opciones =
           {{"p3_a", "",
             "Muy separados. Tiene una personalidad abierta y un espíritu libre. Dice las cosas sin rodeos y "
             "hace amigos allá donde va."},
            {"p3_b", "",
             "Un poco separados. Se abre a los demás, aunque hay cosas que guarda solo para usted. Es una "
             "persona equilibrada y de buen humor."},
            {"p3_c", "",
             "Sin separación. Es reservad@: quien quiera conocerle de verdad tendrá que ganarse primero su "
             "confianza. Trata a todos con cortesía y se le da mejor escuchar que hablar."}}},
      {.texto = "Observe la forma de sus dedos y elija la más cercana...",
       .tema = "La forma de sus dedos...",
       .opciones =
           {{"p4_a", "",
             "Rectos. Suele esconder sus sentimientos y aparentar más fortaleza de la que tiene. Es just@, "
             "detesta las mentiras y tiene un gran corazón. No descansa hasta terminar sus tareas "
             "pendientes."},
            {"p4_b", "",
             "Afinados hacia la punta. Tarda en acercarse a la gente, pero cuando se enamora es muy leal y "
             "se entrega por completo. Es sensible y teme que le hagan daño. Lo que empieza, lo acaba."},
            {"p4_c", "",
             "Con los nudillos marcados. Deja pasar las cosas con facilidad y se reserva sus emociones. "
             "Tiene muy claro lo que le gusta y lo que no. Su corazón es noble y sabe perdonar."}}},
      {.texto = "Observe la forma de sus uñas y seleccione la más similar...",
       .tema = "La forma de sus uñas...",
       .opciones =
           {{"p5_a", "",
             "Alargadas verticalmente. Es una persona creativa, con mucha imaginación y buen ojo para los "
             "detalles. Las multitudes pueden llegar a agobiarle."},
            {"p5_b", "",
             "Alargadas horizontalmente. Dice lo que piensa sin dar vueltas, y por eso sus consejos son tan "
             "valiosos. La paciencia, en cambio, no es su fuerte."},
            {"p5_c", "",
             "Redondeadas. Es sociable y, como no toma partido, sabe mediar en cualquier discusión. Cuide "
             "que nadie se aproveche de su buena voluntad."},
            {"p5_d", "",
             "Forma de huevo. Es amigable y los demás saben que pueden contar con usted. Ante un desacuerdo, "
             "siempre busca el punto medio."},
            {"p5_e", "",
             "Cuadradas. Tiene un carácter fuerte, no teme a los riesgos y toma el mando con naturalidad. Lo "
             "que le cuesta es ceder y ser flexible."},
            {"p5_f", "",
             "Triangular hacia arriba. No, no significa que pertenezca a una sociedad secreta. Significa que "
             "tiene una mente brillante, llena de ideas frescas, y también una gran sensibilidad."},
            {"p5_g", "",
             "Triangular hacia abajo. Calma, esto no le hace miembro de ninguna sociedad secreta. Es "
             "brillante y siempre aporta ideas nuevas, aunque a veces le gusta mandar un poco más de la "
             "cuenta."},
            {"p5_h", "",
             "Forma Ovalada. Es una persona honesta, sincera y educada. Sabe salir adelante en las "
             "situaciones difíciles, aunque pierde la calma con facilidad."},
            {"p5_i", "",
             "Forma de diamante. Trabaja duro y nunca pierde de vista sus metas. Si le dan a elegir, "
             "prefiere hacerlo a solas."}},
       .celda = 100,
       .colPortrait = 5},
      {.texto = "Compare ambas manos y observe la línea de la palma señalada. Indique si es igual en ambas "
                "manos o está más arriba en alguna de las dos manos.",
       .tema = "La línea de su palma...",
       .opciones = {{"p6_a", "",
                     "A la misma altura en ambas manos. Es una persona dulce y sensata, poco amiga de los "
                     "cambios repentinos. Se casará con alguien que contará con la aprobación de todos."},
                    {"p6_b", "",
                     "Más arriba en la mano derecha. Le atraen las personas con más experiencia de la vida, "
                     "así que no sería raro que su pareja fuese mayor que usted."},
                    {"p6_c", "",
                     "Más arriba en la mano izquierda. Tiene un temperamento activo y algo agresivo. Le "
                     "encantan los desafíos y las relaciones llenas de pasión."}}},
      {.texto = "¿Cómo cierra instintivamente el puño?",
       .tema = "Cómo cierra el puño...",
       .opciones = {{"p7_a", "",
                     "Con el pulgar a un lado. Ayuda a los demás incluso cuando no le conviene, y protege a "
                     "quienes quiere. Tiene sed de conocimiento y mucha energía, pero poca paciencia."},
                    {"p7_b", "",
                     "Con el pulgar sobre los dedos. Es extrovertid@, y la gente admira su inteligencia y su "
                     "sinceridad. Confía en sus capacidades, aunque a veces le frena el miedo al fracaso."},
                    {"p7_c", "",
                     "Con el pulgar escondido. Es inteligente y elocuente, pero la timidez le gana y se "
                     "exige demasiado. Deje que los demás vean lo mejor de usted."}}},
  };
  // Of the options handed over here, only those of the little finger question carry a fourth
  // value: 0 below the line, 1 level with it and 2 above it, the order in which the prompt names
  // the cases. Each reading starts by naming the feature that was picked, such as "Rectos." or
  // "Cuadradas.", so if options are reordered, code and reading must move together.
  llenarConImagenes(*this, {.carpeta = "graphics/Tests/TestManos/"}, preguntas);
}
