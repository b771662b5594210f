/*
 * Fills the settings screen with its labels and ties its buttons to their handlers. The sound
 * state and the level are each drawn by one method, which both the constructor and the matching
 * handler call, so a change shows at once. Leaving by the menu button or the back key saves the
 * data first.
 */
#include "shell/OptionsManager.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "text/Glosario.h"

OptionsManager::OptionsManager(const ui::Node& raiz) : Pantalla(raiz) {
  Rotular("txt_title", Glosario::OPCIONES());
  Rotular("txt_error", Glosario::NOTIFICAR_ERRORES());
  Rotular("txt_load", Glosario::RECUPERAR_DATOS());
  Rotular("txt_age_settings", Glosario::CONFIGURA_EDAD());
  EnlazarSalida("bt_menu", OnClickHome);
  Enlazar("bt_error", [this] { OnClickError(); });
  Enlazar("bt_age_stettings", [this] { OnClickAgeSettings(); });
  bt_sonido.onClick([this] { OnClickSounds(); });
  bt_load.onClick([this] { OnClickLoad(); });
  MostrarSonido();
  MostrarNivel();
}

void OptionsManager::MostrarSonido() const {
  const bool suena = Sonidos::efectosActivos();
  Rotular("txt_sonido", suena ? Glosario::SOUNDS_ONLY() : Glosario::NO_SOUND());
  bt_sonido.set("activo", suena);
}

void OptionsManager::MostrarNivel() {
  userLevel.CargarDatosUsuario();
  // Needs the reload above: put before a label that already has the prefix, it would double the
  // word.
  userLevel.text_level.setText(Glosario::NIVEL() + userLevel.text_level.text());
}

void OptionsManager::OnClickSounds() const {
  Sonidos::ToggleSound();
  MostrarSonido();
  Sonidos::PlaySound(Sonidos::BOTON);
}

void OptionsManager::OnClickError() {
  Sonidos::PlaySound(Sonidos::BOTON);
  ErrorPreguntaManager::Reportar(VentanaErrores, layout.get("capa_ventana_error"), "VentanaErrores");
}

void OptionsManager::OnClickLoad() {
  Sonidos::PlaySound(Sonidos::BOTON);
  // Nothing here enables it again, so one visit asks for the points once.
  bt_load.setInteractable(false);
  APIs::LoadScoreFromLeaderBoard(APIs::TABLE_LEVEL_RETOS, [this](std::int64_t puntos) {
    ApiChallenges::RecuperarPuntos(puntos);
    MostrarNivel();
  });
}

void OptionsManager::OnClickHome() {
  Datos_Globales::saveData();
  IrA(Datos_Globales::SCENE_MENU);
}

void OptionsManager::OnClickLanguage() {
  Sonidos::PlaySound(Sonidos::BOTON);
  const auto& idiomas = Glosario::idiomas_disponible;
  // Wraps round: with three languages, the last at index 2 gives (2 + 1) % 3 = 0.
  Glosario::language = idiomas[(indexOf(idiomas, Glosario::language) + 1) % count(idiomas)];
  Datos_Globales::saveData();
  // The title is set just in the constructor, so the scene is entered again to translate it.
  Datos_Globales::changeScene(Datos_Globales::SCENE_SETTINGS, true);
}
