/*
 * Keeps a grid cell's state and icon in step: the constructor and each tap both set them through
 * Colocar.
 */
#include "games/puzzles/ButtonToggle.h"

#include <array>

#include "engine/Sonidos.h"

ButtonToggle::ButtonToggle(ui::Button celda) : button(std::move(celda)) {
  Colocar(INDEX_VACIO);
  ColocarColorGris();
}

void ButtonToggle::CambiarEstado() {
  // After ruled out comes empty again: (2 + 1) % 3 is 0.
  Colocar((index_select + 1) % ESTADOS);
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
}

void ButtonToggle::Colocar(int estado) {
  static constexpr std::array sprites_select = {"", "graphics/games/grid/chosen",
                                                "graphics/games/grid/ruled_out"};
  index_select = estado;
  button.setIcon(sprites_select.at(estado));
}
