/*
 * Judges swipes by length, speed and angle, and counts right answers to decide when a timed game
 * gets less time per item.
 */
#include "games/frame/reglas.h"

#include <numbers>

namespace {

constexpr double mAngleRange = 30;
constexpr double mMinSwipeDist = 7.5;
constexpr double mMinVelocity = 250;

}  // namespace

std::optional<Direccion> direccionDelGesto(Vec2 recorrido, double segundos) {
  const double distancia = recorrido.length();
  // Multiplying by the time avoids a division when it is zero. In 0.2 s a swipe must cover more
  // than 50 pixels.
  if (distancia <= mMinSwipeDist || distancia <= mMinVelocity * segundos) return std::nullopt;
  // Rounded, so that a swipe exactly on the edge of a cone stays outside it.
  const double radianes = std::atan2(std::abs(double{recorrido.y}), std::abs(double{recorrido.x}));
  const double grados = std::round(radianes * 180 / std::numbers::pi * 1000) / 1000;
  if (grados < mAngleRange) return recorrido.x > 0 ? Direccion::Derecha : Direccion::Izquierda;
  if (90 - grados < mAngleRange) return recorrido.y < 0 ? Direccion::Arriba : Direccion::Abajo;
  return std::nullopt;
}

void Dificultad::SubirDificultad() {
  if (++nivel_dificultad >= LIMITE_DIFICULTAD) ++dificultad_actual;
}

void Dificultad::AcortarTiempo(float factor) {
  // Tests for equality, so it has to run after each SubirDificultad. With the limit at 2, the
  // third right answer makes the first cut and every second one after it the next: 10 s becomes
  // 9.5, while 15 s becomes 14.6.
  if (dificultad_actual != LIMITE_DIFICULTAD) return;
  dificultad_actual = 0;
  TIME_DEFAULT = restaSobreDiez && TIME_DEFAULT > 10 ? TIME_DEFAULT - 0.4F : TIME_DEFAULT * factor;
}
