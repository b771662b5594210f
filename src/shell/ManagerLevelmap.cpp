/*
 * Shows the catalogue by reusing one fixed set of cells. The constructor makes a cell for each
 * test that exists in the current language; choosing a tab then rewrites as many cells as it needs
 * and hides the rest. The view mode is separate from the tab: it changes the size of the cells and
 * whether titles show, without touching which test a cell holds. The chosen tab and the view mode
 * live in Datos_Globales, so they outlast this screen, and elegirTest changes the global current
 * test each time it is asked about one.
 */
#include "shell/ManagerLevelmap.h"

#include <algorithm>
#include <array>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/input.h"
#include "text/Glosario.h"

namespace {

// Each size goes with the spacing below it. Cells are 140 apart in the normal view (125 + 15), and
// 310 across by 274 down in the large one.
constexpr Vec2 size_button_normal{125, 125};
constexpr Vec2 spacing_button_normal{15, 15};
constexpr Vec2 size_button_grande{220, 264};
constexpr Vec2 spacing_button_grande{90, 10};

// The list and the texts are references, so a change to the favourites is seen here without
// updating the table.
struct Categoria {
  int id;
  const char* boton;
  const std::vector<int>& tests;
  const Glosario::Fila& titulo;
  const Glosario::Fila& descripcion;
};

// The position in this table is also the position in pestanas, and it is not the id: FAVORITOS has
// id 5 but stands at index 4, because DE_HOY has no row.
const std::array<Categoria, 5> CATEGORIAS = {{
    {ManagerLevelmap::TODOS, "bt_todos", Datos_Globales::list_all_test, Glosario::CATEGORIA_TODOS,
     Glosario::DESCRIPCION_TODOS},
    {ManagerLevelmap::MENTALES, "bt_mentales", Datos_Globales::list_mental_test,
     Glosario::CATEGORIA_AGILIDAD_MENTAL, Glosario::DESCRIPCION_AGILIDAD_MENTAL},
    {ManagerLevelmap::PERSONALIZADOS, "bt_personalidad", Datos_Globales::list_personalizado_test,
     Glosario::CATEGORIA_PERSONALIDAD, Glosario::DESCRIPCION_PERSONALIDAD},
    {ManagerLevelmap::VARIADOS, "bt_variados", Datos_Globales::list_variados_test,
     Glosario::CATEGORIA_VARIADOS, Glosario::DESCRIPCION_VARIADOS},
    {ManagerLevelmap::FAVORITOS, "bt_favoritos", Datos_Globales::list_favoritos_test, Glosario::FAVORITOS,
     Glosario::DESCRIPCION_FAVORITOS},
}};

const Categoria& categoria(int id) {
  const auto* hallada = std::ranges::find(CATEGORIAS, id, &Categoria::id);
  return hallada == CATEGORIAS.end() ? CATEGORIAS.front() : *hallada;
}

bool vistaGrande() { return Datos_Globales::modo_vision_levelmap != Datos_Globales::MODO_VISION_NORMAL; }

/// Makes the test current, if it exists in this language.
bool elegirTest(int test) {
  // The assignment comes first because the check is about the test just chosen. ACTUAL_TEST keeps
  // the new number even when the answer is false.
  Datos_Globales::ACTUAL_TEST = test;
  return Datos_Globales::ACTUAL_BD_DATA != nullptr;
}

}  // namespace

ManagerLevelmap::Celda::Celda(const ui::Node& celda)
    : ButtonTestLevelmap(celda),
      raiz(celda),
      button(celda.get<ui::Button>("button")),
      bt_close(celda.get<ui::Button>("bt_close")),
      image_title(celda.get("image_title")),
      txt_title(celda.get<ui::Text>("txt_title")) {}

