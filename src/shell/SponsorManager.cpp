/*
 * Shows one app drawn at random from the list for the current language, and reveals the continue
 * button after a delay. The button is set up before the list is looked at, so an empty list still
 * leaves a way on.
 */
#include "shell/SponsorManager.h"

#include "platform/random.h"
#include "platform/schedule.h"
#include "platform/web.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"

namespace {

constexpr double SEGUNDOS_DE_ANUNCIO = 5;

}  // namespace

SponsorManager::SponsorManager(const ui::Node& raiz) : Pantalla(raiz) {
  Rotular("txt_title", Glosario::APP_RECOMENDED_CREDITS());
  Enlazar("bt_continue", Glosario::CONTINUE(), [] { IrA(Publicidad::goToScene); });
  platform::afterRealTime(SEGUNDOS_DE_ANUNCIO, [this] { layout.get("bt_continue").show(); });
  if (const auto apps = SacarInternasDeseadas(); !apps.empty()) Anunciar(*platform::randomItem(apps));
}

void SponsorManager::Anunciar(const ObjectInternalKLV& app) const {
  layout.get<ui::Image>("game_icon").setPicture(platform::randomItem(app.src_images));
  Rotular("txt_title_app", app.name.at(Glosario::language));
  Rotular("txt_info_app", app.description.at(Glosario::language));
  // The click reads the record later through this reference, so `app` must outlive the
  // constructor; the list holds pointers to the records, not copies.
  Enlazar("bt_link_area", [&app] { platform::openUrl(app.url_store[ObjectInternalKLV::STORE_GLOGLEAPPS]); });
}

std::vector<const ObjectInternalKLV*> SponsorManager::SacarInternasDeseadas() {
  using App = ObjectInternalKLV;
  switch (Glosario::language) {
    case Glosario::EN:
      // CORTEXIA fills two of the seven places: 2 chances in 7, against 1 in 7 for each other app.
      return {&App::CORTEXIA(), &App::CORTEXIA(), &App::FORTUNEL(), &App::VIZORA(),
              &App::BRASKO(),   &App::TORVEN(),   &App::GEOVANT()};
    case Glosario::SP:
      return {&App::FORTUNEL(), &App::CORTEXIA(), &App::TORVEN(),
              &App::GEOVANT(),  &App::BRASKO(),   &App::VIZORA()};
    case Glosario::PT:
      return {&App::CORTEXIA(), &App::TORVEN(), &App::VIZORA(), &App::GEOVANT(), &App::BRASKO()};
    default: return {};
  }
}
