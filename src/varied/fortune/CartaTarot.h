#pragma once

#include <string_view>

/// One tarot card, read upright (`derecho`) or reversed (`inverso`).
struct CartaTarot {
  /// 0 to 21 among the major arcana, 1 to 14 within a suit.
  int numero_baraja = 0;
  std::string_view nombre_baraja;
  std::string_view significado_rider;
  std::string_view general_derecho;
  std::string_view general_inverso;
  std::string_view claves_derecho;
  std::string_view claves_inverso;

  // The topic readings. They are joined into longer sentences, so they start in lower case.
  std::string_view salud_derecho;
  std::string_view afectivo_derecho;
  std::string_view material_derecho;
  std::string_view espiritual_derecho;
  std::string_view salud_inverso;
  std::string_view afectivo_inverso;
  std::string_view material_inverso;
  std::string_view espiritual_inverso;
};
