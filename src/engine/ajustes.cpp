// The stored settings of Datos_Globales.

#include <algorithm>
#include <limits>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "platform/store.h"
#include "text/Glosario.h"

namespace {

constexpr int CONTINENTES = 5;
constexpr int MAXIMO = std::numeric_limits<int>::max();

// A stored value outside the range counts as absent and gives `ausente`, which is not itself
// checked. For `mute`, whose range is 0 to 2, a stored 7 reads as 0.
int leerEntre(const std::string& clave, int minimo, int maximo, int ausente) {
  const int valor = platform::store().get(clave, ausente);
  return valor >= minimo && valor <= maximo ? valor : ausente;
}

std::vector<int> leerFavoritos() {
  std::vector<int> favoritos;
  // Repeats are dropped and the first place of each is kept: 4, 7, 4 becomes 4, 7.
  for (const int test : platform::store().get<std::vector<int>>("list_favoritos_test2"))
    if (!contains(favoritos, test)) favoritos.push_back(test);
  // An empty list counts as no list, so a user who removed every favourite gets these three again
  // at the next load.
  if (favoritos.empty())
    return {TestIds::TEST_ADIVINANZAS, TestIds::TEST_PERSONALIZADO, TestIds::TEST_HOROSCOPO};
  return favoritos;
}

std::vector<int> leerContinentes() {
  auto orden = platform::store().get<std::vector<int>>("index_escogidos_contienentes");
  // -1 may repeat, but a real index must lie from 0 to 4 and occur once. So 2, -1, -1, 0, 1 is
  // kept, while 2, 2, -1, 0, 1 is replaced whole by five times -1.
  const auto valido = [&orden](int continente) {
    return continente == -1 ||
           (continente >= 0 && continente < CONTINENTES && std::ranges::count(orden, continente) == 1);
  };
  // Only a list that is too short fails on its length.
  if (count(orden) < CONTINENTES || !std::ranges::all_of(orden, valido)) orden.assign(CONTINENTES, -1);
  return orden;
}

}  // namespace

void Datos_Globales::loadData() {
  const platform::Store& store = platform::store();
  HOST_ACTUAL = HOST_SONDARA;
  aceptacion_politicas_privacidad = store.get<bool>("aceptacion_politicas_privacidad");
  aceptacion_edad = store.get<bool>("aceptacion_edad");
  es_menor_a_13_anos = store.get<bool>("es_menor_a_13_anos");
  Glosario::language = leerEntre("language", Glosario::EN, Glosario::PT, Glosario::SP);
  cont_dias_app = leerEntre("cont_dias_app", 0, MAXIMO, 0);
  lastDate = store.get<std::string>("lastDate");
  nivel_usuario = store.get<int>("nivel_usuario");
  best_score = store.get<int>("best_score");
  list_favoritos_test = leerFavoritos();
  Sonidos::mute = leerEntre("mute", Sonidos::MUTE_NONE, Sonidos::MUTE_MUSIC_SFX, Sonidos::MUTE_NONE);
  index_escogidos_contienentes = leerContinentes();
}

// Writes the members as they stand; the ranges are applied when `loadData` reads them back.
void Datos_Globales::saveData() {
  platform::Store& store = platform::store();
  store.set("aceptacion_politicas_privacidad", aceptacion_politicas_privacidad);
  store.set("aceptacion_edad", aceptacion_edad);
  store.set("es_menor_a_13_anos", es_menor_a_13_anos);
  store.set("lastDate", lastDate);
  store.set("language", Glosario::language);
  store.set("cont_dias_app", cont_dias_app);
  store.set("nivel_usuario", nivel_usuario);
  store.set("best_score", best_score);
  store.set("mute", Sonidos::mute);
  store.set("monedas_totales", monedas_totales);
  store.set("list_favoritos_test2", list_favoritos_test);
  store.set("index_escogidos_contienentes", index_escogidos_contienentes);
}

void Datos_Globales::contarDiaDeUso() {
  // Stops at the largest int, where one more step would be signed overflow.
  if (cont_dias_app < MAXIMO) ++cont_dias_app;
  // Only this key is written here, so the other settings wait for `saveData`.
  platform::store().set("cont_dias_app", cont_dias_app);
}

std::string Datos_Globales::SetDataToSaveToString() { return {}; }

void Datos_Globales::GetDataFromString(const std::string& /*result*/) { saveData(); }
