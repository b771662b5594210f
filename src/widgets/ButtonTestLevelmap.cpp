#include "widgets/ButtonTestLevelmap.h"

#include "platform/lists.h"

ButtonTestLevelmap::ButtonTestLevelmap(const ui::Node& celda)
    : test_image(celda.get<ui::Image>("test_image")) {}

void ButtonTestLevelmap::init() {
  sprites_tests.clear();
  for (const platform::Sprite& icono : platform::loadSheet("graphics/ui/bt_levelmap"))
    sprites_tests.emplace(count(sprites_tests), icono);
}

platform::Sprite ButtonTestLevelmap::icono(int test) {
  if (sprites_tests.empty()) init();
  const auto hallado = sprites_tests.find(test);
  return hallado == sprites_tests.end() ? platform::Sprite{} : hallado->second;
}

void ButtonTestLevelmap::ChangeImageTest(int index) {
  indexGame = index;
  test_image.setPicture(icono(index));
}
