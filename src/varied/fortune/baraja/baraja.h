#pragma once

#include <array>

#include "varied/fortune/CartaTarot.h"

/// The cards' texts, one file for each part of the deck.
namespace baraja {

extern const std::array<CartaTarot, 22> MAYORES;
extern const std::array<CartaTarot, 14> OROS, COPAS, ESPADAS, BASTOS;

}  // namespace baraja
