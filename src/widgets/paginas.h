#pragma once

#include "platform/tween.h"

/// Pages and questions change by sliding over the canvas's width.
namespace paginas {

inline constexpr double DURACION = 0.5;

/// Shows a page and brings it in from the right.
ui::Task entrar(const ui::Node& pagina, ui::Action alLlegar = {});

/// Takes a page out to the left, then hides it and puts it back in its place.
ui::Task salir(const ui::Node& pagina, ui::Action alTerminar = {});

/// Sends a still copy of the panel out and brings the panel itself in, for the caller to fill anew.
ui::Task pasar(const ui::Node& panel, ui::Action alLlegar = {});

}  // namespace paginas
