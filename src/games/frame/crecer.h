#pragma once

#include <utility>
#include <vector>

#include "platform/tween.h"

/// Grows the pieces of a new item together, from scale `desde` to 1. It overrides the growth of the item
/// before, if that is still under way.
inline ui::Task crecer(std::vector<ui::Node> piezas, float desde, double segundos, ui::Action luego = {}) {
  const auto paso = [piezas = std::move(piezas), desde](float t) {
    for (const ui::Node& pieza : piezas) pieza.setScale(desde + (1 - desde) * t);
  };
  paso(0);
  return ui::tween(segundos, paso, std::move(luego));
}
