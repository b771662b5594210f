/*
 * Sets up a questionnaire that places a person between type B and type A by adding up points. Each
 * of the fifteen questions gives 1, 2 or 3, with the higher figures leaning towards type A, so
 * totals run from 15 to 45. Llenar writes the questions, passes the test to hacerCuestionario, and
 * then sets the bounds and the three results from low to high.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

void AB::Llenar() {
  testTitle = "Test AB";
  instructions_test =
      "Muchas empresas usan tests como este, porque en el trabajo la personalidad pesa tanto como el "
      "currículum.\n\n"
      "Responda con sinceridad y descubra si su personalidad es de tipo A o de tipo B.";
  urlResultado = paginaDeResultado("ab");

  // These points suit questions where "Si" leans towards type A. Where it leans the other way, the
  // options are written out with the points reversed, as for interests outside work, where "Si"
  // gives 1 and "No" gives 3.
  const std::vector<OptionTest> frecuencia = {{"No", 1}, {"Alguna vez", 2}, {"Si", 3}};
  questions = {
      pregunta("Cuando tiene una cita es puntual...", frecuencia),
      pregunta("¿Tiene su día horas suficientes o siempre le falta tiempo?",
               {{"Las suficientes", 1}, {"Intermedias", 2}, {"Me falta tiempo", 3}}),
      pregunta("¿Se siente una persona muy competitiva, de las que no quieren perder ni a las cartas?",
               frecuencia),
      pregunta("¿Come y camina más rápido que los demás?",
               {{"No", 1}, {"Sólo cuando tengo prisa", 2}, {"Si", 3}}),
      pregunta("¿Hace varias cosas a la vez en lugar de terminar una antes de empezar otra?", frecuencia),
      pregunta("Mientras otros hablan, ¿se impacienta esperando su turno para intervenir?", frecuencia),
      pregunta("¿Expresa abiertamente lo que siente?", frecuencia),
      pregunta("Si alguien habla despacio, ¿se desespera o le termina las frases?", frecuencia),
      pregunta("¿Tiene muchos intereses fuera del trabajo?",
               {{"Si", 1}, {"Algunos intereses", 2}, {"No", 3}}),
      pregunta("¿Se irrita cuando el conductor de adelante va a paso de tortuga?", frecuencia),
      pregunta("¿Le pone de mal humor esperar en el supermercado o en la consulta del médico?", frecuencia),
      pregunta("¿Le desespera ver a alguien hacer con lentitud lo que usted haría en un momento?",
               frecuencia),
      pregunta("¿Le resultan insoportables las tareas muy repetitivas?", frecuencia),
      pregunta("En sus ratos de descanso, ¿sigue dándoles vueltas a los problemas de la casa o del trabajo?",
               frecuencia),
      pregunta("¿Se siente culpable después de pasar horas o días sin hacer nada?", frecuencia),
  };
  hacerCuestionario(*this);

  // The ends are the lowest and highest totals, 15 × 1 and 15 × 3, so adding or removing a
  // question means moving them. Four bounds enclose three bands: a total of 30 lies between 24 and
  // 35, the middle one.
  range_results = {15, 24, 35, 45};
  // In the order of the bands, lowest first, so type B comes before type A.
  results = {
      {"",
       "Su personalidad es de tipo B: paciente, relajada y de trato fácil. Entre el estrés y la calma, elige "
       "la calma sin pensarlo, y no le quita el sueño dejar algo a un lado para terminarlo cuando mejor le "
       "venga.",
       "b", "graphics/Tests/TestAB/resultado3"},
      {"",
       "Usted está en equilibrio entre los tipos A y B, como la mayoría de la gente. Tiene energía de sobra "
       "para ser una persona productiva y sabe levantar el pie del acelerador cuando la situación lo pide.",
       "c", "graphics/Tests/TestAB/resultado2"},
      {"",
       "Su personalidad es de tipo A: impaciente, muy competitiva, ambiciosa y agresiva en los negocios. Le "
       "cuesta relajarse y hasta las vacaciones le parecen tiempo perdido. Estrésese menos y anote el "
       "descanso en su agenda: el mundo puede esperar un rato.",
       "a", "graphics/Tests/TestAB/resultado1"},
  };
}
