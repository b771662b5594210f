/*
 * Builds a quiz that gives zero to two points per answer to gauge how much someone depends on
 * being online. Llenar fills questions, lets hacerCuestionario derive the common settings from
 * them, and then sets the thresholds and the three results from low to high. The thresholds and
 * the results are matched by position, so both lists have to change together.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void Internet::Llenar() {
  testTitle = "Test de Internet";
  instructions_test =
      "¿Cuánto depende de la tecnología y de Internet? Responda todas las preguntas con sinceridad y al "
      "final conocerá el resultado.";
  urlResultado = paginaDeResultado("internet");

  // Shared by the questions on neglected chores and on thinking about the next connection. The
  // answers are not listed by score; the points belong to the option and not to its place.
  const std::vector<OptionTest> frecuencia = {{"pocas veces", 1}, {"frecuentemente", 2}, {"nunca", 0}};
  // The questions on waking up and on being asked to disconnect have no answer worth 1, so each of
  // them adds either 0 or 2.
  questions = {
      pregunta("¿Cuántas veces al día revisa sus cuentas de correo?",
               {{"A cada rato... cada vez que puedo", 2},
                {"Una o dos veces, como mucho tres", 1},
                {"tengo email pero nunca lo reviso", 0}}),
      pregunta("¿Descuida las tareas de la casa, el estudio o el trabajo por pasar más tiempo en Internet?",
               frecuencia),
      pregunta("¿Con qué frecuencia sus «cinco minutitos» en Internet duran mucho más de lo planeado?",
               {{"pocas veces", 1}, {"todo el tiempo", 2}, {"nunca", 0}}),
      pregunta("¿Se sorprende pensando en lo que hará la próxima vez que se conecte?", frecuencia),
      pregunta("¿Qué es lo primero que hace al despertar?",
               {{"Me baño, me lavo los dientes... lo básico!", 0},
                {"Salgo corriendo, porque ya voy tarde", 0},
                {"Reviso mis emails o mensajes en el celular", 2}}),
      pregunta("¿Qué puede decir de sus mejores amigos?",
               {{"Son seres de carne y hueso", 0},
                {"A la gran mayoría no los conozco en persona, pero no importa", 2},
                {"Los puedo contar con los dedos de las manos", 1}}),
      pregunta("¿Con qué frecuencia pierde horas de sueño pasándolas conectado a Internet?",
               {{"nunca", 0}, {"frecuentemente", 2}, {"algunas veces", 1}}),
      pregunta("Se cae la conexión y no volverá en lo que queda del día...",
               {{"Te desesperas y te pones de mal humor", 2},
                {"No importa, son cosas que pasan", 1},
                {"Es algo que ni me va ni me viene", 0}}),
      pregunta("Cuando navega por Internet...",
               {{"El tiempo vuela y pierdo la noción de la hora", 2},
                {"Paso unas horas entre el correo, las redes y los mensajes", 1},
                {"Haga lo que haga, al rato me aburro", 0}}),
      pregunta("¿Sus amigos, su familia o su pareja le han pedido alguna vez que se desconecte?",
               {{"Si", 2}, {"No", 0}, {"Allá ellos", 2}}),
  };
  hacerCuestionario(*this);

  // Ten questions worth up to 2 give totals from 0 to 20, cut into 0 to 5, 6 to 17, and 18 to 20.
  // The top band is narrow: nine answers worth 2 and one worth 0 make 18 and just reach it, while
  // eight worth 2, one worth 1 and one worth 0 make 17 and stay in the middle.
  range_results = {0, 6, 18};
  results = {
      {"Bajo",
       "Le cuesta adaptarse a las nuevas tecnologías: para usted, la nube sigue siendo cosa del clima. "
       "Piérdales el miedo y no se quede atrás, que con un poco de empeño lo conseguirá.",
       "lo", "graphics/Tests/TestInternet/resultado1"},
      {"Medio",
       "Conoce la tecnología y aprovecha sus ventajas sin quedar atrapad@ en la red. Sigue siendo una "
       "persona sociable, de las que miran a los ojos y no a la pantalla.",
       "md", "graphics/Tests/TestInternet/resultado2"},
      {"Alto",
       "¡Cuidado! Disfruta tanto de la tecnología que corre el riesgo de perder el contacto con el mundo "
       "exterior. Desconéctese un poco y haga vida social: afuera los gráficos son excelentes.",
       "hi", "graphics/Tests/TestInternet/resultado3"},
  };
}
