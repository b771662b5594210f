#pragma once

#include <string>

#include "engine/BD_DATA.h"

/// The data of a test that is played by a game of its own. `Llenar` sets its kind, `Mental` or `Otro`.
template <int Id, class Manager>
class TestConJuego : public TestIntegrado<Id> {
 protected:
  TestConJuego(int indexLenguaje, std::string prefab) : TestIntegrado<Id>(indexLenguaje) {
    this->prefab_game = platform::prefab<Manager>(std::move(prefab));
  }
};
