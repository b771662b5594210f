#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"
#include "platform/ui.h"

/// The level panel (`PanelNivel.qml`): the user level's badge, number and creature, and the way to the next.
class UserLevelChallenge {
 public:
  explicit UserLevelChallenge(const ui::Node& panel);

  void CargarDatosUsuario();

  /// Picture n is the badge of level n.
  static inline std::vector<platform::Sprite> list_sprites_user;

  const ui::Text text_level;

 private:
  const ui::Text text_name_user_level;
  const ui::Slider slider_bar_level;
  const ui::Image image_level;
  const std::vector<std::string> userlevel_names;
  ui::Task llenado_;
  ui::Task sacudida_;
};
