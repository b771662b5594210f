#pragma once

#include <map>

#include "gameplay/DrawPartManager.h"
#include "gameplay/PanelDePreguntas.h"

/// The panel of the tests that are answered by choosing pictures. Each answer has a reading of its own.
class ManagerCaminos final : public PanelDePreguntas {
 public:
  ManagerCaminos(ManagerGameplay& manager, const ui::Node& layout);

  void Init() override;
  void CrearResultados() override;

 private:
  void ColocarPreguntaEnEscena(const QuestionTest& question) override;
  void Terminar() override;
  void ConstruirUrlResultado() const;

  const ui::Button bt_show_image;
  DrawPartManager draw_manager;
  /// The option chosen, by question. One that ran out of time has no entry.
  std::map<int, int> indexElegidosOpciones;
};
