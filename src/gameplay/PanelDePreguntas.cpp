/*
 * Walks through a test's questions and leaves the drawing of each to the derived panel. An answer
 * and a time-out both lead to SiguientePregunta, which shows the next question or calls Terminar.
 * Taps are gated by the screen's can_click, cleared by the tap and set again once the next
 * question is in place.
 */
#include "gameplay/PanelDePreguntas.h"

#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"
#include "widgets/paginas.h"

PanelDePreguntas::PanelDePreguntas(ManagerGameplay& manager, const ui::Node& layout)
    : manager(manager), data(*manager.test_data), Gameplay(layout) {
  manager.score = data.initScore;
  manager.barra_tiempo.overTime = [this] { SiguientePregunta(); };
  manager.barra_tiempo.slider.show(data.useTime);
  cuadro_pregunta.setColor(data.colorFondoCuadroPregunta);
  txt_pregunta.setColor(data.colorTextoPregunta);

  const auto plantilla = layout.get<ui::Template>("opcion");
  // The buttons are made once, as many as the longest question needs, and reused: questions with
  // 2, 4 and 3 options give 4 buttons.
  for (const QuestionTest& question : data.questions)
    while (opciones.size() < question.options.size())
      opciones.push_back(plantilla.create<ui::Button>(cuadro_opciones));
}

void PanelDePreguntas::SiguientePregunta() {
  // Time can run out while the last slide is still moving.
  entrada_.cancel();
  ++index_pregunta;
  // Whichever is smaller ends the test, the announced total or the number of questions loaded.
  if (index_pregunta >= data.total_question || index_pregunta >= count(data.questions)) {
    manager.barra_tiempo.slider.hide();
    return Terminar();
  }
  if (index_pregunta > 0) CambiarDePregunta();
  const QuestionTest& question = data.questions[index_pregunta];
  manager.txt_paginacion.setText(std::to_string(index_pregunta + 1) + "/" +
                                 std::to_string(data.total_question));
  if (data.useTime) manager.barra_tiempo.PutTimer(question.time);
  txt_pregunta.setText(question.question);
  ColocarPreguntaEnEscena(question);
}

void PanelDePreguntas::CambiarDePregunta() {
  manager.can_click = false;
  entrada_ = paginas::pasar(Gameplay, [this] { manager.can_click = true; });
}

void PanelDePreguntas::Terminar() {
  paginas::salir(Gameplay);
  manager.MostrarResultados();
}

void PanelDePreguntas::ColocarOpciones(const QuestionTest& question,
                                       const std::function<void(int)>& onClick) {
  for (auto [i, boton] : indexed(opciones)) {
    boton.show(inRange(i, question.options));
    boton.setInteractable(true);
    // The handler keeps its own copy of onClick, since it runs long after this call has returned.
    boton.onClick([this, onClick, i = i] {
      if (!manager.can_click || manager.terminado()) return;
      manager.can_click = false;
      // The question has been answered: its time must not run out as well.
      manager.barra_tiempo.startTime = false;
      opciones[i].setInteractable(false);
      onClick(i);
    });
  }
}

void PanelDePreguntas::SumarScore(const std::vector<float>& scoreOption) {
  // Components that the option leaves out stay as they are: {3, 1} plus {2} gives {5, 1}.
  for (auto [i, componente] : indexed(manager.score))
    if (inRange(i, scoreOption)) componente += scoreOption[i];
}
