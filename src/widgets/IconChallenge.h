#pragma once

#include <vector>

#include "platform/ui.h"

/// A picture of the creature of the user level.
class IconChallenge {
 public:
  explicit IconChallenge(ui::Image imagen);

  /// Shows the current level.
  void Init() const;
  /// A level that the sheet does not reach shows the first.
  void ChangeImage(int img_index) const;

  /// Picture n is the icon of level n.
  static inline std::vector<platform::Sprite> spritemap;

 private:
  const ui::Image img;
};
