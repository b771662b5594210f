#pragma once

#include <vector>

#include "platform/controller.h"
#include "platform/ui.h"
#include "widgets/ButtonTestLevelmap.h"

/// The catalogue: a grid of tests under five tabs.
class ManagerLevelmap final : public platform::Controller {
 public:
  static constexpr int TODOS = 0;
  static constexpr int MENTALES = 1;
  static constexpr int PERSONALIZADOS = 2;
  static constexpr int VARIADOS = 3;
  /// Reserved: it has no tab.
  static constexpr int DE_HOY = 4;
  static constexpr int FAVORITOS = 5;

  explicit ManagerLevelmap(const ui::Node& layout);

 private:
  struct Celda : ButtonTestLevelmap {
    explicit Celda(const ui::Node& celda);

    ui::Node raiz;
    ui::Button button;
    ui::Button bt_close;
    ui::Node image_title;
    ui::Text txt_title;
  };

  void CargarListaLevelmap(int index);
  void SeleccionarBotonCategoria(int index) const;
  void CargarLista();
  void CambiarModoVision() const;
  /// The size of the cells and the spacing of the view, and the button's look.
  void AjustarRejilla() const;
  /// The titles under the pictures, which only the large view shows.
  void MostrarTitulos() const;
  void RemoverDeFavorito(int test);
  static void OnClickButtonTest(int indexTest);
  static void GoToMenu();

  const ui::Text txt_title;
  const ui::Text txt_descripcion_categoria;
  const ui::Button bt_modo_vision;
  const ui::ScrollView scroll;
  const ui::Grid gridLayout;
  /// The tabs, in the order of the categories.
  std::vector<ui::Button> pestanas;
  /// One for each test there is. A tab only points them at its own tests.
  std::vector<Celda> list_buttons_test_all;
  int order_index = TODOS;
};
