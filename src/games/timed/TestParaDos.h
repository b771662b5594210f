/*
 * Adds the one-player and two-player labels to a test's instructions, and turns on
 * `useExtremeMode` for each test derived from it.
 */
#pragma once

#include "gameplay/ManagerGameplay.h"
#include "games/frame/TestConJuego.h"
#include "text/Glosario.h"

/// A game that can also be played by two people at one screen.
template <int Id, class Manager>
class TestParaDos : public TestConJuego<Id, Manager> {
 public:
  void ExtraParaInstrucciones() override {
    BD_DATA::ExtraParaInstrucciones();
    // Without a gameplay manager there are no labels to fill.
    if (!ManagerGameplay::manager) return;
    ManagerGameplay::manager->txt_gameplay1_eleccion.setText(Glosario::PLAYER1());
    ManagerGameplay::manager->txt_gameplay2_eleccion.setText(Glosario::PLAYER2());
  }

 protected:
  TestParaDos(int indexLenguaje, std::string prefab)
      : TestConJuego<Id, Manager>(indexLenguaje, std::move(prefab)) {
    // The base depends on the template parameters, so the member is found only through `this->`.
    this->useExtremeMode = true;
  }
};
