#pragma once

#include <vector>

#include "games/frame/TestConJuego.h"
#include "varied/TrucoDeTelepatia.h"

/// The number trick. A two-digit number less its digits is a multiple of nine, so only nine cells of the
/// hundred can be reached, and they all show the same symbol.
class TelepatiaManager final : public TrucoDeTelepatia {
 public:
  explicit TelepatiaManager(const ui::Node& layout);

 private:
  void ColocarFigurasEnPantalla();

  const std::vector<platform::Sprite> list_sprites_host =
      platform::loadSheet("graphics/games/telepathy/host");
  const ui::Image img_host = layout.get<ui::Image>("img_host");
  /// Added last, so that the same number does not always lead to the same cell.
  const int random_offset_number;
};

struct Telepatia final : TestConJuego<TestIds::TEST_TELEPATIA, TelepatiaManager> {
  static constexpr const char* INSTRUCCIONES_1 = "INSTRUCCIONES_1";
  static constexpr const char* INSTRUCCIONES_2 = "INSTRUCCIONES_2";
  static constexpr const char* INSTRUCCIONES_3 = "INSTRUCCIONES_3";
  static constexpr const char* INSTRUCCIONES_4 = "INSTRUCCIONES_4";
  static constexpr const char* INSTRUCCIONES_5 = "INSTRUCCIONES_5";
  static constexpr const char* INSTRUCCIONES_6 = "INSTRUCCIONES_6";

  explicit Telepatia(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/TelepatiaPrefab") {}
  void Llenar() override;
};
