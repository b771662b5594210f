/*
 * Fills a test that leads the user along an imaginary road in nine questions and reads a trait
 * into each choice. The language index is read once and selects the title, the instructions and
 * the option labels from tables. The question texts, themes and readings are Spanish literals
 * whatever the index is. Llenar gathers all this in a local list and gives it to llenarConImagenes
 * along with the folder and the position of the shared question. That position and the explicit
 * values in the last question belong together and must be changed together.
 */
#include "quizzes/pictures/caminos.h"

void Caminos2::Llenar() {
  // One copy of the index serves all the lookups below, so the title, instructions and labels come
  // from the same language. It must be a valid position in each table used here, since Llenar does
  // not check it before indexing. The lookups happen while Llenar runs: if the language changes
  // later, texts already chosen do not follow until the test is filled again. A new language
  // therefore needs an entry in every one of these tables before its index can be used.
  const int idioma = index_lenguaje;
  testTitle = TEST_TITLE[idioma];
  instructions_test = INSTRUCTIONS_TEST[idioma];
  urlResultado = paginaDeResultado("caminos2");

  // The questions form a chain and cannot be reordered freely. The third asks whether the object
  // of the second is picked up, the fifth finds a key in the water of the fourth, and the seventh
  // acts on the house of the sixth. Where a text lists its choices with dashes, the options follow
  // in the same order: lake, waterfall and brook, for example. Both have to be edited together.
  // Only the labels come from tables, so a new option needs a table entry as well as a key and a
  // reading.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto = "Imagine que va caminando por un camino... \n¿Qué ve a su alrededor?\n"
                "- Un bosque espeso y profundo.\n"
                "- Un maizal bajo un brillante cielo azul.\n"
                "- Colinas verdes con árboles.",
       .tema = "El camino que recorre representa su actitud hacia la vida",
       .opciones = {{"forest", FOREST[idioma],
                     "Usted tiene una personalidad profunda y serena. Resulta interesante porque su "
                     "verdadero yo se deja ver poco a poco. Además, sabe escuchar."},
                    {"cornfield", CORNFIELD[idioma],
                     "Es una persona brillante, honesta y agradable, que hace amigos con facilidad. Divierte "
                     "a todos y suele acabar siendo el centro de atención."},
                    {"hills", HILLS[idioma],
                     "Usted es práctic@, tiene los pies en la tierra y habla con franqueza, sin rodeos. Se "
                     "le da muy bien resolver problemas, porque siempre escucha a las dos partes."}}},

      {.texto = "De pronto descubre un objeto a sus pies. \n¿Qué objeto encuentra?",
       .tema = "El objeto que encuentra a sus pies representa lo que busca en una pareja",
       .opciones = {{"mirror", MIRROR[idioma],
                     "Busca a alguien que vea la vida igual que usted. Tiene muy claro cómo es su pareja "
                     "ideal, pero mantiene la mente abierta."},
                    {"ring", RING[idioma],
                     "Usted es romántic@ y se esmera en mantener viva la llama. Cree en el amor eterno y le "
                     "encanta que su pareja sea atenta y detallista."},
                    {"bottle", BOTTLE[idioma],
                     "Le atrae quien no teme mostrar su inteligencia, tiene ambición y trabaja duro. Una "
                     "cara bonita no es suficiente para usted."}}},

      {.texto = "¿Recoge el objeto?",
       .tema = "Recoger o no el objeto indica si está list@ para un compromiso",
       .opciones = {{"yes", YES[idioma], "Usted anhela compartir su vida con la persona indicada."},
                    {"no", NO[idioma],
                     "Todavía no se siente preparad@ para comprometerse. Todo llega a su tiempo."}}},

      {.texto = "Continuando por el camino, se encuentra con un poco de agua. ¿Qué forma tiene el agua?\n"
                "- Un lago fresco, claro y sereno.\n"
                "- Una poderosa cascada.\n"
                "- Un río murmurante.",
       .tema = "El cuerpo de agua simboliza su potencial de pasión.",
       .opciones = {{"lake", LAKE[idioma],
                     "Las relaciones superficiales no son para usted. Eso sí, cuando alguien le interesa de "
                     "verdad, sus sentimientos son muy intensos."},
                    {"waterfall", WATERFALL[idioma],
                     "Usted es pura pasión y sabe muy bien cómo y cuándo desplegar sus encantos."},
                    {"babbling_brook", BABBLING_BROOK[idioma],
                     "Siempre hay alguien nuevo que le llama la atención. Le gusta coquetear y cambia de "
                     "conquista a menudo."}}},

      {.texto =
           "De pronto, observa una llave en el agua y se agacha a recogerla. ¿Qué forma tiene la llave?\n"
           "- Una llave normal de casa.\n"
           "- Una lujosa llave antigua.\n"
           "- Una llave pequeña de candado.",
       .tema = "La llave simboliza su perspectiva sobre los conocimientos",
       .opciones = {{"simple_key", SIMPLE_KEY[idioma],
                     "Su visión es tradicional, aunque aprende más con la práctica en el mundo real que en "
                     "un salón de clases. Tiene ganas de salir a explorar."},
                    {"antique_key", ANTEQUE_KEY[idioma],
                     "Para usted la educación es fundamental. Si pudiera, absorbería todo el conocimiento "
                     "del mundo."},
                    {"small_key", SMALL_KEY[idioma],
                     "Lo tradicional no va con usted, y estudiar tampoco le entusiasma. Es creativ@ y se "
                     "guía por la intuición, así que lo suyo es una carrera poco convencional."}}},

      {.texto = "Más adelante en el camino, se encuentra con una casa. ¿Qué tipo de casa encuentra?\n"
                "- Una mansión al estilo Hollywood.\n"
                "- Una casa de campo con un césped bien cuidado.\n"
                "- Un hermoso castillo en ruinas.",
       .tema = "La casa que encuentra refleja un poco sus deseos y aspiraciones",
       .opciones = {{"mansion", MANSION[idioma],
                     "Tiene muchas aspiraciones y se esfuerza por ser el número uno en lo que hace. Pocas "
                     "cosas le emocionan tanto como el éxito."},
                    {"cottage", COTTAGE[idioma],
                     "Usted mira su futuro y su trabajo con realismo. Con esa actitud le irá bien "
                     "dondequiera que esté."},
                    {"castle", CASTLE[idioma],
                     "Puede que sus aspiraciones sean poco realistas. Antes de ir tras el castillo, póngase "
                     "metas que le queden más cerca."}}},

      {.texto = "¿Qué hace a continuación?\n"
                "- Mira por la ventana.\n"
                "- Entra a la casa.\n"
                "- Continúa el camino.",
       .tema = "Lo que hace con la casa refleja su actitud hacia el éxito",
       .opciones =
           {{"window", WINDOW[idioma],
             "Le tiene miedo al fracaso. Recuerde que el primer paso siempre es el más difícil: no se rinda "
             "sin haberlo intentado."},
            {"inside", INSIDE[idioma],
             "Usted confía en que va a triunfar y no deja que nada se interponga entre usted y sus metas."},
            {"walk", WALK[idioma],
             "El éxito no le quita el sueño. Es feliz con las cosas sencillas y con la compañía de sus seres "
             "queridos."}}},

      {.texto = "De pronto, algo aparece y le asusta. ¿Qué es?",
       .tema = "Lo que aparece y le asusta, refleja sus miedos",
       .opciones = {{"bear", BEAR[idioma],
                     "Le preocupa no poder mantenerse por sus propios medios. La independencia es esencial "
                     "para usted."},
                    {"wizard", WIZARD[idioma],
                     "Le asusta todo lo que escapa a su control, y lo compensa esforzándose el doble."},
                    {"troll", TROLL[idioma],
                     "Le inquieta lo que opinen los demás: necesita caer bien y sentir que encaja. Confíe "
                     "más en su propio criterio."}}},

      {.texto = "Llega a un muro con una puerta y mira por la cerradura. ¿Qué hay del otro lado?\n"
                "- Los frondosos jardines de una casa imponente.\n"
                "- Un estanque en medio del desierto.\n"
                "- Una playa de arena donde rompen las olas.",
       .tema = "Lo que ve a través de la cerradura representa su 'yo interior'",
       .opciones = {{"garden", GARDEN[idioma],
                     "Usted es una persona madura y honesta, en quien los demás confían. Es posible que en "
                     "el futuro tenga que resolver algunos problemas con el corazón.",
                     0},
                    {"desert", DESERT[idioma],
                     "Necesita su propio espacio y tiende a aislarse cuando las cosas se complican. Le haría "
                     "bien compartir lo que siente.",
                     1},
                    {"beach", BEACH[idioma],
                     "Vive con pasión y defiende con fuerza sus opiniones. Es impredecible como el mar: la "
                     "calma solo le dura un rato.",
                     2}}},
  };
  // Position 8, counted from zero, is the ninth and last question, the view through the keyhole.
  // Its options are the only ones with an explicit fourth value, and each value equals the
  // option's place in the list: garden 0, desert 1, beach 2. A question inserted earlier would
  // move it to position 9 and leave 8 pointing at the question about fears, whose options have no
  // such values. Swapping two of the last options calls for the same care, because the values are
  // written by hand. The settings left out, such as codigo and segundos, keep their defaults.
  llenarConImagenes(*this, {.carpeta = "graphics/Tests/TestCaminos2/", .preguntaCompartida = 8}, preguntas);
}
