#pragma once

#include <string>

#include "varied/fortune/CartaTarot.h"

/// The horoscope stores these numbers.
enum Tema { TEMA_AFECTIVO = 0, TEMA_MATERIAL = 1, TEMA_SALUD = 2 };

/// What a card says about a topic, followed by what it says about the spirit.
std::string componerLectura(const CartaTarot& carta, int tema, bool derecho);
