/*
 * Leads from the terms to the menu. A user who has already accepted goes straight to ShowLoading;
 * the others get there through onClickOK, which records the acceptance. ShowLoading then runs one
 * tween whose value both fills the bar and decides which services are due, and the end of that
 * tween changes the scene.
 */
#include "shell/LoadingManager.h"

#include <array>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/adverts.h"
#include "platform/lists.h"
#include "platform/store.h"
#include "platform/tween.h"
#include "platform/unicode.h"
#include "platform/web.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"

namespace {

constexpr float VOLUMEN_SUAVE = 0.25F;

struct Servicio {
  /// How full the bar is when it starts.
  float umbral;
  // A plain function pointer fits static functions and lambdas without captures; APIs::Init is
  // wrapped in one because it takes an argument.
  void (*iniciar)();
};

// Must stay in rising order of umbral, because the search for due services stops at the first one
// not yet reached.
constexpr std::array<Servicio, 3> SERVICIOS = {{
    {0.2F, [] { APIs::Init(APIs::GOOGLEPLAY); }},
    {0.4F, ApiChallenges::Init},
    {0.75F, Publicidad::init},
}};

/// A section of more than one line begins with its heading.
std::string conTitulosEnNegrita(const std::string& texto) {
  std::vector<std::string> secciones = split(texto, "\n\n");
  // The closing tag goes in first: with the heading "Use" the line break is at 3, and an opening
  // tag put in before it would move the break to 6. A section of one line stays as it is.
  for (std::string& seccion : secciones)
    if (const auto fin = seccion.find('\n'); fin != std::string::npos)
      seccion.insert(fin, "</b>").insert(0, "<b>");
  return join(secciones, "\n\n");
}

}  // namespace

LoadingManager::LoadingManager(const ui::Node& raiz) : Pantalla(raiz, /*iniciar_servicios=*/false) {
  Rotular("txt_share", Glosario::YOUTUBE_COMMENT());
  Rotular("txt_agreement", conTitulosEnNegrita(Glosario::TERMS_OF_SERVICE()));
  Rotular("txt_title_agreement", Glosario::AGREEMENT());
  Rotular("txt_loading", Glosario::LOADING());
  Enlazar("bt_ok", Glosario::ACCEPT(), [this] { onClickOK(); });
  Enlazar("bt_privacy_url", onClickPrivacyURL);
  // The menu's layout and the catalogue's, which comes after it, are read while this screen plays.
  ui::preload("shell/Menu");
  ui::preload("shell/Levelmap");
  MostrarPrivacidad();
}

void LoadingManager::MostrarPrivacidad() {
  if (Datos_Globales::aceptacion_politicas_privacidad) return ShowLoading();
  PrivacyContainer.show();
  KelvaroIntro.hide();
  Sonidos::PlaySound(Sonidos::BOTON);
}

void LoadingManager::onClickOK() {
  Datos_Globales::aceptacion_politicas_privacidad = true;
  // MostrarPrivacidad reads the flag in memory; the stored copy is for later runs.
  platform::store().set("aceptacion_politicas_privacidad", true);
  Sonidos::PlaySound(Sonidos::BOTON, VOLUMEN_SUAVE);
  ShowLoading();
}

// Reading the policy does not count as accepting it, so the panel stays open.
void LoadingManager::onClickPrivacyURL() {
  Sonidos::PlaySound(Sonidos::BOTON, VOLUMEN_SUAVE);
  platform::openUrl(Glosario::URL_PRIVACY());
}

void LoadingManager::ShowLoading() {
  // Only a user who has accepted the terms gets here, and advertising has not started yet.
  for (const char* grupo : {"gdpr", "privacy"})
    platform::videoAds().setMetadata(grupo, {{"consent", "true"}});

  KelvaroIntro.hide();
  PrivacyContainer.hide();
  const auto avanzar = [this](float avance) {
    barra_fill.setValue(avance);
    IniciarServiciosHasta(avance);
  };
  ui::tween(loading_time, avanzar, GoHome);
}

void LoadingManager::IniciarServiciosHasta(float avance) {
  // A loop and not a single test, since one slow frame can pass several thresholds. If the bar
  // jumps from 0.3 to 0.8, the services at 0.4 and 0.75 both start in this call, in order. The
  // counter only grows, so none starts twice.
  while (inRange(servicios_iniciados_, SERVICIOS) && avance >= SERVICIOS[servicios_iniciados_].umbral)
    SERVICIOS[servicios_iniciados_++].iniciar();
}

void LoadingManager::GoHome() { Datos_Globales::changeScene(Datos_Globales::SCENE_MENU); }
