#pragma once

#include <vector>

#include "platform/ui.h"

/// The mascot: a picture that shows an expression of the current host.
class HostManager {
 public:
  static constexpr int HOST_NORMAL = 0;
  static constexpr int HOST_COMENTARIO = 1;
  static constexpr int HOST_SUSPENSO = 2;
  static constexpr int HOST_FELIZ = 3;
  static constexpr int HOST_TRISTE = 4;
  static constexpr int HOST_ASUSTADO = 5;
  static constexpr int HOST_TIME_OUT = 6;
  static constexpr int HOST_ENOJADO = 7;
  static constexpr int HOST_PREOCUPADO = 8;
  static constexpr int HOST_SERIO = 9;
  static constexpr int HOST_FINAL = 10;

  explicit HostManager(ui::Image imagen);

  /// Back to the state of a new process.
  static void Reset() { sprites_host.clear(); }
  static void CargarListaSprites();

  /// An expression that has no picture of its own gets the plain one.
  void ColocarExpresion(int expresion) const;

  /// Chosen on first use and kept for the run.
  static inline std::vector<platform::Sprite> sprites_host;

 private:
  const ui::Image img_host;
};
