#pragma once

#include <vector>

#include "platform/ui.h"

/// Gives a group of texts one font size: that at which the widest of them fits.
class TextAutoSizeController {
 public:
  explicit TextAutoSizeController(std::vector<ui::Text> textos);

  /// The texts must be on screen.
  void Calculate() const;

 private:
  std::vector<ui::Text> TextObjects;
  /// The size that the layout gave them, to which they grow back when there is room.
  int maximo_;
};
