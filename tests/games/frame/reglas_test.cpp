/*
 * Checks two rules that need no screen, using plain values on either side of their limits: which
 * direction a drag counts as, and how the time allowed shrinks as a game goes on.
 */
#include "games/frame/reglas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Swipe, CountsWithinThirtyDegreesOfAnAxis) {
  using enum Direccion;
  // The limits themselves do not count: 29 degrees is Derecha, 30 is no direction.
  const std::pair<double, std::optional<Direccion>> cases[] = {
      {0, Derecha},  {29, Derecha}, {30, {}},  {45, {}},         {60, {}},         {61, Arriba},
      {119, Arriba}, {120, {}},     {150, {}}, {151, Izquierda}, {209, Izquierda}, {240, {}},
      {241, Abajo},  {299, Abajo},  {330, {}}, {331, Derecha}};
  for (const auto& [degrees, direction] : cases) {
    const double angle = degrees * std::numbers::pi / 180;
    // Screen y grows downwards, so the sine is negated to make 90 degrees point up.
    const Vec2 way{static_cast<float>(100 * std::cos(angle)), static_cast<float>(-100 * std::sin(angle))};
    EXPECT_EQ(direccionDelGesto(way, 0.1), direction) << degrees;
  }
}

TEST(Swipe, MustBeLongAndQuickEnough) {
  EXPECT_FALSE(direccionDelGesto({7.5F, 0}, 0));
  EXPECT_TRUE(direccionDelGesto({7.6F, 0}, 0));
  EXPECT_FALSE(direccionDelGesto({125, 0}, 0.5));
  // Over half a second, 125 is too slow and 126 passes, so the speed must exceed 250 a second.
  EXPECT_TRUE(direccionDelGesto({126, 0}, 0.5));
}

TEST(Difficulty, ShrinksTheTimeEveryLimitItemsAfterARunUp) {
  // With a limit of 2, the third and fifth items each cut five percent: 10, 9.5, 9.025. Above ten,
  // 0.4 is subtracted instead, unless restaSobreDiez is false.
  const struct {
    Dificultad start;
    int items;
    float time;
  } cases[] = {{{2, 10}, 2, 10},       {{2, 10}, 3, 9.5F},
               {{2, 10}, 5, 9.025F},   {{5, 10}, 8, 10},
               {{5, 10}, 9, 9.5F},     {{5, 10}, 14, 9.025F},
               {{2, 10.5F}, 3, 10.1F}, {{.TIME_DEFAULT = 10.5F, .restaSobreDiez = false}, 3, 10.5F * 0.95F}};
  for (auto [difficulty, items, time] : cases) {
    for (int i = 0; i < items; ++i) {
      difficulty.SubirDificultad();
      difficulty.AcortarTiempo();
    }
    EXPECT_FLOAT_EQ(difficulty.TIME_DEFAULT, time)
        << items << " items, limit " << difficulty.LIMITE_DIFICULTAD;
  }
}

}  // namespace
