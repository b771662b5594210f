#pragma once

#include <string>

#include "platform/ui.h"

/// Draws an animated character with another sheet of pictures, so that several can share their animations.
class ReSkinAnimation : public ui::Node {
 public:
  static constexpr std::string_view kKind = "skin";
  using Node::Node;

  [[nodiscard]] std::string spriteSheetName() const { return string("spriteSheetName"); }
  /// Swaps each picture shown inside for its namesake in the sheet, if it has one. An animation calls this
  /// after each of its steps.
  void Aplicar() const;
};
