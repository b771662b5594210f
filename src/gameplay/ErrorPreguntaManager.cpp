/*
 * Lets the user report a fault as an analytics event made of a kind and a free text. `Reportar`
 * builds the dialog the first time and fills it afresh at each opening. Each change of the two
 * inputs runs `VerificarEnviarInfo`, which switches the send button, and `EnviarInfo` relies on
 * that check.
 */
#include "gameplay/ErrorPreguntaManager.h"

#include <array>
#include <utility>

#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/analytics.h"
#include "text/Glosario.h"
#include "widgets/PopupApplication.h"

namespace {

/// The first is the list's placeholder.
constexpr std::array array_tipos_errores = {&Glosario::ERROR_TYPE, &Glosario::ERROR_ORTOGRAFICO,
                                            &Glosario::RESPUESTA_INCORRECTA, &Glosario::OTRO};

constexpr Glosario::Fila SIGLA_DEL_IDIOMA{"EN", "SP", "PT"};

/// What a report is about: the product itself until a test has been opened.
std::string asunto() {
  const std::string& test = ManagerGameplay::titulo_ultimo_test;
  return SIGLA_DEL_IDIOMA() + " - " + (test.empty() ? Glosario::TITLE_GAME() : test);
}

}  // namespace

ErrorPreguntaManager::ErrorPreguntaManager(ui::Node dialogo) : ventana(std::move(dialogo)) {
  bt_enviar.onClick([this] { EnviarInfo(); });
  bt_regresar.onClick([this] { ventana.hide(); });
  dropdown_tipo_error.onChange([this] { VerificarEnviarInfo(); });
  input_info_adicional.onChange([this] { VerificarEnviarInfo(); });
}

void ErrorPreguntaManager::Reportar(std::optional<ErrorPreguntaManager>& ventana, const ui::Node& capa,
                                    std::string_view nombre) {
  if (!ventana) {
    const ui::Node dialogo = ui::load("gameplay/VentanaError", capa);
    dialogo.setName(nombre);
    // Built in place, because the handlers made in the constructor hold `this`.
    ventana.emplace(dialogo);
  }
  ventana->MostrarPantallaError();
}

void ErrorPreguntaManager::MostrarPantallaError() const {
  std::vector<std::string> tipos;
  tipos.reserve(array_tipos_errores.size());
  // The texts are read at each opening and not kept from the first. Their order must stay that of
  // `array_tipos_errores`, as `EnviarInfo` uses the chosen place to find the kind again.
  for (const Glosario::Fila* tipo : array_tipos_errores) tipos.push_back((*tipo)());
  dropdown_tipo_error.setOptions(tipos);
  text_titulo.setText(Glosario::REPORT_ERROR());
  text_info_adicional.setText(Glosario::INFORMACION_ADICIONAL());
  bt_enviar.setText(Glosario::SEND());
  bt_regresar.setText(Glosario::RETURN());
  input_info_adicional.setText("");
  VerificarEnviarInfo();
  ventana.show();
}

void ErrorPreguntaManager::VerificarEnviarInfo() const {
  // Place 0 is the placeholder and counts as no choice.
  bt_enviar.setInteractable(dropdown_tipo_error.value() != 0 && !input_info_adicional.text().empty());
}

void ErrorPreguntaManager::EnviarInfo() const {
  Sonidos::PlaySound(Sonidos::BOTON);
  const Glosario::Fila& tipo = *array_tipos_errores.at(dropdown_tipo_error.value());
  // The event takes the English name whatever the user's language, so that one kind is reported
  // under one name.
  platform::sendEvent(tipo[Glosario::EN], {{asunto(), input_info_adicional.text()}});
  PopupApplication::showMessage(Glosario::NOTIFICAR_ERRORES(), Glosario::GRACIAS_ERROR(), "Ok");
  ventana.hide();
}
