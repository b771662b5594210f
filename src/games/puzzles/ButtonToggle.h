#pragma once

#include "platform/ui.h"

/// A cell of the logic grid: empty, chosen or ruled out, in turn.
class ButtonToggle {
 public:
  explicit ButtonToggle(ui::Button celda);

  void CambiarEstado();
  void ColocarColorGris() const { button.setColor(Color::rgb(0xADADAD)); }
  void ColocarColorVerde() const { button.setColor(Color::rgb(0x72BA2B)); }
  [[nodiscard]] bool seleccionado() const { return index_select == INDEX_SELECCIONADO; }

  ui::Button button;

 private:
  enum Estado { INDEX_VACIO, INDEX_SELECCIONADO, INDEX_NO_SELECCIONADO, ESTADOS };

  void Colocar(int estado);

  int index_select = INDEX_VACIO;
};
