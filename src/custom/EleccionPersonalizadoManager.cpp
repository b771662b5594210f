/*
 * Runs the menu of slots, where each row's buttons act on the slot with the same index. Playing
 * and editing point the manager's test_data at the slot and then switch view; deleting stays in
 * the menu and redraws it.
 */
#include "custom/EleccionPersonalizadoManager.h"

#include "custom/PersonalizadoManager.h"
#include "platform/lists.h"

EleccionPersonalizadoManager::EleccionPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout)
    : panel(std::move(layout)), manager(manager) {
  const std::vector<ui::Node> list_botones = panel.all("list_botones");
  for (auto [index, fila] : indexed(list_botones)) {
    fila.get<ui::Button>("list_jugar").onClick([this, index = index] { JugarTest(index); });
    fila.get<ui::Button>("list_editar").onClick([this, index = index] { EditarTest(index); });
    fila.get<ui::Button>("list_eliminar").onClick([this, index = index] { EliminarTest(index); });
  }
}

void EleccionPersonalizadoManager::MostrarMenuEdicion() const {
  // Slots are shown counted from 1, so slot 0 reads "1) " and its title.
  for (auto [index, rotulo] : indexed(rotulos))
    rotulo.setPlainText(std::to_string(index + 1) + ") " + manager.tests.at(index).testTitle);
  textAutoSize.Calculate();
}

void EleccionPersonalizadoManager::JugarTest(int index) const {
  // Set before the switch, because the view that opens reads its test through this pointer.
  manager.test_data = &manager.tests.at(index);
  manager.MostrarJuegoTest();
}

void EleccionPersonalizadoManager::EditarTest(int index) const {
  manager.test_data = &manager.tests.at(index);
  manager.MostrarEdicionTest();
}

void EleccionPersonalizadoManager::EliminarTest(int index) const {
  if (inRange(index, manager.tests)) manager.tests[index] = PersonalizadoDefault();
  manager.SaveData();
  // Redraws the labels, which would otherwise keep the deleted title.
  MostrarMenuEdicion();
}
