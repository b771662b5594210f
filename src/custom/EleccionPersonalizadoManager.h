#pragma once

#include <vector>

#include "custom/TextAutoSizeController.h"
#include "platform/ui.h"

class PersonalizadoManager;

/// The slot menu: each of the six tests can be played, edited or reset.
class EleccionPersonalizadoManager {
 public:
  EleccionPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout);

  void MostrarMenuEdicion() const;
  void JugarTest(int index) const;
  void EditarTest(int index) const;
  /// Puts the default test back and saves at once.
  void EliminarTest(int index) const;

  const ui::Node panel;

 private:
  PersonalizadoManager& manager;
  const std::vector<ui::Text> rotulos = panel.all<ui::Text>("txt_ranura");
  const TextAutoSizeController textAutoSize{rotulos};
};
