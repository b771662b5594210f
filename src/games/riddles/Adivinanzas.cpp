/*
 * Keeps the player's solved riddles and their order in the store, separately for each language.
 * LoadData reads both lists, lets Completar adjust them to the number of riddles, and writes them
 * back if that changed something; a single solve later stores just the flags.
 */
#include "games/riddles/Adivinanzas.h"

#include "platform/lists.h"
#include "platform/store.h"

namespace {

constexpr const char* RESUELTAS = "levels_acomplish";
constexpr const char* ORDEN = "levels_flow";

}  // namespace

void Adivinanzas::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Adivinanzas";
  useHighscore = true;
  dic_frases_extras = {{COMPLETADA, "Adivinanzas completadas: "}};
  array_words = array_SP;
}

std::string Adivinanzas::Clave(const char* nombre) const { return nombre + std::to_string(index_lenguaje); }

void Adivinanzas::LoadData() {
  BD_DATA::LoadData();
  // Without riddles, loading leaves the stored progress alone.
  if (array_words.empty()) return;
  levels_acomplish = platform::store().get<std::vector<bool>>(Clave(RESUELTAS));
  levels_flow = platform::store().get<std::vector<int>>(Clave(ORDEN));
  const Progreso guardado = {levels_acomplish, levels_flow};
  Completar(count(array_words));
  if (*this != guardado) GuardarProgreso();
}

void Adivinanzas::SaveData() {
  BD_DATA::SaveData();
  GuardarProgreso();
}

void Adivinanzas::GuardarProgreso() const {
  platform::store().set(Clave(RESUELTAS), levels_acomplish);
  platform::store().set(Clave(ORDEN), levels_flow);
}

void Adivinanzas::SetBoolInIndex(int index, bool value) {
  // at() throws on a bad index before anything is stored.
  levels_acomplish.at(index) = value;
  platform::store().set(Clave(RESUELTAS), levels_acomplish);
}

int Adivinanzas::GetLastIndexNotAcomplish(bool value) const {
  const int index = indexOf(levels_acomplish, value);
  // A match beyond the last riddle counts as none.
  return inRange(index, array_words) ? index : -1;
}
