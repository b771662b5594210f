#pragma once

#include <span>
#include <vector>

#include "engine/BD_DATA.h"
#include "games/riddles/Progreso.h"
#include "games/riddles/Word.h"

/// The riddles and the player's progress through them. An `index` is a level's position, from 0.
struct Adivinanzas final : TestIntegrado<TestIds::TEST_ADIVINANZAS>, Progreso {
  static constexpr const char* COMPLETADA = "COMPLETADA";
  static const std::vector<Word> array_SP;

  using TestIntegrado::TestIntegrado;
  void Llenar() override;
  void LoadData() override;
  void SaveData() override;

  [[nodiscard]] bool ThisIndexIsAcomplish(int index) const { return levels_acomplish.at(index); }
  /// Stores the flags at once.
  void SetBoolInIndex(int index, bool value);
  /// The first position whose solved flag is `value`, or -1.
  [[nodiscard]] int GetLastIndexNotAcomplish(bool value) const;
  [[nodiscard]] int GetRealIndex(int index) const { return levels_flow.at(index); }

  /// Empty in a language without riddles.
  std::span<const Word> array_words;

 private:
  [[nodiscard]] std::string Clave(const char* nombre) const;
  void GuardarProgreso() const;
};
