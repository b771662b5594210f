#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "custom/PERSONALIZADO_DATA.h"

/// How the user's tests are stored: one JSON record for each slot, counted from 0.
namespace almacen {

inline constexpr int RANURAS = 6;

std::string aJson(const PERSONALIZADO_DATA& test);
/// Absent keys keep their built values and unknown ones are ignored. None if a value is of the wrong type.
std::optional<PERSONALIZADO_DATA> desdeJson(std::string_view texto);

/// Always a test that can be played and edited. A stored text that is not one gives the default test, and is
/// kept under the slot's key followed by "_ilegible" and a number, where no save touches it.
PERSONALIZADO_DATA cargar(int ranura);
void guardar(int ranura, const PERSONALIZADO_DATA& test);

}  // namespace almacen
