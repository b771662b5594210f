/*
 * Fills a test in which the user first draws a tree and then answers nine questions about the
 * drawing. Each question describes one feature, such as size, line or roots, and each option pairs
 * a possible drawing with its reading. Llenar sets the title, the result page, the instructions
 * and the drawing mode itself. It then hands the test and the list of questions to
 * llenarConImagenes, together with the settings that hold for the whole test. No option carries a
 * value of its own, so the outcome lies in the readings.
 */
#include "quizzes/pictures/lecturas.h"

namespace {

// Cell size for the questions with just two options, six of the nine. The three with three options
// (size, position and ground) leave celda at its default. Nothing here derives the size from the
// number of options, so a question that gains or loses one needs its celda line checked by hand.
constexpr float CELDA_DE_PAREJA = 220;

}  // namespace

void Arbol::Llenar() {
  testTitle = "Test del Arbol";
  urlResultado = paginaDeResultado("arbol");
  instructions_test =
      "A continuación deberá dibujar un árbol, tómese su tiempo para que el resultado sea acertado...";
  // The questions speak of a tree already drawn, asking how thick its line is or whether it has
  // roots. Without the drawing mode they would refer to a picture that the user never made.
  useDrawMode = true;

  // Each option holds a key, the label to choose and the reading. Someone who drew a floating tree
  // picks "Sin suelo", with the key "6_no_ground", and the reading beside it falls under the theme
  // "El suelo". Keys begin with the number of their question, from 1 to 9, which keeps them
  // distinct although all the questions share one folder. The designated fields must stay in the
  // order in which the struct declares them, or the code does not compile. A field left out, such
  // as celda or colLandscape, keeps its default.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto = "Tamaño: ¿De qué tamaño es el árbol en relación al espacio de dibujo? \nPequeño, Mediano o "
                "Grande? ",
       .tema = "Tamaño del árbol",
       .opciones = {{"1small", "Pequeño",
                     "Pequeño en relación al espacio de dibujo: usted es prudente y cuida mucho en qué gasta "
                     "su tiempo y su dinero."},
                    {"1med", "Mediano",
                     "Mediano en relación al espacio de dibujo: administra su tiempo y su dinero con "
                     "equilibrio, sin derrochar ni privarse de lo que importa."},
                    {"1big", "Grande",
                     "Grande en relación al espacio de dibujo: comparte lo que tiene con generosidad, aunque "
                     "a veces se descuida con el tiempo o con el dinero."}},
       .colLandscape = 2},
      {.texto = "Línea: ¿De qué grosor es la línea?\n Gruesa o Delgada?",
       .tema = "Grosor de la línea",
       .opciones =
           {{"2gross", "Gruesa",
             "Línea firme y gruesa: es el trazo de una persona fuerte, decidida y segura de sí misma."},
            {"2thin", "Delgada",
             "Línea delgada: es moderad@ y de hablar suave. En ocasiones prefiere no llamar la atención."}},
       .celda = CELDA_DE_PAREJA},
      {.texto = "Ubicación: ¿En qué zona dibujó el árbol con respecto al espacio de dibujo?. \nEn la parte "
                "superior, inferior o central?",
       .tema = "Ubicación del árbol",
       .opciones = {{"3top", "Mitad Superior",
                     "En la mitad superior: tiene un espíritu independiente y necesita mucha libertad para "
                     "sentirse a gusto."},
                    {"3center", "Central",
                     "En el centro: sabe organizarse bien y le gusta planear las cosas con anticipación."},
                    {"3bottom", "Mitad inferior",
                     "En la mitad inferior: tiene los pies en la tierra. Es una persona práctica y sensata, "
                     "en la que se puede confiar."}}},
      {.texto = "Nivel de detalle: ¿dibujó solo el contorno general o agregó detalles al árbol?",
       .tema = "Nivel de detalles",
       .opciones = {{"4detail", "Con detalles",
                     "Con muchos detalles: no se conforma con la superficie. Le gusta llegar al fondo de las "
                     "cosas y conocer cada pormenor."},
                    {"4no_detail", "Sin detalles",
                     "Con pocos detalles o solo el contorno: lo suyo es la visión de conjunto, y prefiere "
                     "que otros se ocupen de los pormenores."}},
       .celda = CELDA_DE_PAREJA},
      {.texto = "Luz y sombras: ¿dibujó el arbol oscuro y sombreado, o sin sombras?",
       .tema = "Luz y sombras",
       .opciones = {{"5shadow", "Con sombras",
                     "Con sombras: algo le preocupa en este momento. Si sombreó el tronco, tiene que ver con "
                     "su hogar; si fue la copa, con el futuro; y si fueron las raíces, con el pasado."},
                    {"5no_shadow", "Sin sombras",
                     "Sin sombras: vive con calma y no deja que las preocupaciones le quiten el sueño."}},
       .celda = CELDA_DE_PAREJA},
      {.texto = "Suelo: ¿Cómo dibujó el suelo bajo el árbol?",
       .tema = "El suelo",
       .opciones =
           {{"6_no_ground", "Sin suelo",
             "Sin suelo, con el árbol flotando: se siente a sus anchas cuando las cosas surgen de manera "
             "espontánea."},
            {"6flat", "Recto",
             "Suelo recto: valora la seguridad y disfruta más de las situaciones que ha podido planear."},
            {"6wave", "Ondulado",
             "Suelo ondulado: es una persona creativa y versátil, capaz de adaptarse a cualquier terreno."}}},
      {.texto = "Raíces: ¿Dibujó las raíces del árbol?",
       .tema = "Las raíces",
       .opciones = {{"7roots", "Si",
                     "Con raíces: el pasado es importante para usted, y lo que ha vivido da forma a su "
                     "manera de pensar."},
                    {"7no_roots", "No",
                     "Sin raíces: puede que sienta cierta inseguridad emocional, quizá por algo que le "
                     "ocurrió en el pasado."}},
       .celda = CELDA_DE_PAREJA},
      {.texto = "Tronco: ¿Cómo dibujó el tronco del árbol?",
       .tema = "El tronco",
       .opciones =
           {{"8thick", "Amplio",
             "Tronco amplio: tiene la fortaleza necesaria para resistir la adversidad y salir adelante."},
            {"8thin", "Delgado",
             "Tronco delgado: su personalidad es flexible. Como un árbol joven con el viento, se adapta a "
             "los cambios sin quebrarse."}},
       .celda = CELDA_DE_PAREJA},
      {.texto = "Objetos extras: ¿Dibujó objetos extras en el dibujo, como frutas, flores, nubes,...?",
       .tema = "Objetos extras",
       .opciones =
           {{"9extras", "Si",
             "Si dibujó objetos extras es porque presta atención a lo que le rodea y se toma su tiempo. Un "
             "sol habla de optimismo; las nubes, de una tristeza que ve venir; y las flores, de amor por la "
             "belleza. Las aves y otros animales revelan que es amable y que le gusta la gente."},
            {"9no_extras", "No",
             "Si no dibujó objetos extras, es una persona práctica, que va al grano y se concentra en los "
             "resultados."}},
       .celda = CELDA_DE_PAREJA},
  };
  // Comes last because it needs the finished list. The list is a local variable that is destroyed
  // when Llenar returns, so whatever the test keeps of it must be a copy and not a reference to
  // its elements. The settings name no preguntaCompartida, which therefore stays at its default,
  // unlike in the tests about roads.
  llenarConImagenes(*this,
                    {.carpeta = "graphics/Tests/TestArbol/", .codigo = "sb", .segundos = 0, .colPortrait = 1},
                    preguntas);
}
