/*
 * Walks down a figure's tree and gives its pieces the pictures of the same name from another
 * sheet.
 */
#include "widgets/ReSkinAnimation.h"

#include <algorithm>

namespace {

void vestir(const ui::Node& pieza, const std::vector<platform::Sprite>& hoja) {
  const auto imagen = pieza.as<ui::Image>();
  const auto homonimo = std::ranges::find(hoja, imagen.picture().name(), &platform::Sprite::name);
  if (homonimo != hoja.end()) imagen.setPicture(*homonimo);
  // A hidden piece is skipped with all that hangs from it.
  for (const ui::Node& hija : pieza.children())
    if (hija.visible()) vestir(hija, hoja);
}

}  // namespace

void ReSkinAnimation::Aplicar() const {
  vestir(*this, platform::loadSheet("Characters/" + spriteSheetName()));
}
