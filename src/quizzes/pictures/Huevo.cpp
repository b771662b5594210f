/*
 * Fills a three-question picture quiz that starts from an imagined egg. Llenar sets the title,
 * result page and instructions without consulting the language, builds a local table of questions
 * and passes it with the object to llenarConImagenes. Only the option labels depend on
 * index_lenguaje; the prompts, themes and readings stay in Spanish.
 */
#include "quizzes/pictures/lecturas.h"

void Huevo::Llenar() {
  testTitle = "Test del Huevo";
  urlResultado = paginaDeResultado("huevo");
  instructions_test =
      "Esta es una sencilla prueba psicológica relacional. \n\nSu respuesta representa los valores e ideales "
      "que maneja en su vida personal...";

  // Each prompt spells out its choices in the order of the options below it, as in Ave, Cocodrilo,
  // Dinosaurio, so a reordering has to be made in both places. Each reading also opens by naming
  // its choice, which lets it be understood away from the prompt. The egg question has four
  // options, numbers them 0 to 3 in list order and sets colPortrait to 4; the other two questions
  // have three options each and leave the numbers and colPortrait at their defaults.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto = "Imagine que tiene un huevo... \n¿En dónde colocaría usted este huevo? \n- En el tope de un "
                "árbol\n- En el agua\n- En la hierba\n- En su bolsillo",
       .tema = "El sitio donde coloca el huevo...",
       .opciones =
           {{"tree", TREE[index_lenguaje],
             "En el árbol. Usted es perfeccionista y muy selectiv@: solo piensa entregar su corazón a la "
             "persona perfecta. Recuerde que nadie es perfecto, aunque sí existen las parejas perfectas.",
             0},
            {"water", WATER[index_lenguaje],
             "En el agua. En una palabra: enamoradiz@. El amor le llega tan rápido como se le va. Procure "
             "contenerse un poco, o terminará rompiendo más de un corazón inocente.",
             1},
            {"grass", GRASS[index_lenguaje],
             "En la hierba. Rara vez compite y prefiere no correr riesgos. En el amor es pasiv@ y "
             "tradicional, y nunca da el primer paso. ¡Atrévase a intentarlo alguna vez!",
             2},
            {"pocket", POCKET[index_lenguaje],
             "En el bolsillo. Se ve como líder, en buena parte porque le gusta tener el control sobre los "
             "demás. En pareja tiende a ser posesiv@ y controlador@. Tenga cuidado: no a todo el mundo le "
             "gusta ser prisionero del amor.",
             3}},
       .colPortrait = 4,
       .codigo = "tr"},
      {.texto = "De pronto, el huevo se empieza a abrir y sale un animal... ¿Qué animal sale del huevo? "
                "\n\n- Ave\n- Cocodrilo\n- Dinosaurio",
       .tema = "El animal que sale del huevo...",
       .opciones = {{"ave", BIRD[index_lenguaje],
                     "Eligió el Ave. Es una persona tradicional y racional, que resuelve sus problemas con "
                     "lógica. Aun así, la vida le dará muchas sorpresas que ninguna lógica puede explicar."},
                    {"cocodrilo", CROCODILE[index_lenguaje],
                     "Eligió el Cocodrilo. Es algo pesimista y suele esperar lo peor. Eso no es del todo "
                     "malo, siempre que le sirva para prepararse ante lo que pueda venir."},
                    {"dinosaurio", DINOSAUR[index_lenguaje],
                     "Eligió el Dinosaurio. Le sobra creatividad y piensa distinto a la mayoría, aunque a "
                     "veces se propone metas poco realistas."}},
       .codigo = "wt"},
      {.texto = "¿Qué hace con el animal? \n\n- Lo deja en la Naturaleza\n- Se lo lleva de Mascota\n- Lo "
                "lleva a un Veterinario",
       .tema = "Lo que hace con el animal...",
       .opciones = {{"naturaleza", NATURE[index_lenguaje],
                     "Lo deja en la naturaleza. Es una persona considerada, que sabe respetar el espacio de "
                     "los demás. La familia es uno de sus valores más grandes."},
                    {"mascota", MASCOT[index_lenguaje],
                     "Se lo lleva de mascota. Es un poco impulsiv@ y escucha al corazón antes que a la "
                     "razón. No hay nada de malo en ello, mientras evite los extremos."},
                    {"veterinario", VETERINARIAN[index_lenguaje],
                     "Lo lleva al veterinario. Sabe dominar su corazón y analiza cada situación antes de "
                     "decidir. Le importa de verdad el bienestar de quienes le rodean."}},
       .codigo = "gr"},
  };
  // The folder is the one setting given here, so the others, such as the preguntaCompartida that
  // Caminos4 sets, keep their defaults. The table has to be complete by now, since it is const and
  // its entries cannot be adjusted after they are built.
  llenarConImagenes(*this, {.carpeta = "graphics/Tests/TestHuevo/"}, preguntas);
}
