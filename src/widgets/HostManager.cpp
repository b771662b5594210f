/*
 * Loads the picture sheet of the current host and turns an expression code into one of its
 * pictures. The sheet is shared by all instances: a constructor that finds it empty loads it, and
 * ColocarExpresion then only indexes it.
 */
#include "widgets/HostManager.h"

#include <utility>

#include "engine/Datos_Globales.h"
#include "platform/random.h"

namespace {

constexpr const char* list_sprites_viejito = "graphics/hosts/viejito";
constexpr const char* list_sprites_joven = "graphics/hosts/joven";
constexpr const char* list_sprites_sondara = "graphics/hosts/sondara";

/// The order of the pictures in each host's sheet.
enum Pose { QUIETO, NERVIOSO, CONTENTO, SALUDANDO };

const char* hojaDe(int host) {
  switch (host) {
    case Datos_Globales::HOST_VIEJITO: return list_sprites_viejito;
    case Datos_Globales::HOST_JOVEN: return list_sprites_joven;
    default: return list_sprites_sondara;
  }
}

Pose poseDe(int expresion) {
  switch (expresion) {
    // The normal expression has two pictures picked at random, so two calls may differ.
    case HostManager::HOST_NORMAL: return platform::randomInt(0, 1) == 0 ? QUIETO : SALUDANDO;
    case HostManager::HOST_COMENTARIO:
    case HostManager::HOST_FELIZ: return CONTENTO;
    case HostManager::HOST_SUSPENSO: return NERVIOSO;
    default: return QUIETO;
  }
}

}  // namespace

HostManager::HostManager(ui::Image imagen) : img_host(std::move(imagen)) {
  // A host chosen later shows only once the sheet is cleared or loaded again.
  if (sprites_host.empty()) CargarListaSprites();
}

void HostManager::CargarListaSprites() {
  sprites_host = platform::loadSheet(hojaDe(Datos_Globales::HOST_ACTUAL));
}

void HostManager::ColocarExpresion(int expresion) const {
  img_host.setPicture(sprites_host.at(poseDe(expresion)));
}
