#include "quizzes/personality/cuestionario.h"

#include "platform/lists.h"

void hacerCuestionario(BD_DATA& test) {
  test.tipo_test = BD_DATA::TIPO_TEST::Personalidad;
  test.shuffleQuestions = true;
  test.shuffleOptions = true;
  test.total_question = count(test.questions);
  test.initScore.assign(test.questions.at(0).options.at(0).score.size(), 0);
}
