#pragma once

#include <string>
#include <string_view>

#include "platform/controller.h"
#include "platform/ui.h"

/// A screen of the shell. The start-up has run by the time that a subclass's members are made.
class Pantalla : public platform::Controller {
 protected:
  /// `iniciar_servicios` matters only to the first screen of a run.
  explicit Pantalla(ui::Node raiz, bool iniciar_servicios = true);

  void Rotular(std::string_view etiqueta, const std::string& texto) const;
  void Enlazar(std::string_view boton, ui::Action accion) const;
  void Enlazar(std::string_view boton, const std::string& rotulo, ui::Action accion) const;
  /// The device's back key does the same as this button.
  void EnlazarSalida(std::string_view boton, const ui::Action& accion) const;

  /// Changes screen with a button's click.
  static void IrA(int pantalla);

  const ui::Node layout;
};