ManagerLevelmap::ManagerLevelmap(const ui::Node& layout)
    : txt_title(layout.get<ui::Text>("txt_title")),
      txt_descripcion_categoria(layout.get<ui::Text>("txt_descripcion_categoria")),
      bt_modo_vision(layout.get<ui::Button>("bt_modo_vision")),
      scroll(layout.get<ui::ScrollView>("scroll")),
      gridLayout(layout.get<ui::Grid>("Content")) {
  // Comes before the lists of tests and the saved tab are read below.
  Datos_Globales::Init(true, true);

  // Found before the grid fills: a search of the layout would then walk through every cell.
  layout.get<ui::Button>("bt_menu").onClick(GoToMenu);
  platform::onKeyDown(platform::Key::Back, GoToMenu);
  for (const Categoria& una : CATEGORIAS) {
    const auto& pestana = pestanas.emplace_back(layout.get<ui::Button>(una.boton));
    // The id is copied into the handler. Scrolling up belongs to the click and not to
    // CargarListaLevelmap, so that removing a favourite does not itself send the list back to the
    // top.
    pestana.onClick([this, id = una.id] {
      CargarListaLevelmap(id);
      scroll.scrollToTop();
    });
  }
  bt_modo_vision.onClick([this] {
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    // A reference to the global, so the choice holds on the next visit too.
    int& modo = Datos_Globales::modo_vision_levelmap;
    modo = modo == Datos_Globales::MODO_VISION_NORMAL ? Datos_Globales::MODO_VISION_GRANDE
                                                      : Datos_Globales::MODO_VISION_NORMAL;
    CambiarModoVision();
    scroll.scrollToTop();
  });

  // The grid takes the size of its cells before it has any, so that each is made at its size once.
  AjustarRejilla();
  const auto plantilla = layout.get<ui::Template>("button_template");
  for (const int test : Datos_Globales::list_all_test)
    if (elegirTest(test)) list_buttons_test_all.emplace_back(plantilla.create(gridLayout));
  MostrarTitulos();
  // Taking the id of the row found turns a saved -1 into 0, so that a real tab is highlighted and
  // saved.
  CargarListaLevelmap(categoria(Datos_Globales::levelmap_actual).id);
}

void ManagerLevelmap::CargarListaLevelmap(int index) {
  SeleccionarBotonCategoria(index);
  // order_index has to be set before CargarLista, which reads it to find the category.
  Datos_Globales::levelmap_actual = order_index = index;
  CargarLista();
}

void ManagerLevelmap::SeleccionarBotonCategoria(int index) const {
  for (std::size_t i = 0; i < CATEGORIAS.size(); ++i) pestanas[i].set("elegida", CATEGORIAS[i].id == index);
}

void ManagerLevelmap::CargarLista() {
  const Categoria& elegida = categoria(order_index);
  txt_title.setText(elegida.titulo());
  txt_descripcion_categoria.setText(elegida.descripcion());

  // The cell moves on only when a test has been placed. With 40 cells and a tab of 12 tests, 2 of
  // them absent in this language, 10 cells are filled without gaps and 30 are hidden.
  auto celda = list_buttons_test_all.begin();
  for (const int test : elegida.tests) {
    if (!elegirTest(test) || celda == list_buttons_test_all.end()) continue;
    celda->txt_title.setText(
        Datos_Globales::map_titulos_test.at(Datos_Globales::claveDe(test, Glosario::language)));
    celda->ChangeImageTest(test);
    // Both handlers are set anew with a copy of test, because the same cell serves different tests
    // in different tabs.
    celda->button.onClick([test] { OnClickButtonTest(test); });
    celda->bt_close.onClick([this, test] { RemoverDeFavorito(test); });
    celda->bt_close.show(order_index == FAVORITOS);
    celda->raiz.show();
    ++celda;
  }
  // Without this the cells left over would go on showing tests of the previous tab.
  for (; celda != list_buttons_test_all.end(); ++celda) celda->raiz.hide();
  Sonidos::PlaySound(Sonidos::SLIDE);
}

void ManagerLevelmap::CambiarModoVision() const {
  AjustarRejilla();
  MostrarTitulos();
}

void ManagerLevelmap::AjustarRejilla() const {
  const bool grande = vistaGrande();
  gridLayout.setCellSize(grande ? size_button_grande : size_button_normal);
  gridLayout.setSpacing(grande ? spacing_button_grande : spacing_button_normal);
  // The glyph shows the view that a click would lead to, not the present one.
  bt_modo_vision.set("glyph", grande ? "grid_small" : "grid_large");
}

void ManagerLevelmap::MostrarTitulos() const {
  // Hidden cells are included, so they are already right when another tab brings them back.
  for (const Celda& celda : list_buttons_test_all) celda.image_title.show(vistaGrande());
}

void ManagerLevelmap::RemoverDeFavorito(int test) {
  // Saved before the reload; a test that is not in the list leaves it unchanged.
  std::erase(Datos_Globales::list_favoritos_test, test);
  Datos_Globales::saveData();
  CargarListaLevelmap(FAVORITOS);
}

void ManagerLevelmap::OnClickButtonTest(int indexTest) {
  // The test must be chosen again here, since filling the list left ACTUAL_TEST at the last one it
  // looked at.
  if (!elegirTest(indexTest)) return;
  Sonidos::PlaySound(Sonidos::BOTON);
  Datos_Globales::changeScene(Datos_Globales::pantallaDe(indexTest));
}

void ManagerLevelmap::GoToMenu() {
  Sonidos::PlaySound(Sonidos::BOTON);
  Datos_Globales::changeScene(Datos_Globales::SCENE_MENU);
}
