/*
 * Asks a test's questions as a set of option buttons and gathers what the result page needs on the
 * way. A tap comes back from the base panel to Responder, which adds the option's score and then
 * reveals the answer, ends the test or notes the answer and moves on. The notes go into the
 * screen's extraResultComment, while the letters of the professions test stay here until Terminar
 * looks up the result that they spell.
 */
#include "gameplay/ManagerNormalText.h"

#include <algorithm>
#include <cmath>

#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"

namespace {

constexpr Color ACIERTO = Color::rgb(0x8ED16B);
constexpr Color FALLO = Color::rgb(0xDD5F60);

// The first score component alone decides: any value but 0 is right. An option without a score
// makes at() throw.
bool esCorrecta(const OptionTest& opcion) { return opcion.score.at(0) != 0; }

/// The entry of a question's list that was written for an option, wherever the shuffle has put the option.
std::string entradaDe(const Extra& lista, const OptionTest& opcion) {
  return inRange(opcion.orden, listaDe(lista)) ? listaDe(lista)[opcion.orden] : "";
}

}  // namespace

void ManagerNormalText::Init() {
  cont_img_extra_question.show(data.useExtraImageQuestion);
  Gameplay.set("opcionesGraficas", data.useGraphicButton);
  Gameplay.set("revelaRespuesta", data.useShowCorrectAnswer);
  SiguientePregunta();
}

void ManagerNormalText::ColocarPreguntaEnEscena(const QuestionTest& question) {
  // This replaces the question's own text, which SiguientePregunta has just set.
  if (data.MY_INDEX_TEST == TestIds::TEST_TRANSITO)
    txt_pregunta.setText(data.dic_frases_extras.at("PREGUNTA_SENAL"));
  ui::scaleFrom(txt_pregunta, 0, 0.5);
  if (data.useExtraImageQuestion) img_extra_question.setPicture(textoDe(question.extra));

  ColocarOpciones(question, [this, &question](int i) { Responder(question, question.options[i]); });
  // The colours are set again for every question because RevelarRespuesta paints the same buttons.
  // Buttons beyond the question's options stay hidden.
  for (auto [i, opcion] : indexed(question.options)) {
    opciones[i].setColor(data.colorFondoOpcion);
    opciones[i].setInk(data.colorTextoOpcion);
    if (data.useGraphicButton)
      opciones[i].setIcon(opcion.text);
    else
      opciones[i].setText(opcion.text);
  }
  Gameplay.get<ui::ScrollView>("scroll_opciones").scrollToTop();
}

void ManagerNormalText::Responder(const QuestionTest& question, const OptionTest& elegida) {
  SumarScore(elegida.score);
  if (data.useShowCorrectAnswer) return RevelarRespuesta(question, elegida);

  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  // In the spelling test the first answer whose score floors to 0 ends the test, so 0.5 ends it
  // and 1 goes on. The score has already been added, and the assignment replaces the text instead
  // of adding to it.
  if (data.useExtraAnswers && data.MY_INDEX_TEST == TestIds::TEST_ORTOGRAFIA &&
      std::floor(elegida.score.at(0)) == 0) {
    manager.extraResultComment = textoDe(question.extra) + "\n\n";
    return manager.MostrarResultados();
  }
  if (data.useExtraAnswers) AnotarRespuesta(question, elegida);
  SiguientePregunta();
}

void ManagerNormalText::RevelarRespuesta(const QuestionTest& question, const OptionTest& elegida) {
  Sonidos::PlaySound(esCorrecta(elegida) ? Sonidos::COIN : Sonidos::FAIL);
  // A wrong answer moves the index past the end, so the delayed SiguientePregunta goes to
  // Terminar: with 10 questions it becomes 11, then 12.
  if (!esCorrecta(elegida)) index_pregunta = data.total_question + 1;
  for (auto [i, opcion] : indexed(question.options))
    opciones[i].setColor(esCorrecta(opcion) ? ACIERTO : FALLO);
  platform::after(1, [this] { SiguientePregunta(); });
}

void ManagerNormalText::AnotarRespuesta(const QuestionTest& question, const OptionTest& elegida) {
  // The index still points at the question just answered, so this must run before
  // SiguientePregunta; index 0 is written as "1) ".
  manager.extraResultComment += std::to_string(index_pregunta + 1) + ") " + textoDe(question.extra) + "\n";
  if (data.MY_INDEX_TEST == TestIds::TEST_ANIMAL)
    manager.extraResultComment += entradaDe(question.extra2, elegida) + "\n\n";
  if (data.MY_INDEX_TEST == TestIds::TEST_PROFESIONES)
    resultProfesiones += entradaDe(question.extra, elegida);
}

void ManagerNormalText::Terminar() {
  // The base goes first because it fills the result page from the score, and MostrarProfesion then
  // writes over it.
  PanelDePreguntas::Terminar();
  if (data.MY_INDEX_TEST == TestIds::TEST_PROFESIONES) MostrarProfesion();
}

void ManagerNormalText::MostrarProfesion() {
  // Here imgUrl serves both as the type code to match and as the share code. A code that matches
  // nothing falls back to the first result, so the list must not be empty.
  const auto hallado = std::ranges::find(data.results, resultProfesiones, &ResultTest::imgUrl);
  const ResultTest& resultado = hallado == data.results.end() ? data.results.front() : *hallado;
  manager.resultados().txt_titulo_resultado.setText(resultado.titulo);
  manager.resultados().txt_descripcion_resultado.setText(textoDe(resultado.description));
  manager.resultados().img_resultados.setPicture(textoDe(resultado.imgScr));
  manager.resultadoUrl = resultado.imgUrl;
  manager.resultados().bt_mostrar_resultados_extra.hide();
  manager.resultados().txt_best_score.hide();
}
