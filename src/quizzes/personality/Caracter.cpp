/*
 * Sets up a questionnaire that matches a person to one of four characters. Every question offers
 * four answers in a fixed order of characters, and the results are listed in that same order, so
 * position is what links an answer to its character. Llenar picks the instructions by language,
 * writes the questions, passes the test to hacerCuestionario and then adds the results. No bounds
 * are set here, unlike in the questionnaires that add up points along a scale.
 */
#include "quizzes/personality/cuestionario.h"
#include "quizzes/personality/personality.h"

// The position of a text is its language index, as Llenar looks it up with index_lenguaje.
// Inserting or reordering entries would therefore give a language the text of another.
const InstruccionesPorIdioma Caracter::INSTRUCTIONS_TEST = {
    "",
    "Su manera de comunicarse y de relacionarse con los demás dice mucho de usted. Responda con sinceridad y "
    "descubra cuál es su carácter.",
    "LOADING...",
    "LOADING...",
    "LOADING...",
    "LOADING..."};

void Caracter::Llenar() {
  testTitle = "Test de Caracter";
  // Only the instructions depend on the language. The title, questions and results are set to the
  // same texts whatever the index is.
  instructions_test = INSTRUCTIONS_TEST.at(index_lenguaje);
  urlResultado = paginaDeResultado("caracter");

  // Assertive, aggressive, submissive, passive-aggressive.
  questions = {
      preguntaDePerfil("Al momento de exponer sus ideas a los demás:",
                       {"Lo hace con claridad", "Lo hace con seguridad", "Lo hace con delicadeza",
                        "Lo hace con indirectas"}),
      preguntaDePerfil("Cuando tiene una opinión formada sobre un tema:",
                       {"Escucha ideas nuevas que podrían cambiarla",
                        "Sabe que tiene razón y se mantiene firme", "Se la guarda para evitar discusiones",
                        "Deja ver, de frente o no, por qué los demás se equivocan"}),
      preguntaDePerfil(
          "Si su opinión es distinta de la de la mayoría:",
          {"La ofrece como un nuevo punto de vista", "Sabe que es la correcta e intenta convencer a todos",
           "Prefiere no participar", "Se siente en desventaja y puede ponerse a la defensiva"}),
      preguntaDePerfil("Cuando quiere algo de una persona cercana:",
                       {"Se lo dice directamente", "Sabe que tiene razón y no cede hasta conseguirlo",
                        "Calla y deja que tome la iniciativa", "No se lo dice: ya debería saberlo"}),
      preguntaDePerfil("Por lo general, los demás...",
                       {"Aceptan su opinión aunque no la compartan",
                        "Acaban aceptando su opinión, porque usted nunca cede",
                        "Tienen razón: sus ideas son mejores que las de usted",
                        "Temen ofenderle si le llevan la contraria"}),
      preguntaDePerfil(
          "Cuando alguien pisotea sus derechos:",
          {"Los defiende respetando a los demás", "Los defiende, aunque tenga que faltar al respeto",
           "No los defiende", "Los defiende haciéndose la víctima"}),
      preguntaDePerfil("Para usted, los derechos de los demás son:",
                       {"Tan importantes como los míos", "Secundarios, primero debo ver por los míos",
                        "Más importantes que los míos", "Problemas de los demás"}),
      preguntaDePerfil("Un conflicto con un ser querido normalmente...",
                       {"Se resuelve enseguida, hablando", "Termina en pelea o en silencio",
                        "Termina cuando usted pide perdón", "Lo tiene que arreglar la otra persona"}),
      preguntaDePerfil("Usted considera que su autoestima es:",
                       {"Saludable", "Alta", "Baja", "Depende del momento"}),
      preguntaDePerfil("¿Cómo suele dar su opinión?", {"Invitando al diálogo y a las preguntas",
                                                       "Soltando sin rodeos lo que pienso o quiero",
                                                       "No suelo darla", "Espero que el otro la adivine"}),
  };
  // Called once the ten questions are in place, as it works on the test itself and not on a list
  // passed to it.
  hacerCuestionario(*this);

  // Keep these in the order of the answers: assertive, aggressive, submissive, passive-aggressive.
  // For example, "Alta" is the second answer about self-esteem and belongs to the second result,
  // "Carácter Agresivo", while "Baja" is the third and belongs to "Carácter Sumiso". Swapping two
  // results, or two answers within a question, would describe people with the wrong character
  // without any error showing it. The pictures are numbered from 1 in this order too.
  results = {
      {"Carácter Asertivo",
       "Las personas asertivas exponen sus ideas con claridad, sin atropellar ni dejarse atropellar. Con "
       "ellas los problemas se resuelven fácilmente, y por eso encajan con cualquiera.",
       "as", "graphics/Tests/TestCaracter/resultado1"},
      {"Carácter Agresivo",
       "Las personas agresivas discuten convencidas de tener la razón. Solo funcionan con una pareja "
       "conciliadora o tan agresiva como ellas. Las peleas son frecuentes, pero cuando pasa la tormenta "
       "suelen encontrar soluciones.",
       "ag", "graphics/Tests/TestCaracter/resultado2"},
      {"Carácter Sumiso",
       "Las personas sumisas son inseguras y dan por bueno lo que diga su pareja con tal de tener la fiesta "
       "en paz. Al lado de alguien agresivo, su personalidad se encoge hasta desaparecer.",
       "su", "graphics/Tests/TestCaracter/resultado3"},
      {"Agresivo-Pasivo",
       "Es el carácter más conflictivo. Estas personas nunca dicen lo que quieren, pero esperan que su "
       "pareja lo sepa. Y si no lo adivina, lo toman como falta de amor. «No me pasa nada» es su frase más "
       "peligrosa.",
       "ap", "graphics/Tests/TestCaracter/resultado4"},
  };
}
