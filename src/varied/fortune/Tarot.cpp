/*
 * Joins the five constant card arrays into the single list that readings are drawn from. The order
 * in which they are joined fixes the position of each card.
 */
#include "varied/fortune/Tarot.h"

#include "varied/fortune/baraja/baraja.h"

// Can be called again at any time: the list ends up with the same 78 cards in the same positions.
// A repeated call may move the storage, so references and iterators into the list should not be
// kept across it.
void Tarot::Init() {
  // `assign` replaces whatever was there, while the loop below appends. Were this an insert too, a
  // second call would leave 156 cards instead of 78.
  array_cartas_tarot.assign(baraja::MAYORES.begin(), baraja::MAYORES.end());
  // The suits follow the 22 major cards in this fixed order, 14 cards each: OROS takes positions
  // 22 to 35, COPAS 36 to 49, ESPADAS 50 to 63 and BASTOS 64 to 77. Swapping two suits here would
  // make stored positions point to other cards. The list holds pointers so that the arrays
  // themselves are not copied just to loop over them.
  for (const auto* palo : {&baraja::OROS, &baraja::COPAS, &baraja::ESPADAS, &baraja::BASTOS})
    array_cartas_tarot.insert(array_cartas_tarot.end(), palo->begin(), palo->end());
}
