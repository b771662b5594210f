/*
 * Fills a test of ten questions set on a walk through a forest, to a dream house and on to a lake.
 * Each answer is read as a trait, from the way of facing problems to the response to impulses.
 * Llenar picks the language once, takes the title, instructions and labels from tables, and writes
 * the Spanish questions and readings in place. The finished list goes to llenarConImagenes, which
 * also learns which question is the shared one. Some label tables serve several questions, so the
 * keys, not the labels, tell the options apart.
 */
#include "quizzes/pictures/caminos.h"

void Caminos3::Llenar() {
  // Must be a valid index for the title, the instructions and all the label tables below, as
  // nothing in Llenar limits it. Holding it in a constant keeps the whole test in one language
  // even if index_lenguaje were to change while the list is being built.
  const int idioma = index_lenguaje;
  testTitle = TEST_TITLE[idioma];
  instructions_test = INSTRUCTIONS_TEST[idioma];
  urlResultado = paginaDeResultado("caminos3");

  // GRANDE labels an option in three questions, on the animal, the house and the lake, while
  // EVITAR, PEQUENO and MEDIANO each serve two. Editing such a table changes all of its uses. The
  // house has its own PEQUENA and MEDIANA because "casa" is feminine in Spanish, whereas "grande"
  // fits both genders. The keys start with the question's number, so "2animal_grande", "4grande"
  // and "9gra" stay distinct under the same label. The order matters too: the theme of the seventh
  // question refers to the person named in the first, and the tenth crosses the lake of the ninth.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto = "Imagine que camina a solas por un bosque... ¿A quién le gustaría encontrar esperándole al "
                "final?\n"
                "(Piense en una persona)",
       .tema = "La persona que deseó que lo esperara al final del bosque es la persona más importante en su "
               "vida.",
       .opciones = {{"1familia", FAMILIA[idioma], "En su caso, es un familiar."},
                    {"1pareja", PAREJA[idioma], "En su caso, es su pareja."},
                    {"1amigo", AMISTAD[idioma], "En su caso, es un amigo."}}},

      {.texto = "Está recorriendo el bosque, cuando se encuentra con un animal salvaje... \n"
                "¿De qué tamaño es el animal que se encuentra?",
       .tema = "El tamaño del animal que se encontró representa la percepción que tiene sobre el tamaño de "
               "sus problemas.",
       .opciones = {{"2animal_pequeno", PEQUENO[idioma],
                     "Las dificultades no le asustan. Se siente capaz de superar cualquier obstáculo que se "
                     "le presente."},
                    {"2animal_mediano", MEDIANO[idioma],
                     "Les tiene cierto temor a las dificultades y le cuesta tomar decisiones cuando está "
                     "bajo presión."},
                    {"2animal_grande", GRANDE[idioma],
                     "Teme a las dificultades y suele ver los problemas más grandes de lo que son. Tenga más "
                     "confianza en usted mism@."}}},

      {.texto = "El animal le impide el paso... ¿Qué hace con el animal que se encontró?\n"
                "- Sale corriendo\n"
                "- Se toma una foto (Selfie)\n"
                "- Lo enfrenta",
       .tema = "El grado de interacción que tiene con el animal representa cómo maneja sus problemas.",
       .opciones =
           {{"3evitar", EVITAR[idioma],
             "Usted es un poco pasiv@: prefiere dar un rodeo antes que abordar los problemas de frente."},
            {"3selfie", SELFIE[idioma],
             "No se toma los problemas muy en serio. Cuidado, porque eso puede traerle consecuencias "
             "graves."},
            {"3interactuar", INTERACTUAR[idioma],
             "usted es una persona activa, que se pone manos a la obra para resolver sus problemas."}}},

      {.texto = "Sigue caminando por el bosque hasta llegar a un lugar despejado y plano. En ese lugar hay "
                "una casa, es la casa de sus sueños... \n"
                "¿qué tamaño tiene esa casa?",
       .tema = "El tamaño de la casa de sus sueños representa lo ambicioso que es.",
       .opciones =
           {{"4pequena", PEQUENA[idioma],
             "Le da miedo soñar en grande. Atrévase a ponerse metas altas: puede llegar más lejos de lo que "
             "cree."},
            {"4mediana", MEDIANA[idioma],
             "Sus aspiraciones son conservadoras y realistas. Eso está bien, pero no tema soñar en grande."},
            {"4grande", GRANDE[idioma],
             "Usted tiene grandes aspiraciones. Luche y trabaje por sus sueños hasta hacerlos realidad."}}},

      {.texto = "La casa que se encontró ¿tiene rejas?",
       .tema = "La reja alrededor de la casa indica si su personalidad es abierta o cerrada.",
       .opciones = {{"5no", NO[idioma],
                     "Su personalidad es abierta: en su vida la gente es bienvenida a cualquier hora."},
                    {"5si", SI[idioma],
                     "Usted es más bien reservad@ y prefiere que nadie llegue de visita sin avisar."}}},

      {.texto = "Decide entrar a la casa de sus sueños y luego de explorarla un poco llega al comedor y "
                "justo enfrente hay una mesa. \n"
                "Describa qué hay sobre la mesa...",
       .tema = "Lo que encuentra sobre la mesa representa sus expectativas en general.",
       .opciones = {{"6nada", NADA[idioma],
                     "Tiende a ser algo pesimista, aunque usted prefiere decir que es realista."},
                    {"6comida", COMIDA[idioma],
                     "Usted es optimista y confía en que la vida le tiene servidas cosas buenas."}}},

      {.texto = "Sale de la casa por la puerta trasera y se da cuenta que hay un vaso tirado en el suelo. \n"
                "¿De qué material es el vaso?...",
       .tema = "La durabilidad del material del que está hecho el vaso representa la forma en que usted "
               "percibe la durabilidad de la relación que mantiene con la persona de la primera pregunta.",
       .opciones = {{"7plastico", PLASTICO[idioma],
                     "Puede que esa relación no esté pasando por su momento más estable."},
                    {"7ceramica", CERAMICA[idioma], "Usted siente que esa relación está hecha para durar."},
                    {"7metal", METAL[idioma],
                     "Para usted es un vínculo muy fuerte y duradero, casi imposible de romper."}}},

      {.texto = "Junto al vaso, hay una taza muy bonita, pero está rota... ¿Qué hace con esa taza?\n"
                "- La deja ahí\n"
                "- La termina de romper\n"
                "- La lleva consigo",
       .tema = "Lo que decidió hacer con la taza rota representa su actitud al romper una relación amorosa.",
       .opciones = {{"8nada", LA_DEJAS[idioma],
                     "Cuando algo termina, usted sabe dejar el pasado atrás y seguir su camino."},
                    {"8rompe", ROMPE[idioma],
                     "Ante una ruptura reacciona de forma impulsiva, y le cuesta mucho perdonar."},
                    {"8lleva", LLEVA[idioma],
                     "Le resulta difícil decir adiós y tiende a aferrarse al pasado."}}},

      {.texto = "Camina hasta el final de la propiedad de la casa de sus sueños y encuentra un lago...\n"
                "¿De qué tamaño es el lago?",
       .tema = "El tamaño del lago representa sus pasiones y deseos.",
       .opciones = {{"9peq", PEQUENO[idioma], "Si el lago es pequeño es una persona tranquila."},
                    {"9med", MEDIANO[idioma], "Si el lago es mediano, es una persona equilibrada."},
                    {"9gra", GRANDE[idioma],
                     "Si el lago es grande, es una persona muy apasionada y de grandes aspiraciones."}}},

      {.texto = "Usted anhela cruzar el lago pero está muy frío... ¿Cómo interactúa con el lago?\n"
                "- No hace nada \n"
                "- Lo cruza nadando\n"
                "- Construye un bote",
       .tema = "La forma en que interactúa con el lago es cómo responde a sus impulsos y deseos.",
       .opciones = {{"10evita", EVITAR[idioma],
                     "Usted controla sus impulsos, aunque le gustaría ser menos pasiv@. Recuerde que quien "
                     "no arriesga, no gana.",
                     0},
                    {"10nadando", NADANDO[idioma],
                     "Es bastante impulsiv@ y lucha por lo que quiere. Solo procure pensar un poco más antes "
                     "de lanzarse al agua.",
                     1},
                    {"10bote", BOTE[idioma],
                     "Sabe dominar sus impulsos y hace un plan antes de actuar. Eso sí, no les dé demasiadas "
                     "vueltas a las cosas.",
                     2}}},
  };
  // Position 9, counted from zero, is the tenth and last question, on how the user deals with the
  // lake. Its three options carry the values 0, 1 and 2 in list order, so building a boat, with
  // the key "10bote", gives 2. The options of the other nine questions leave that value at its
  // default. If a question is added after this one, 9 still points here; if one is added or
  // removed before it, the number has to change by one. The list must be complete at this call,
  // because it is local and ends with Llenar.
  llenarConImagenes(*this, {.carpeta = "graphics/Tests/TestCaminos3/", .preguntaCompartida = 9}, preguntas);
}
