/*
 * Fills a ladder of results, one rung per result, then shows it up to the one reached and scrolls
 * along it.
 */
#include "games/timed/ResultadosVisionPrefab.h"

#include "platform/lists.h"
#include "platform/tween.h"

// Rung i takes result i and picture i of that result's sheet; more rungs than results would make
// `at` throw.
ResultadosVisionPrefab::ResultadosVisionPrefab(const ui::Node& columna,
                                               const std::vector<ResultTest>& results)
    : vista(ui::load("prefabs_gameplays/ResultadosVisionPrefab", columna)),
      list_images(vista.all("peldano")) {
  for (auto [i, peldano] : indexed(list_images)) {
    const ResultTest& resultado = results.at(i);
    peldano.get<ui::Image>("img_peldano").setPicture(platform::loadSheet(textoDe(resultado.imgScr)).at(i));
    peldano.get<ui::Text>("txt_peldano").setText(resultado.titulo);
  }
}

// With index 2, rungs 0 to 2 show and rung 2 alone is marked.
void ResultadosVisionPrefab::MostrarImagenEnIndex(int index) const {
  for (auto [i, peldano] : indexed(list_images)) {
    peldano.show(i <= index);
    peldano.set("alcanzado", i == index);
  }
}

void ResultadosVisionPrefab::Recorrer() const {
  // The view is captured by copy, so the scroll can outlive this object.
  ui::tween({2, 0, ui::Ease::InOut}, [vista = vista](float t) { vista.set("scrollbar", 1.0 - t); });
}
