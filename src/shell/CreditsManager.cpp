/*
 * Fills the credits screen: fixed labels, one row for each work in a constant table, and buttons
 * that open outside pages. The addresses are put together from platform settings at the moment of
 * the click, and all of them go through abrir, which plays the button sound first. Only the home
 * button stays inside the app.
 */
#include "shell/CreditsManager.h"

#include <array>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "text/Glosario.h"

namespace {

constexpr const char* VERSION = "v5.0";

// The name and the author read the same in every language, so they are plain strings; the licence
// is a row of translations.
struct Obra {
  const char* nombre;
  const char* autor;
  Glosario::Fila licencia;
};

// Shared by the two emoji sets. The texts stand in the order English, Spanish, Portuguese.
constexpr Glosario::Fila MIT{"MIT licence", "Licencia MIT", "Licença MIT"};

// The rows appear on the screen in this order. A new work also needs the size of the array raised.
constexpr std::array<Obra, 6> OBRAS = {{
    {"Qt", "The Qt Company", {"LGPL 3 licence", "Licencia LGPL 3", "Licença LGPL 3"}},
    {"SQLite", "D. Richard Hipp", {"Public domain", "Dominio público", "Domínio público"}},
    {"OpenAL Soft", "Chris Robinson", {"LGPL 2 licence", "Licencia LGPL 2", "Licença LGPL 2"}},
    {"Fluent Emoji Flat", "Microsoft", MIT},
    {"Fluent Emoji High Contrast", "Microsoft", MIT},
    {"Nunito",
     "The Nunito Project Authors",
     {"SIL OFL 1.1 licence", "Licencia SIL OFL 1.1", "Licença SIL OFL 1.1"}},
}};

void abrir(const std::string& enlace) {
  Sonidos::PlaySound(Sonidos::BOTON);
  platform::openUrl(enlace);
}

}  // namespace

CreditsManager::CreditsManager(const ui::Node& raiz) : Pantalla(raiz) {
  EnlazarSalida("bt_home", OnClickHome);
  Enlazar("bt_logo_klv", OnClickLogoKlv);
  Enlazar("bt_logo_sd", OnClickLogoSd);
  Enlazar("bt_logo_link1", platform::setting("publisher_name"), OnClickLink1);
  Enlazar("bt_logo_link2", Glosario::TITLE_GAME(), OnClickLink2);
  Rotular("txt_title", Glosario::CREDITS());
  Rotular("txt_created", Glosario::CREATED_BY());
  Rotular("txt_additional_credits", Glosario::ADITIONAL_CREDITS());
  Rotular("txt_developed_by", Glosario::VISIT_US());
  Rotular("txt_follow", Glosario::FOLLOW_US());
  Rotular("txt_more_apps", Glosario::MORE_GAMES());
  Rotular("txt_web_page", Glosario::WEB_PAGE());
  Rotular("txt_version", VERSION);
  ListarObras();
}

void CreditsManager::ListarObras() const {
  const auto plantilla = layout.get<ui::Template>("obra");
  const ui::Node lista = layout.get("obras");
  for (const Obra& obra : OBRAS) {
    const ui::Node fila = plantilla.create(lista);
    fila.get<ui::Text>("txt_obra").setText(obra.nombre);
    // The brackets make the right-hand side a std::string first, since two plain C strings cannot
    // be added. In English the last row reads "The Nunito Project Authors · SIL OFL 1.1 licence".
    fila.get<ui::Text>("txt_licencia").setText(obra.autor + (" · " + obra.licencia()));
  }
}

void CreditsManager::OnClickHome() { IrA(Datos_Globales::SCENE_MENU); }
// The market scheme opens the store app itself, here on a search for the publisher's name.
void CreditsManager::OnClickLogoKlv() {
  abrir("market://search?q=pub:" + platform::setting("publisher_name"));
}
// The slash is added here, so the setting is expected to come without one.
void CreditsManager::OnClickLogoSd() { abrir(platform::setting("web_host") + "/"); }
void CreditsManager::OnClickLink1() { abrir(platform::setting("maker_social_page")); }
void CreditsManager::OnClickLink2() { abrir(platform::setting("product_social_page")); }
