#pragma once

#include <string>

#include "platform/ui.h"

/// A piece of the riddle board (`Tecla.qml`): a slot of the answer, or a letter tile with its home.
class Tecla {
 public:
  static constexpr int TECLA_AFUERA = 0;
  static constexpr int TECLA_VACIA = 1;
  /// An empty slot, lit up.
  static constexpr int TECLA_ANIM = 2;
  /// A space or a mark that the answer comes with.
  static constexpr int TECLA_FIJA = 3;

  explicit Tecla(const ui::Node& rect);

  /// Shows it as the last piece in `contenedor`.
  void Colocar(const ui::Node& contenedor, const std::string& letra, int aspecto) const;
  void ChangeImage(int index) const { rect.set("aspecto", index); }
  /// A hidden, unlocked slot that takes no taps.
  void Reset() const;
  void Bloquear(bool bloqueada) const { button.setInteractable(!bloqueada); }
  [[nodiscard]] std::string letra() const { return button.text(); }

  ui::Node rect;
  ui::Button button;

 private:
  ui::Text txt_asterisco;
};
