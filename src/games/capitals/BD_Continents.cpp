/*
 * Builds the country tables for three languages and files their lists by language and continent,
 * so that a game can look one up with two indices.
 */
#include "games/capitals/BD_Continents.h"

#include "engine/Datos_Globales.h"
#include "text/Glosario.h"

void BD_Continents::Init() {
  // Copying the derived object into the base loses nothing, as the language types add no members.
  SP_Continents = std::make_unique<BD_Continents>(BD_SP());
  EN_Continents = std::make_unique<BD_Continents>(BD_EN());
  PT_Continents = std::make_unique<BD_Continents>(BD_PT());
  for (const int idioma : Glosario::idiomas_disponible) {
    // 0 is English and 2 Portuguese; every other language code gets the Spanish table.
    const auto& tabla = idioma == 0 ? EN_Continents : idioma == 2 ? PT_Continents : SP_Continents;
    for (int continent = 0; continent < CONTINENTES; ++continent)
      map_continents_by_language[idioma][continent] = tabla->GetCountriesByContinent(continent);
  }
}

BD_Continents::Lista BD_Continents::GetCountriesByContinent(int continent) const {
  switch (continent) {
    case Datos_Globales::INDEX_EUROPA: return array_europa;
    case Datos_Globales::INDEX_AFRICA: return array_africa;
    case Datos_Globales::INDEX_ASIA: return array_asia;
    case Datos_Globales::INDEX_OCEANIA: return array_oceania;
    default: return array_america;
  }
}
