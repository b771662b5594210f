#pragma once

#include <optional>

#include "platform/geometry.h"

enum class Direccion { Derecha, Izquierda, Arriba, Abajo };

/// The direction of a swipe that covered `recorrido` (pixels, y growing downwards) in `segundos`. None if it
/// was too short, too slow or too far from both axes.
std::optional<Direccion> direccionDelGesto(Vec2 recorrido, double segundos);

/// How a timed game hardens as the player gets items right.
struct Dificultad {
  int LIMITE_DIFICULTAD = 2;
  /// The base time of an item, in seconds.
  float TIME_DEFAULT = 10;
  int dificultad_actual = 0;
  /// The items answered rightly so far.
  int nivel_dificultad = 0;
  /// Above 10 s the time drops by 0.4 s instead of by the factor.
  bool restaSobreDiez = true;

  void SubirDificultad();
  /// Follows the step in the games whose time shrinks.
  void AcortarTiempo(float factor = 0.95F);
};
