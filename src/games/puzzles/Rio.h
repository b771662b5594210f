#pragma once

#include "games/puzzles/JuegoDeCruce.h"

/// A farmer takes maize, a hen and a fox across, one at a time.
class RioManager final : public JuegoDeCruce {
 public:
  explicit RioManager(const ui::Node& layout) : JuegoDeCruce(layout, {"maize", "hen", "fox"}) {}

 private:
  void BuscarDerrota() override;
  void AlDecidir() override;
  void AlEmbarcar(int /*asiento*/) override { VerificarObjetos(); }

  const ui::Image persona = layout.get<ui::Image>("persona");
};

struct Rio final : TestDeIngenio<TestIds::TEST_LOGICA_RIO, RioManager> {
  static constexpr const char* GALLINA_TRIGO = "GALLINA_TRIGO";
  static constexpr const char* ZORRO_GALLINA = "ZORRO_GALLINA";

  explicit Rio(int indexLenguaje) : TestDeIngenio(indexLenguaje, "prefabs_gameplays/RioPrefab") {}
  void Llenar() override;
};
