/*
 * Links the menu's buttons to the other screens, and shows or hides the information panel without
 * leaving this one. The constructor also picks a random remark for the host and ends with a
 * choice: once the question about age has been settled, adverts are cached, and otherwise that
 * question is shown and this visit's constructor requests none.
 */
#include "shell/ManagerMenu.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/random.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"

ManagerMenu::ManagerMenu(const ui::Node& raiz) : Pantalla(raiz) {
  Enlazar("bt_jugar", Glosario::PLAY(), [] { IrA(Datos_Globales::SCENE_LEVELMAP); });
  Enlazar("bt_retos", Glosario::ACHIVEMENTS(), [] { IrA(Datos_Globales::SCENE_CHALLENGE); });
  Enlazar("bt_personalizados", Glosario::PERSONALIZADOS(), MostrarPersonalizados);
  Enlazar("bt_opciones", Glosario::OPCIONES(), [] { IrA(Datos_Globales::SCENE_SETTINGS); });
  Enlazar("bt_creditos", Glosario::CREDITS(), [] { IrA(Datos_Globales::SCENE_CREDITS); });
  Enlazar("bt_informacion", [this] { MostrarInformacion(); });
  Enlazar("bt_cerrar_informacion", Glosario::CERRAR(), [this] { OcultarInformacion(); });
  Rotular("txt_extra", Glosario::AVISO_APP());
  Rotular("txt_comentario", SacarComentarioRandom());
  host.ColocarExpresion(HostManager::HOST_NORMAL);

  // An advert is requested only once it is known whether the user is a child.
  if (Datos_Globales::aceptacion_edad)
    Publicidad::cacheAds();
  else
    preguntarEdad.Mostrar();
}

void ManagerMenu::MostrarPersonalizados() {
  // No tab has this id, so the catalogue, when next opened with it, falls back to showing all the
  // tests.
  Datos_Globales::levelmap_actual = -1;
  IrA(Datos_Globales::SCENE_PERSONALIZADOS);
}

void ManagerMenu::MostrarInformacion() const {
  Sonidos::PlaySound(Sonidos::BOTON);
  informacion_extra.show();
}

void ManagerMenu::OcultarInformacion() const {
  Sonidos::PlaySound(Sonidos::BOTON);
  informacion_extra.hide();
}

// The lines exist only in Spanish, and serve every language.
std::string ManagerMenu::SacarComentarioRandom() {
  // The copy gives the caller a string of its own, whatever type the list holds.
  return std::string(platform::randomItem(Glosario::COMENTARIOS_RANDOM_SP));
}
