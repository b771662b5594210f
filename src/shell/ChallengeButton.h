#pragma once

#include "platform/ui.h"
#include "widgets/ButtonTestLevelmap.h"

/// The button of one daily challenge.
struct ChallengeButton {
  explicit ChallengeButton(ui::Button boton);

  void ChangeImage(int indexTest) { image.ChangeImageTest(indexTest); }
  /// A tick takes the place of the test's icon.
  void ChangeImageToComplete() const;

  const ui::Button button;
  const ui::Text txt_descripcion = button.get<ui::Text>("txt_descripcion");
  const ui::Text txt_points = button.get<ui::Text>("txt_points");
  ButtonTestLevelmap image{button};
};
