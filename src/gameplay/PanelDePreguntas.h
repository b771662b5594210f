#pragma once

#include <functional>
#include <vector>

#include "engine/BD_DATA.h"
#include "platform/tween.h"
#include "platform/ui.h"

class ManagerGameplay;

/// What the panels that ask a test's questions one by one have in common: the counter, the countdown and the
/// option buttons. The layout has a `CuadroPregunta`, a "cuadro_opciones" and a template "opcion".
class PanelDePreguntas {
 public:
  PanelDePreguntas(ManagerGameplay& manager, const ui::Node& layout);
  PanelDePreguntas(const PanelDePreguntas&) = delete;
  PanelDePreguntas& operator=(const PanelDePreguntas&) = delete;
  virtual ~PanelDePreguntas() = default;

  /// Starts on the first question.
  virtual void Init() { SiguientePregunta(); }
  /// Lets a picture test fill the result page with boxes of its own.
  virtual void CrearResultados() {}

 protected:
  /// Shows the next question or ends the test. The time running out also comes here.
  void SiguientePregunta();
  /// Called for every question but the first, while the last one still shows. It slides them past each other.
  virtual void CambiarDePregunta();
  virtual void ColocarPreguntaEnEscena(const QuestionTest& question) = 0;
  /// Slides the panel out and shows the result.
  virtual void Terminar();

  /// Shows one button for each option. A tap counts only while the screen's `can_click` is set, and clears
  /// it.
  void ColocarOpciones(const QuestionTest& question, const std::function<void(int)>& onClick);
  void SumarScore(const std::vector<float>& scoreOption);

  ManagerGameplay& manager;
  const BD_DATA& data;
  const ui::Node Gameplay;
  const ui::Node cuadro_pregunta = Gameplay.get("cuadro_pregunta");
  const ui::Text txt_pregunta = Gameplay.get<ui::Text>("txt_pregunta");
  const ui::Node cuadro_opciones = Gameplay.get("cuadro_opciones");
  std::vector<ui::Button> opciones;
  int index_pregunta = -1;

 private:
  ui::Task entrada_;
};
