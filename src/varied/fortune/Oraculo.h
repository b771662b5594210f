#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/frame/Juego.h"

/// A test in which the player picks a sign or a topic, and is given a reading of the tarot under its picture.
class Oraculo : public Juego {
 protected:
  /// The sheet of pictures and the keys of the names follow the order of the layout's buttons.
  Oraculo(const ui::Node& layout, const char* dibujos, std::span<const char* const> nombres);

  virtual void AlElegirSigno() = 0;
  void TerminarConLectura(const std::string& titulo, const std::string& lectura);

  const std::vector<platform::Sprite> list_sprites_signos;
  std::vector<std::string> nombres_signo;
  int indexSignoElegido = 0;
};
