/*
 * Fills a nine-question picture quiz about an imagined scene with a cube, a ladder, a horse,
 * flowers and a storm. Llenar first sets the title, instructions and result page on the object,
 * then builds a local table in which each entry holds a prompt, a theme line and options with
 * their readings, and finally hands object and table to llenarConImagenes. Title, instructions and
 * option labels come from the Traducciones tables of Caminos4 by language index, while prompts,
 * themes and readings are Spanish literals whatever the index is.
 */
#include "quizzes/pictures/caminos.h"

// The language must be chosen before this runs. The labels are looked up while the table is built,
// so a later change of index_lenguaje leaves the texts set here as they were until Llenar runs
// again.
void Caminos4::Llenar() {
  // One copy of the index serves the title, the instructions and the labels, which keeps them in
  // the same language. It must be a valid position in each Traducciones table read below.
  const int idioma = index_lenguaje;
  testTitle = TEST_TITLE[idioma];
  instructions_test = INSTRUCTIONS_TEST[idioma];
  urlResultado = paginaDeResultado("caminos4");

  // An option's code starts with the number of its question, counted from one, which keeps codes
  // apart where questions share a label: CERCA goes with 4cerca, 8cerca and 9cerca. Only the
  // storm's options give a fourth value, 0, 1 and 2 from the far storm to the very near one; the
  // others leave it at its default. The designated names must stay in the order in which
  // PreguntaConImagenes declares them, or C++ rejects the initializer.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto = "Imagine que va por el desierto y encuentra un cubo... ¿de qué tamaño es el cubo?",
       .tema = "El tamaño del cubo es el tamaño de su ego. El ego es la valoración excesiva de uno mismo.",
       .opciones = {{"1peq", PEQUENO[idioma], "En su caso, es pequeño, lo cual es bueno."},
                    {"1med", MEDIANO[idioma], "En su caso, es mediano, algo a tener en cuenta."},
                    {"1grande", GRANDE[idioma], "En su caso, es grande, debe manejar un poco eso."}}},

      {.texto = "¿Qué tan transparente es el material del cubo?",
       .tema = "La transparencia del cubo muestra qué tan abiert@ es con las demás personas.",
       .opciones = {{"2trans", TRANSPARENTE[idioma],
                     "Usted es bastante abiert@ con los demás y se muestra tal como es."},
                    {"2med", MEDIO[idioma], "No es un libro abierto, pero tampoco se cierra a la gente."},
                    {"2opaco", OPACO[idioma],
                     "Le cuesta abrirse y dejar que otros vean lo que lleva dentro."}}},

      {.texto = "¿Qué tan lejos está el cubo del piso?",
       .tema = "Entre más cerca del piso esté el cubo, más tiene los pies sobre la tierra.",
       .opciones =
           {{"3sobre", SOBRE[idioma], "Usted es realista y tiene los pies bien puestos sobre la tierra."},
            {"3flot", FLOTANDO[idioma],
             "Le sobran imaginación y creatividad, aunque a veces le cuesta aterrizar sus ideas."},
            {"3flot2", FLOTANDO2[idioma],
             "Es una persona soñadora e idealista, a la que se le hace difícil trazar planes realistas."}}},

      {.texto =
           "En algún lugar cerca del cubo imagine que hay una escalera... ¿dónde está en relación al cubo?",
       .tema = "La distancia entre la escalera y el cubo refleja la relación con sus amigos. ",
       .opciones =
           {{"4apoyada", APOYADA[idioma],
             "Sus amigos se apoyan en usted cuando tienen que tomar decisiones importantes."},
            {"4cerca", CERCA[idioma],
             "Le gusta tener cerca a sus amigos, pero las decisiones las toma por su cuenta."},
            {"4lejos", LEJOS[idioma],
             "No suele apoyarse en sus amigos, y cuando está ocupad@ se aleja de ellos por un tiempo."}}},

      {.texto = "¿Cómo es el material de la escalera?",
       .tema =
           "Cuanto más fuerte sea el material de la escalera, más sólidos son sus lazos con las personas.",
       .opciones = {{"5duro", DURO[idioma], "Usted forma lazos muy sólidos con las personas que aprecia."},
                    {"5medio", MEDIO[idioma],
                     "Sus lazos son fuertes, pero le cuesta confiar del todo y apoyarse en los demás."},
                    {"5suave", SUAVE[idioma],
                     "Sus vínculos son más bien frágiles, pues procura no depender de nadie."}}},

      {.texto = "Ahora imagine que hay un caballo cerca del cubo y la escalera... ¿cómo es el caballo?",
       .tema = "El caballo representa su actitud ante las relaciones afectivas.",
       .opciones =
           {{"6tranquilo", TRANQUILO[idioma],
             "Un caballo tranquilo o amarrado indica que le gusta llevar las riendas en sus relaciones."},
            {"6salvaje", SALVAJE[idioma],
             "Si el caballo es salvaje, usted disfruta de las relaciones en las que hay libertad."}}},

      {.texto = "Imagine que en la escena ahora aparecen flores ¿cuántas hay?",
       .tema = "La cantidad de flores representa su deseo de tener una familia propia o hijos.",
       .opciones = {{"7muchas", MUCHAS[idioma],
                     "Usted sueña con una familia grande, con dos hijos por lo menos."},
                    {"7pocas", POCAS[idioma], "Prefiere una familia pequeña: un hijo o, como mucho, dos."}}},

      {.texto = "¿Las flores están cerca o lejos del cubo?",
       .tema = "La distancia de las flores representa qué tan pronto desea esa familia o hijos.",
       .opciones = {{"8cerca", CERCA[idioma], "Piensa en ello a menudo y le gustaría que ocurriera pronto."},
                    {"8lejos", LEJOS[idioma],
                     "Por ahora no tiene ninguna prisa; es algo que puede esperar."}}},

      {.texto =
           "Por último, una tormenta está por empezar... ¿qué tan cerca está de la escena? ¿Le genera miedo?",
       .tema = "La tormenta representa el estrés. Mientras más cerca la vea, mayor es su estrés actual.",
       .opciones =
           {{"9lejos", LEJOS[idioma],
             "Usted maneja muy bien las dificultades y no deja que el estrés le gane.", 0},
            {"9cerca", CERCA[idioma],
             "Le angustian las dificultades que ve venir, pero logra mantener el estrés bajo control.", 1},
            {"9muy_cerca", MUY_CERCA[idioma],
             "Se estresa más de lo necesario. Respire hondo y tómese las cosas con más calma.", 2}}},
  };
  // The value 8 equals the zero-based position of the storm question, the last of nine, so check
  // it again whenever a question is added, removed or moved. The table is local and is destroyed
  // when Llenar returns, so nothing that outlives this function may point into it.
  llenarConImagenes(*this, {.carpeta = "graphics/Tests/TestCaminos4/", .preguntaCompartida = 8}, preguntas);
}
