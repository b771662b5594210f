/*
 * Gives the shell's screens their shared start-up, labels, button actions and exits. Widgets are
 * looked up by name in the layout at each call, so a name must match one there.
 */
#include "shell/Pantalla.h"

#include <utility>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/input.h"

Pantalla::Pantalla(ui::Node raiz, bool iniciar_servicios) : layout(std::move(raiz)) {
  Datos_Globales::Init(iniciar_servicios, iniciar_servicios);
}

void Pantalla::Rotular(std::string_view etiqueta, const std::string& texto) const {
  layout.get<ui::Text>(etiqueta).setText(texto);
}

void Pantalla::Enlazar(std::string_view boton, ui::Action accion) const {
  layout.get<ui::Button>(boton).onClick(std::move(accion));
}

void Pantalla::Enlazar(std::string_view boton, const std::string& rotulo, ui::Action accion) const {
  layout.get<ui::Button>(boton).setText(rotulo);
  Enlazar(boton, std::move(accion));
}

void Pantalla::EnlazarSalida(std::string_view boton, const ui::Action& accion) const {
  // Copied, not moved, because the key handler below needs the same action.
  Enlazar(boton, accion);
  platform::onKeyDown(platform::Key::Back, accion);
}

void Pantalla::IrA(int pantalla) {
  Sonidos::PlaySound(Sonidos::BOTON);
  Datos_Globales::changeScene(pantalla);
}
