/*
 * Holds what the personality quizzes share: common settings derived from a filled question list,
 * and questions whose answers each score for one profile.
 */
#include "quizzes/personality/cuestionario.h"

#include "platform/lists.h"

void hacerCuestionario(BD_DATA& test) {
  test.tipo_test = BD_DATA::TIPO_TEST::Personalidad;
  test.shuffleQuestions = true;
  test.shuffleOptions = true;
  test.total_question = count(test.questions);
  // Needs at least one question with one option, or at() throws.
  test.initScore.assign(test.questions.at(0).options.at(0).score.size(), 0);
}

QuestionTest preguntaDePerfil(std::string texto, const Textos& opciones) {
  std::vector<OptionTest> options;
  for (auto [perfil, opcion] : indexed(opciones)) {
    // One component per answer: the second of three gets {0, 1, 0}.
    std::vector<float> puntos(opciones.size());
    puntos[perfil] = 1;
    options.emplace_back(opcion, std::move(puntos));
  }
  return pregunta(std::move(texto), std::move(options));
}
