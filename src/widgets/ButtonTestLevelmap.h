#pragma once

#include <map>

#include "platform/ui.h"

/// A test's icon in a layout, and the table of all the icons.
class ButtonTestLevelmap {
 public:
  /// Takes the picture named "test_image" in `celda`.
  explicit ButtonTestLevelmap(const ui::Node& celda);

  static void init();
  /// None for an id that the sheet does not reach.
  static platform::Sprite icono(int test);

  void ChangeImageTest(int index);

  static inline std::map<int, platform::Sprite> sprites_tests;

  ui::Image test_image;
  int indexGame = -1;
};
