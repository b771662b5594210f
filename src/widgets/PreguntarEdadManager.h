#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/controller.h"
#include "platform/ui.h"

/// The birth-date panel (`PreguntarEdad.qml`). All that is kept of the date is whether the user is under 13.
class PreguntarEdadManager final : public platform::Controller {
 public:
  explicit PreguntarEdadManager(const ui::Node& panel);

  /// Sets the texts, and puts each list back on its label row.
  void Iniciar() const;
  void Mostrar() const;
  /// Lets the user continue only with a date that exists.
  void VerificarInfo() const;
  /// Stores the answer and closes the panel; without a date it does nothing.
  void Ocultar() const;

  /// Full years. In a year without 29 February that birthday falls on the 28th.
  static int GetAge(platform::Date reference, platform::Date birthday);

 private:
  /// None until all three lists have a choice.
  [[nodiscard]] std::optional<platform::Date> Elegida() const;

  const ui::Node Background;
  const ui::Text txt_seleccione_edad = Background.get<ui::Text>("txt_seleccione_edad");
  const ui::Dropdown dropdown_dia = Background.get<ui::Dropdown>("dropdown_dia");
  const ui::Dropdown dropdown_mes = Background.get<ui::Dropdown>("dropdown_mes");
  const ui::Dropdown dropdown_ano = Background.get<ui::Dropdown>("dropdown_ano");
  const ui::Text txt_fecha_imposible = Background.get<ui::Text>("txt_fecha_imposible");
  const ui::Button bt_continuar = Background.get<ui::Button>("bt_continuar");
};
