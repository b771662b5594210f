#pragma once

#include "engine/Datos_Globales.h"
#include "platform/store.h"
#include "support/Driver.h"

/// Fills in the birth-date panel; it does not continue.
inline void chooseBirthday(Driver& driver, platform::Date date) {
  constexpr int kYearsOffered = 100;
  driver.choose("dropdown_dia", date.day);
  driver.choose("dropdown_mes", date.month);
  driver.choose("dropdown_ano", date.year - (platform::today().year - kYearsOffered) + 1);
}

/// Stores what the first run asks for, before any screen is up.
inline void beReturningUser() {
  platform::store().set("aceptacion_politicas_privacidad", true);
  platform::store().set("aceptacion_edad", true);
}

/// Starts the app and waits for the intro and the loading bar.
inline void launchToMenu(Driver& driver) {
  driver.launch();
  driver.wait(8.1);
  if (driver.currentScreen() != Datos_Globales::SCENE_MENU) throw DriverError("the menu has not opened");
}
