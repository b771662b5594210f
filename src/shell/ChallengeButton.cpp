/*
 * Marks a finished challenge on its button: test_image is hidden, and img_estado takes the second
 * picture of its sheet.
 */
#include "shell/ChallengeButton.h"

#include <utility>

ChallengeButton::ChallengeButton(ui::Button boton) : button(std::move(boton)) {}

void ChallengeButton::ChangeImageToComplete() const {
  image.test_image.hide();
  button.get<ui::Image>("img_estado").setPicture(platform::loadSheet("graphics/ui/bt_yes").at(1));
  button.set("cumplido", true);
}
