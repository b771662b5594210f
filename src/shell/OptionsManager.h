#pragma once

#include <optional>

#include "gameplay/ErrorPreguntaManager.h"
#include "shell/Pantalla.h"
#include "widgets/PreguntarEdadManager.h"
#include "widgets/UserLevelChallenge.h"

/// The settings: sound, age, error report and the recovery of challenge points.
class OptionsManager final : public Pantalla {
 public:
  explicit OptionsManager(const ui::Node& raiz);

  /// Moves on to the next language. No control offers it, because every test is in Spanish.
  static void OnClickLanguage();

 private:
  void MostrarSonido() const;
  void MostrarNivel();
  void OnClickSounds() const;
  void OnClickError();
  void OnClickAgeSettings() const { preguntarEdad.Mostrar(); }
  void OnClickLoad();
  static void OnClickHome();

  const ui::Button bt_sonido = layout.get<ui::Button>("bt_sonido");
  const ui::Button bt_load = layout.get<ui::Button>("bt_load");
  /// Made the first time that a fault is reported.
  std::optional<ErrorPreguntaManager> VentanaErrores;
  const PreguntarEdadManager preguntarEdad{layout.get("preguntarEdad")};
  UserLevelChallenge userLevel{layout.get("userLevel")};
};
