#pragma once

#include <vector>

#include "games/timed/MultiTarea.h"

/// Four different numbers from 12 to 39, of which the first `impares` are odd and the rest even.
std::vector<int> sacarNumeros(int impares);

/// Whether a name matches an animal, beside how many of four numbers are odd.
class MultiTarea2Manager final : public MultiTareaManager {
 public:
  explicit MultiTarea2Manager(const ui::Node& layout);

 private:
  void ResetearMiniGame1() override;
  void ResetearMiniGame2() override;

  /// Dog, cat and rabbit.
  const std::vector<platform::Sprite> spritesAnimales =
      platform::loadSheet("graphics/games/multitask/animals");
  const ui::Image imageAnimal = layout.get<ui::Image>("imageAnimal");
  const ui::Text text_des_animal = layout.get<ui::Text>("text_des_animal");
  const std::vector<ui::Text> list_text = layout.all<ui::Text>("list_text");
  const std::vector<ui::Button> list_options2 = layout.all<ui::Button>("list_options2");
};

struct MultiTarea2 final : TestConJuego<TestIds::TEST_MULTITAREA2, MultiTarea2Manager>, MultiTarea {
  static constexpr const char* DOG = "DOG";
  static constexpr const char* CAT = "CAT";
  static constexpr const char* RABBIT = "RABBIT";
  static constexpr const char* CUANTOS_IMPARES = "CUANTOS_IMPARES";

  explicit MultiTarea2(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/MultiTarea2Prefab") {}
  void Llenar() override;
};
