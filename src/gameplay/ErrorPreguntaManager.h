#pragma once

#include <optional>
#include <string_view>

#include "platform/controller.h"
#include "platform/ui.h"

/// The dialog (`VentanaError.qml`) in which the user reports a fault in the test last opened.
class ErrorPreguntaManager final : public platform::Controller {
 public:
  explicit ErrorPreguntaManager(ui::Node dialogo);

  /// Opens it blank.
  void MostrarPantallaError() const;
  /// Opens it blank, made in `capa` under that name the first time.
  static void Reportar(std::optional<ErrorPreguntaManager>& ventana, const ui::Node& capa,
                       std::string_view nombre);
  /// A report needs a kind and a text.
  void VerificarEnviarInfo() const;
  void EnviarInfo() const;

 private:
  const ui::Node ventana;
  const ui::Text text_titulo = ventana.get<ui::Text>("text_titulo");
  const ui::Text text_info_adicional = ventana.get<ui::Text>("text_info_adicional");
  const ui::TextField input_info_adicional = ventana.get<ui::TextField>("input_info_adicional");
  const ui::Dropdown dropdown_tipo_error = ventana.get<ui::Dropdown>("dropdown_tipo_error");
  const ui::Button bt_enviar = ventana.get<ui::Button>("bt_enviar");
  const ui::Button bt_regresar = ventana.get<ui::Button>("bt_regresar");
};
