/*
 * Builds one numbered button for each riddle when the panel is made, then repaints them whenever
 * the map is shown. The constructor fills the list once. `Mostrar` reads the solved state again
 * through the shared `adivinanzas`, which must outlive this object because only a reference is
 * held.
 */
#include "games/riddles/LevelmapAdivinanzasManager.h"

#include "engine/Sonidos.h"
#include "platform/lists.h"

namespace {

constexpr Color RESUELTA = Color::rgb(0x73BC2C);
constexpr Color PENDIENTE = Color::rgb(0x6A3EC5);

}  // namespace

LevelmapAdivinanzasManager::LevelmapAdivinanzasManager(ui::Node panel_, const Adivinanzas& adivinanzas,
                                                       const std::function<void(int)>& alElegir)
    : panel(std::move(panel_)), adivinanzas(adivinanzas) {
  panel.get<ui::Text>("txt_title").setText(adivinanzas.testTitle);
  CreateButtonsLevelMap(alElegir);
}

void LevelmapAdivinanzasManager::CreateButtonsLevelMap(const std::function<void(int)>& alElegir) {
  const auto plantilla = panel.get<ui::Template>("button_template");
  const ui::Node content = panel.get("content");
  for (int i = 0; i < count(adivinanzas.array_words); ++i) {
    const ui::Button& boton = list_buttons_levelmap.emplace_back(plantilla.create<ui::Button>(content));
    boton.setName("buttonLevel_" + std::to_string(i));
    boton.setText(std::to_string(i + 1));
    // Copies the callback, since `alElegir` is a reference that may be gone by the time of a tap.
    boton.onClick([alElegir, i] {
      Sonidos::PlaySound(Sonidos::BOTON);
      alElegir(i);
    });
  }
}

// `index` must belong to a button: `at` throws otherwise, with the panel already on screen.
void LevelmapAdivinanzasManager::Mostrar(int index) const {
  panel.show();
  updateButtons();
  list_buttons_levelmap.at(index).reveal();
}

void LevelmapAdivinanzasManager::updateButtons() const {
  int resueltas = 0;
  for (auto [i, boton] : indexed(list_buttons_levelmap)) {
    const bool resuelta = adivinanzas.ThisIndexIsAcomplish(i);
    boton.setColor(resuelta ? RESUELTA : PENDIENTE);
    if (resuelta) ++resueltas;
  }
  panel.get<ui::Text>("text_completadas")
      .setText(adivinanzas.dic_frases_extras.at(Adivinanzas::COMPLETADA) + std::to_string(resueltas) + "/" +
               std::to_string(count(list_buttons_levelmap)));
}

// Expects the children row by row. With two rows of three, the first three cells raise `row` to 3,
// then the fourth shares the first one's x, makes `column` 2 and stops the row count. No children
// give 0 and 0.
LevelmapAdivinanzasManager::Rejilla LevelmapAdivinanzasManager::GetColumnAndRow(const ui::Node& glg) {
  const std::vector<ui::Node> celdas = glg.children();
  Rejilla rejilla;
  for (const ui::Node& celda : celdas) {
    if (celda.position().x == celdas.front().position().x) ++rejilla.column;
    if (rejilla.column == 1) ++rejilla.row;
  }
  return rejilla;
}
