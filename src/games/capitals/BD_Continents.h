#pragma once

#include <map>
#include <memory>
#include <vector>

#include "games/capitals/CountryData.h"

/// The countries of the world in one language, by continent.
class BD_Continents {
 public:
  using Lista = std::vector<CountryData>;
  static constexpr int CONTINENTES = 5;

  /// Builds the three tables and the map.
  static void Init();

  /// America's for an index that names no continent.
  [[nodiscard]] Lista GetCountriesByContinent(int continent) const;

  Lista array_america, array_europa, array_asia, array_oceania, array_africa;

  static inline std::map<int, std::map<int, Lista>> map_continents_by_language;
  static inline std::unique_ptr<BD_Continents> SP_Continents, PT_Continents, EN_Continents;

 protected:
  explicit BD_Continents(int idioma);
};

struct BD_EN : BD_Continents {
  BD_EN() : BD_Continents(0) {}
};

struct BD_SP : BD_Continents {
  BD_SP() : BD_Continents(1) {}
};

struct BD_PT : BD_Continents {
  BD_PT() : BD_Continents(2) {}
};
