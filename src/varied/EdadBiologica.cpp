/*
 * Holds the texts, questions and scoring for an estimate of the body's age. Each answer carries a
 * number of years, positive when it ages the body and negative when it makes it younger, and their
 * sum is added to the real age. Llenar fills the phrases, the questions and three results, and
 * GetResultFromScore compares the summed age with the real one to pick among the three. The order
 * of the results and the values of the scores are both part of that rule, so a change to either
 * has to be checked against it.
 */
#include "varied/EdadBiologica.h"

#include "platform/lists.h"
#include "platform/settings.h"
#include "text/Glosario.h"

// With one answer to each of the 18 questions, the lowest scores add up to -22 and the highest to
// 35.5, so a person of 40 can come out anywhere from 18 to 75.5. A new question widens that range
// by its own lowest and highest score. Scores should stay multiples of 0.5, because
// GetResultFromScore compares for equality.
void EdadBiologica::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test Edad Biologica";
  instructions_test =
      "Su edad cronológica depende de su fecha de nacimiento, pero la edad de su cuerpo (biológica) depende "
      "de varios factores. Descubra qué edad tiene realmente su cuerpo...";
  // The path brings its own slash, so a setting that ended in one would give two in a row.
  urlTest = platform::setting("web_host") + "/test_edad_biologica.php";
  urlResultado = paginaDeResultado("edad_biologica");
  // Shuffling questions and options leaves the outcome alone: the score is a sum, and each option
  // carries its own years with it wherever it lands.
  shuffleQuestions = true;
  shuffleOptions = true;
  useExtraAnswers = true;
  // The caption for the button that opens the advice, chosen by language index. The manager puts
  // it on that button and gathers the advice itself in Terminar.
  ExtraAnswersText = Glosario::MOSTRAR_CONSEJOS[index_lenguaje];
  colorFondoCuadroPregunta = Color::rgb(0xF3D800);
  // Black at three quarters opacity, so a little of the box's colour shows through the letters.
  colorTextoPregunta = Color::black().withAlpha(0.75F);
  range_results = {0, 25, 50};
  // The manager reads these phrases with at(), so each key it uses needs an entry here, including
  // the eleven in CONSEJOS. YEARS has to keep its *num* mark, which is replaced by each age in the
  // dropdown: for 30 the option reads 30 años. EDAD_BIOLOGICA ends in a space because the number
  // is appended straight after it.
  dic_frases_extras = {
      {HOW_MANY_YEAR, "¿Cuántos años tiene?"},
      {SELECCIONE_ANOS, "Seleccionar edad"},
      {YEARS, "*num* años"},
      {EDAD_BIOLOGICA, "Edad biológica: "},
      {RECOMENDACIONES, "Recomendaciones\nGenerales"},
      {CONSEJO_1,
       "Hacer amigos prolonga su vida. \n"
       "Haga una lista de 10 personas cuya compañía disfrute y luego intente activamente contactarse e "
       "involucrarlos más en su vida."},
      {CONSEJO_2,
       "Mejore su vida amorosa. \n"
       "Estar cerca de un ser amado libera hormonas como la oxitocina que no sólo bajan el estrés sino que "
       "también inhiben el crecimiento de células del cáncer."},
      {CONSEJO_3,
       "Piense saludablemente. \n"
       "Los especialistas en longevidad aseguran que quien espera tener una vida larga y saludable termina "
       "por tenerla. Una parte del cerebro, el sistema de activación reticular, filtra todo lo que vemos y "
       "oímos, y se adapta a lo que creemos, pensamos y esperamos de nosotros mismos."},
      {CONSEJO_4,
       "Trabaje la flexibilidad corporal. \n"
       "Cuanto más elástico el cuerpo, menos probables son los dolores de espalda, que tanto envejecen. Una "
       "buena técnica es estirar un músculo y mantener la tensión de 10 a 20 segundos; relajarse y repetir "
       "el ejercicio. Siempre se podrá ir más lejos en el siguiente estiramiento."},
      {CONSEJO_5,
       "Observe su peso. \n"
       "Medio kilo menos, en una persona con sobrepeso u obesidad, implica 36 días más de vida. Lo mejor, no "
       "comer más de 1.400 calorías al día y caminar 20 minutos también en cada jornada."},
      {CONSEJO_6,
       "Baje los niveles de alcohol. \n"
       "Beber en exceso envejece el cuerpo porque el alcohol daña las células saludables. Mantener en "
       "niveles normales el consumo es lo mejor, no más de 3 vasos en un día."},
      {CONSEJO_7,
       "Aumente su energía. \n"
       "La baja energía es un signo de desbalances del azúcar en sangre que puede aumentar riesgo de "
       "enfermedades de corazón y diabetes. La canela sirve para esto específicamente o tome vitaminas."},
      {CONSEJO_8,
       "Cuide sus dientes. \n"
       "Cepillarse muy bien no más de 3 veces al día es la clave. Recorrer todas las caras de los dientes y "
       "de las encías con el cepillo es más importante que terminar en sesiones odontológicas eternas. Se "
       "asocia a las bacterias de la boca el cáncer, la enfermedad coronaria y el infarto."},
      {CONSEJO_9,
       "Coma fresco y saludable. \n"
       "Cocine o busque comida fresca no enlatada. Los alimentos procesados tienen más sustancias que "
       "envejecen el cuerpo. Disminuya la sal, que acorta siete años la vida!"},
      {CONSEJO_10,
       "Deje de fumar. \n"
       "Fumar es el peor envejecedor y no hay medias tintas. No es suficiente disminuir el consumo, hay que "
       "dejarlo totalmente."},
      {CONSEJO_11,
       "Nuestro cerebro también envejece. \n"
       "Si no lo estimulamos diariamente va perdiendo capacidad de rendimiento según avanza la edad. Si su "
       "trabajo no le permite entrenar la memoria, la agilidad y la agudeza del cerebro, debería buscar "
       "actividades complementarias que le ayuden a mantener su cerebro en forma.  No olvide que nuestro "
       "cerebro también se puede entrenar!"},
  };
  // An answer scores the years that it adds.
  questions = {
      pregunta("¿Con cuántos amigos usted comparte sus problemas?",
               {{"Con ninguno", 1}, {"Con uno a tres amigos", -0.5}, {"Con cuatro o más", -1}}),
      pregunta("¿Cuántos abrazos o besos recibe por semana?",
               {{"Ninguno", 1}, {"De uno a tres", -0.5}, {"Cuatro o más", -1}}),
      pregunta("¿A qué edad cree que se va a morir?", {{"Antes de los 75", 2},
                                                       {"Entre los 76 y los 90", 1},
                                                       {"Entre los 91 y 99", 0},
                                                       {"Después de los 100", -1}}),
      pregunta("¿Puede tocar con las manos la punta de sus pies con las piernas derechas?",
               {{"Si, Fácilmente", -1},
                {"Si empujo un poco...", 0},
                {"Casi puedo", 0.5},
                {"Me faltan unos 5 cm o más", 2},
                {"Ni cerca", 1}}),
      pregunta("¿Cómo está su peso actual?", {{"Con bastante sobrepeso", 3},
                                              {"Más de 5 kilos de sobrepeso", 2},
                                              {"Hasta cinco kilos de sobrepeso", 1},
                                              {"Aceptable para mi altura", -1.5},
                                              {"Por debajo del peso ideal", -1}}),
      pregunta("¿Qué tan grande es su barriga?",
               {{"Muy grande", 1}, {"Redonda", 0.5}, {"Casi plana", 0}, {"Plana", -0.5}})
          .conColumnas(2, 1),
      pregunta(
          "¿Con qué frecuencia siente cansancio o fluctuaciones de energía en el cuerpo?",
          {{"Casi todos los días", 2}, {"Algunos días", 1.5}, {"Con poca frecuencia", 0.5}, {"Nunca", -1}})
          .conColumnas(2, 1),
      pregunta("¿Fuma?", {{"No, nunca fumé", -3},
                          {"Dejé hace 5 años o más", -2},
                          {"Dejé hace 3 a 5 años", -1},
                          {"Dejé hace uno a tres años", 0},
                          {"Dejé este año", 1},
                          {"Si fumo", 3}})
          .conColumnas(2, 1),
      pregunta("¿Con qué frecuencia toma bebidas alcohólicas?",
               {{"Nunca tomo", 0},
                {"Algunos tragos en reuniones sociales", 0.5},
                {"Cinco copas o menos a la semana", 1},
                {"Más de cinco copas a la semana", 1.5}}),
      pregunta("¿Con qué frecuencia se cepilla los dientes?", {{"Poca frecuencia", 1.5},
                                                               {"Cuando me acuerdo", 1},
                                                               {"Más de 3 veces al día", 0.5},
                                                               {"3 veces al día", 0}})
          .conColumnas(2, 1),
      pregunta("¿Toma gaseosas o jugos industriales?", {{"Nunca", -1},
                                                        {"Uno a tres vasos por semana", 0.5},
                                                        {"Cuatro a seis vasos por semana", 1},
                                                        {"Más de siete por semana", 2}}),
      pregunta("¿Consume productos enlatados y comidas en conserva?",
               {{"Para todas las comidas", 3},
                {"La mayoría", 1},
                {"Para menos de la mitad de mis comidas", -1},
                {"Solo como productos frescos", -2}}),
      pregunta("¿Cuántas veces por semana se siente demasiado lleno después de comer?",
               {{"Casi a diario", 3}, {"De 3 a 6 días", 2}, {"De 1 a 2 días", 1}, {"Nunca", -2}})
          .conColumnas(2, 1),
      pregunta("¿Cuántos resfríados sufrió el último año?",
               {{"Cinco o más", 1.5}, {"Tres o cuatro", 1}, {"Uno o dos", 0.5}, {"Nunca", -1}})
          .conColumnas(2, 1),
      pregunta("¿Tomó antibióticos los últimos cinco años?",
               {{"No ", -2}, {"Una a dos oportunidades", 2}, {"Tres o más oportunidades", 5}}),
      pregunta("¿Cuántas veces por semana camina o realiza ejercicio cardiovascular por 30 minutos o más?",
               {{"Nunca", 1}, {"De 1 a 2", 0}, {"De 3 a 4", -0.5}, {"Cinco o más", -1.5}})
          .conColumnas(2, 1),
      pregunta("¿Cuántas veces por semana hace ejercicios de fuerza muscular?",
               {{"Nunca", 1}, {"Una o dos", 0.5}, {"De tres a cinco", -1.5}, {"Seis o más", 0.5}})
          .conColumnas(2, 1),
      pregunta("¿Con qué frecuencia ejercita o estimula su cerebro con actividades para la memoria, agilidad "
               "mental o creatividad?",
               {{"Casi Nunca", 1}, {"Algunas veces al mes", -0.5}, {"Diariamente", -1}}),
  };
  // Counted from the list, so it has to come after the questions are filled in; before that it
  // would give 0 instead of 18.
  total_question = count(questions);
  // The order is fixed by GetResultFromScore, which reads index 0 for younger, 1 for the same age
  // and 2 for older. The short code goes to resultadoUrl and the path to ColocarImagen. The
  // manager writes the computed age in the title of the results, so the names given here are not
  // what the player reads there.
  results = {
      {"Mas Joven",
       "Si su cuerpo resultó ser más joven que sus años, bien hecho! Conscientemente o no, usted es una "
       "persona que cuida su salud, siga así!",
       "jv", "graphics/Tests/TestEdadBiologica/resultado1"},
      {"OK",
       "Su edad corporal se corresponde con su edad cronológica. No está mal, pero puede bajar la edad "
       "corporal siguiendo nuestras recomendaciones...",
       "ok", "graphics/Tests/TestEdadBiologica/resultado2"},
      {"Más Viejo",
       "Su edad corporal es mayor que su edad cronológica por el estilo de vida que lleva, pero no es tarde "
       "para hacer algo. Siga nuestras recomendaciones y baje la edad de su cuerpo!",
       "vj", "graphics/Tests/TestEdadBiologica/resultado3"},
  };
}

const ResultTest& EdadBiologica::GetResultFromScore(const std::vector<float>& score,
                                                    float edad_verdadera) const {
  // The first element is the running sum of years. at() throws on an empty vector, so a score has
  // to exist before this is called.
  const float edad_biologica = edad_verdadera + score.at(0);
  // Exact comparison of floats works here because the age is a whole number and the scores are
  // multiples of 0.5, which binary floats hold without rounding. With a score such as 0.1, answers
  // that should cancel out could leave a tiny rest and give younger or older instead.
  if (edad_biologica == edad_verdadera) return results.at(1);
  // Equal ages have already returned, so what is not younger here is older.
  return results.at(edad_biologica < edad_verdadera ? 0 : 2);
}
