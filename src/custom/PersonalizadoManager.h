#pragma once

#include <array>
#include <optional>
#include <vector>

#include "custom/EditorPersonalizadoManager.h"
#include "custom/EleccionPersonalizadoManager.h"
#include "custom/JugarPersonalizadoManager.h"
#include "custom/almacen.h"
#include "engine/ManagerTimeBar.h"
#include "platform/controller.h"
#include "widgets/EstrellaFavorito.h"

/// The screen of the user's own tests. It holds the six slots and what its three panels share.
class PersonalizadoManager final : public platform::Controller {
 public:
  explicit PersonalizadoManager(const ui::Node& layout);

  void MostrarEleccionTest();
  void MostrarEdicionTest();
  void MostrarJuegoTest();
  /// From the player or the editor to the slot menu, and from there out of the screen.
  void Regresar2();
  /// Ends the countdown of a test being played and gives the header back to the screen's title.
  void DetenerCuenta();

  void LoadData();
  void SaveData() const;

  std::array<PERSONALIZADO_DATA, almacen::RANURAS> tests;
  /// The slot that is being played or edited.
  PERSONALIZADO_DATA* test_data = tests.data();
  std::vector<float> score;

  ManagerTimeBar barra_tiempo;
  const ui::Button bt_regresar;
  const ui::Text txt_titulo;
  const ui::Text txt_paginacion;

 private:
  enum Estado { ENTRADA = -1, ELIGIENDO, JUGANDO, EDICION };

  void MostrarInstruccionesTest();
  void CambiarEstado(Estado nuevo);
  static void Salir();
  /// A panel is made the first time that it is shown.
  template <class Panel>
  Panel& Abrir(std::optional<Panel>& panel, const char* layout, const char* nombre);

  Estado estado = ENTRADA;
  const ui::Node instruccionesTest;
  EstrellaFavorito estrella;
  std::optional<EleccionPersonalizadoManager> eleccionTest;
  std::optional<EditorPersonalizadoManager> editorTest;
  std::optional<JugarPersonalizadoManager> gameTest;
};
