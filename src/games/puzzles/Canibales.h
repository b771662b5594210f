#pragma once

#include "games/puzzles/JuegoDeCruce.h"

/// Three missionaries and three cannibals cross in a boat for two, which somebody has to row.
class CanibalesManager final : public JuegoDeCruce {
 public:
  explicit CanibalesManager(const ui::Node& layout);

 private:
  void BuscarDerrota() override;
  void AlEmbarcar(int asiento) override { bt_bote_objeto[asiento].show(); }
  void AlDesembarcar(int asiento) override;
  [[nodiscard]] bool PuedeZarpar() const override;
};

struct Canibales final : TestDeIngenio<TestIds::TEST_CANIBALES, CanibalesManager> {
  static constexpr const char* CANIBALES_GANARON = "CANIBALES_GANARON";

  explicit Canibales(int indexLenguaje) : TestDeIngenio(indexLenguaje, "prefabs_gameplays/CanibalesPrefab") {}
  void Llenar() override;
};
