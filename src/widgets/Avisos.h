#pragma once

#include "platform/ui.h"

/// A bar (`Aviso.qml`) that comes down from the top edge by its own height, stays two seconds and goes back.
class BarraInfo {
 public:
  explicit BarraInfo(const ui::Node& barra);

 protected:
  void Asomar(double espera, ui::Action alLlegar, ui::Action alVolver);

  const ui::Node img_background;
  const ui::Image img_simbolo;
  const ui::Text txt_descripcion;

 private:
  int en_curso_ = 0;
};

class BarraInfoFavoritos : public BarraInfo {
 public:
  using BarraInfo::BarraInfo;

  /// `action` runs when the bar is back.
  void MostrarFavorito(bool seAdiciona, ui::Action action);
};

class BarraInfoReto : public BarraInfo {
 public:
  using BarraInfo::BarraInfo;

  void MostrarReto(bool retoLogrado);
};
