#pragma once

#include <vector>

#include "engine/BD_DATA.h"
#include "games/frame/Fichas.h"

/// The page on which the player orders the continents. Every change of the order is stored at once.
class SelectContinentsManager {
 public:
  SelectContinentsManager(ui::Node pagina, const BD_DATA& test_data);

  /// Starts the quiz. Without it, Continue only hides the page.
  ui::Action alSeguir;

 private:
  void MostrarContinentes();
  void OnClickButton(int letter);
  void ResetPositions();
  void PutDefault();
  void PutSelected(const std::vector<int>& orden);
  void GuardarOrden() const;
  [[nodiscard]] bool PermitirContinuar() const { return fichas.completas(); }
  void SeguirJuego() const;

  const ui::Node pagina;
  const ui::Button bt_continue = pagina.get<ui::Button>("bt_continue");
  /// Tile k is continent k.
  const std::vector<ui::Button> image_continents = pagina.all<ui::Button>("image_continents");
  Fichas fichas{pagina, image_continents, pagina.all("selected_continents"), 0.1};
};
