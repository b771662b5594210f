#pragma once

#include "app/pantallas.h"
#include "tools/TransformerGlosario.h"

/// Well clear of the app's own screens.
inline constexpr int SCENE_EXPORT = 100;

/// The app's screens and the export tool's, which the program that players run does not have.
inline platform::ScreenTable pantallasConExportacion() {
  platform::ScreenTable tabla = pantallas();
  tabla[SCENE_EXPORT] = platform::prefab<TransformerGlosario>("tools/Exportacion");
  return tabla;
}
