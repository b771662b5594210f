#include "shell/IntroManager.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/tween.h"

IntroManager::IntroManager(const ui::Node& layout) {
  const auto kelvaro_slider = layout.get<ui::Slider>("kelvaro_slider");
  kelvaro_slider.setValue(1);
  ui::valueTo(kelvaro_slider, 0, 2, GoLoading);
  // The loading screen's layout is read while this one plays.
  ui::preload("shell/Loading");
  // Silent at launch, when it is not yet known whether the user wants sound.
  Sonidos::PlaySound(Sonidos::INTRO_KELVARO);
}

void IntroManager::GoLoading() { Datos_Globales::changeScene(Datos_Globales::SCENE_LOADING); }
