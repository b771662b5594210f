/*
 * Fills a test that tells a visit to a partner's house as a short story in six questions, from the
 * way there to the way back. Each question has a theme that says what the choice stands for, and
 * each option has a reading under that theme. Llenar sets the texts of the test as a whole, builds
 * the list and passes both to llenarConImagenes. The title and the option labels are fixed Spanish
 * text, so this test looks nothing up by language.
 */
#include "quizzes/pictures/caminos.h"

void Caminos::Llenar() {
  testTitle = "Test de los caminos";
  instructions_test = INSTRUCCIONES_DE_CAMINOS;
  urlResultado = paginaDeResultado("caminos");

  // The order tells the story: the roses picked in the second question are left in the room in the
  // fourth. The percentage counts the red ones, which stand for giving, while the white ones stand
  // for receiving. With 10 roses, 30% means 3 red and 7 white, hence a reading of giving little
  // and expecting much. The first and last questions use the same two labels, so only the prefixes
  // camino_ and regreso_ tell their keys apart.
  const std::vector<PreguntaConImagenes> preguntas = {
      {.texto =
           "Va hacia la casa de su pareja y hay dos caminos. Uno es corto, rápido y recto, pero aburrido. El "
           "otro es largo y está lleno de curvas y de cosas maravillosas.<br>¿Qué camino escoge? ",
       .tema = "El Camino representa su actitud hacia enamorarse.",
       .opciones =
           {{"camino_corto", "Camino Corto",
             "Usted se enamora rápido y con facilidad: cuando alguien le gusta, no le da muchas vueltas."},
            {"camino_largo", "Camino Largo",
             "Usted no se enamora de un día para otro. Se toma su tiempo antes de entregar el corazón."}},
       .colLandscape = 2},

      {.texto = "En la vía ve dos matas de rosas. Una es de rosas blancas y la otra de rosas rojas. Decide "
                "llevarle 10 rosas a su pareja. ¿Qué porcentaje de rosas Rojas escogería?",
       .tema = "El número de rosas Rojas representa cuánto espera Dar en una relación y el número de rosas "
               "Blancas cuánto espera Recibir.",
       .opciones = {{"rosas_0", "0%",
                     "Su ramo es todo blanco: usted espera recibirlo todo sin dar nada a cambio."},
                    {"rosas_30", "30%",
                     "Usted espera recibir mucho de su pareja, pero está dispuest@ a dar más bien poco."},
                    {"rosas_50", "50%",
                     "Para usted el amor va a partes iguales: espera dar tanto como recibe."},
                    {"rosas_70", "70%",
                     "En su ramo manda el rojo: usted espera dar mucho y se conforma con recibir poco."},
                    {"rosas_100", "100%", "Cuando ama, usted lo entrega todo y no espera nada a cambio."}}},

      {.texto = "Llega a la casa de su pareja y le abre la puerta la empleada doméstica. Puede pedirle que "
                "llame a su pareja o ir a buscarla personalmente.<br>¿Qué hace entonces?",
       .tema = "'La pregunta de la ''empleada doméstica'' muestra su actitud al manejar los problemas en la "
               "relación.'",
       .opciones = {{"buscar_pareja", "Busca su pareja",
                     "Usted es bastante direct@. Si surge un problema, lo enfrenta cara a cara y sin "
                     "involucrar a terceros."},
                    {"llamar_pareja", "Pide que le llamen",
                     "A veces necesita la ayuda de terceros para arreglar las cosas, y a menudo prefiere "
                     "esquivar los problemas."}}},

      {.texto = "Ahora sube a la habitación de su pareja, pero no hay nadie. Le puede dejar las rosas en la "
                "cama o en el marco de la ventana. ¿Dónde le deja las rosas?",
       .tema = "El lugar donde coloca las rosas al no encontrar su pareja, simboliza qué tan seguido le "
               "gusta o necesita ver a su pareja.",
       .opciones = {{"rosas_cama", "En la cama", "Si por usted fuera, vería a su pareja todos los días."},
                    {"rosas_ventana", "En la ventana",
                     "No necesita tener a su pareja siempre al lado: le basta con verla de vez en cuando."}}},

      {.texto = "Llega la noche y cada uno duerme en una habitación distinta. A la mañana siguiente, usted "
                "se levanta y va a la habitación de su pareja.<br>¿Cómo le encuentra?",
       .tema = "Encontrar a su pareja dormida o despierta simboliza lo que espera de ella.",
       .opciones = {{"pareja_dormida", "Dormida",
                     "Usted acepta a la persona amada tal como es, con sus virtudes y sus defectos."},
                    {"pareja_despierta", "Despierta",
                     "En el fondo, espera que su pareja cambie por usted."}}},

      {.texto = "Es hora de volver a casa. Puede regresar por el camino plano, rápido y aburrido, o por el "
                "que tiene muchas curvas y está lleno de cosas por ver.<br>¿Cuál camino escoge?",
       .tema = "El camino de regreso indica cuánto tiempo permanece enamorad@.",
       .opciones = {{"regreso_corto", "Camino Corto", "Usted se desenamora o se desilusiona con facilidad."},
                    {"regreso_largo", "Camino Largo",
                     "Lo suyo no es pasajero: una vez que se enamora, el amor le dura mucho tiempo."}}},
  };
  // The value of preguntaCompartida is a position counted from zero, so 2 means the third
  // question, about who fetches the partner. A question inserted before that one, or a change of
  // order, moves it, and the number must follow. Like the list, the settings are a temporary
  // object that does not outlive this call.
  llenarConImagenes(*this,
                    {.carpeta = "graphics/Tests/TestCaminos/",
                     .preguntaCompartida = 2,
                     .codigo = "sb",
                     .segundos = 0,
                     .colPortrait = 1},
                    preguntas);
}
