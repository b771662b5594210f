#pragma once

#include <array>

#include "platform/ui.h"

/// The drawing that a picture test may ask for before its questions. Once finished it can only be looked at.
class DrawPartManager {
 public:
  /// The drawing takes the place of `preguntas` while it is open.
  DrawPartManager(ui::Node layout, ui::Node preguntas);
  DrawPartManager(const DrawPartManager&) = delete;
  DrawPartManager& operator=(const DrawPartManager&) = delete;

  /// Opens a blank page; the brush stays as it is.
  void ResetDibujo() const;
  void MostrarDibujado() const { Abrir(true); }

  /// Runs once, when the drawing is finished.
  ui::Action tempFunctionContinuar;

 private:
  enum Icono { GRUESO, FINO, BLANCO, NEGRO };
  static constexpr std::array icons_draw = {"graphics/ui/draw/thick", "graphics/ui/draw/thin",
                                            "graphics/ui/draw/white", "graphics/ui/draw/black"};
  static constexpr const char* spriteCerrar = "graphics/ui/icons/close";

  void Abrir(bool abierto) const;
  void CambiarColor();
  void CambiarTamano();
  void ColocarPincel() const;
  void SalirDeDibujado();
  void Finalizar();

  const ui::Node layout;
  const ui::Node preguntas;
  const ui::Drawing sprite_to_change = layout.get<ui::Drawing>("sprite_to_change");
  const ui::Button bt_seguir = layout.get<ui::Button>("bt_seguir");
  const ui::Button bt_reset = layout.get<ui::Button>("bt_reset");
  const ui::Button bt_color = layout.get<ui::Button>("bt_color");
  const ui::Button bt_tamano = layout.get<ui::Button>("bt_tamano");
  bool yaDibujo = false;
  bool changeColorBlack = true;
  bool changeSizeSmall = true;
};
