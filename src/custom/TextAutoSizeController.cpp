/*
 * Levels a group of texts by measuring them at full size and capping them all at the widest one's
 * resulting size.
 */
#include "custom/TextAutoSizeController.h"

#include <algorithm>

TextAutoSizeController::TextAutoSizeController(std::vector<ui::Text> textos)
    : TextObjects(std::move(textos)), maximo_(TextObjects.empty() ? 0 : TextObjects.front().maxSize()) {}

void TextAutoSizeController::Calculate() const {
  if (TextObjects.empty()) return;
  // Without this reset an earlier, smaller cap would distort the measurement.
  for (const ui::Text& texto : TextObjects) texto.setMaxSize(maximo_);
  const int comun = std::ranges::max_element(TextObjects, {}, &ui::Text::preferredWidth)->fontSize();
  for (const ui::Text& texto : TextObjects) texto.setMaxSize(comun);
}
