#pragma once

#include "gameplay/PanelDePreguntas.h"

/// The yes/no panel: no slides, and a bar that shows the score so far.
class ManagerTestBoolean final : public PanelDePreguntas {
 public:
  using PanelDePreguntas::PanelDePreguntas;

 private:
  void CambiarDePregunta() override;
  void ColocarPreguntaEnEscena(const QuestionTest& question) override;
  void Terminar() override;

  const ui::Slider slider_score = Gameplay.get<ui::Slider>("slider_score");
};
