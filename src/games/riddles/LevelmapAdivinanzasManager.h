#pragma once

#include <functional>
#include <vector>

#include "games/riddles/Adivinanzas.h"
#include "platform/ui.h"

/// The panel with a button for each riddle, and the count of those solved.
class LevelmapAdivinanzasManager {
 public:
  struct Rejilla {
    int column = 0;
    int row = 0;
  };

  LevelmapAdivinanzasManager(ui::Node panel, const Adivinanzas& adivinanzas,
                             const std::function<void(int index)>& alElegir);

  /// Scrolls to the button of that position.
  void Mostrar(int index) const;
  void Ocultar() const { panel.hide(); }

  /// How many cells of a grid stand in its first column and in its first row.
  static Rejilla GetColumnAndRow(const ui::Node& glg);

 private:
  void CreateButtonsLevelMap(const std::function<void(int index)>& alElegir);
  void updateButtons() const;

  const ui::Node panel;
  const Adivinanzas& adivinanzas;
  std::vector<ui::Button> list_buttons_levelmap;
};
