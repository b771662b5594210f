#pragma once

#include <string>

#include "gameplay/PanelDePreguntas.h"

/// The multiple-choice panel.
class ManagerNormalText final : public PanelDePreguntas {
 public:
  using PanelDePreguntas::PanelDePreguntas;

  void Init() override;

 private:
  void ColocarPreguntaEnEscena(const QuestionTest& question) override;
  void Terminar() override;
  void Responder(const QuestionTest& question, const OptionTest& elegida);
  void RevelarRespuesta(const QuestionTest& question, const OptionTest& elegida);
  void AnotarRespuesta(const QuestionTest& question, const OptionTest& elegida);
  void MostrarProfesion();

  const ui::Node cont_img_extra_question = Gameplay.get("cont_img_extra_question");
  const ui::Image img_extra_question = Gameplay.get<ui::Image>("img_extra_question");
  /// The type code that the professions test spells, a letter for each answer.
  std::string resultProfesiones;
};
