#pragma once

#include "shell/Pantalla.h"

/// Runs the start-up, asks once for the terms to be accepted, and starts the online services as its bar
/// fills.
class LoadingManager final : public Pantalla {
 public:
  explicit LoadingManager(const ui::Node& raiz);

 private:
  static constexpr double loading_time = 6;

  void MostrarPrivacidad();
  void ShowLoading();
  void IniciarServiciosHasta(float avance);
  void onClickOK();
  static void onClickPrivacyURL();
  static void GoHome();

  const ui::Node KelvaroIntro = layout.get("KelvaroIntro");
  const ui::Node PrivacyContainer = layout.get("PrivacyContainer");
  const ui::Slider barra_fill = layout.get<ui::Slider>("bar");
  int servicios_iniciados_ = 0;
};
