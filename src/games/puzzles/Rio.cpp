/*
 * Gives the shared crossing the texts and losing rules of the farmer's three pieces. JuegoDeCruce
 * looks for a defeat after a landing or an arrival, and this puzzle asks for it after a boarding
 * too.
 */
#include "games/puzzles/Rio.h"

void Rio::Llenar() {
  LlenarReto("la prueba del Río", "graphics/Tests/TestLogicaRio");
  testTitle = "Test del Rio";
  urlResultado = paginaDeResultado("rio");
  dic_frases_extras = {
      {GALLINA_TRIGO, "La Gallina se ha comido el Maíz!!"},
      {ZORRO_GALLINA, "El Zorro se ha comido la Gallina!!"},
      {"AYUDA_1", "1- El objetivo es pasar los 3 objetos (Maíz, Gallina y Zorro) al otro lado del río..."},
      {"AYUDA_2", "2- Pulse en los objetos para meterlos o sacarlos del bote..."},
      {"AYUDA_3",
       "3- Pulse en el bote para moverlo al otro lado del río...\nSolo puede transportar un objeto a la "
       "vez."},
      {"AYUDA_4",
       "4- Cuidado, La Gallina no se puede quedar sola con el Maíz y tampoco el Zorro con la Gallina..."},
  };
}

void RioManager::BuscarDerrota() {
  // If all three are left behind, both messages are set in turn and the one about the fox stays.
  for (const Carga devorada : cargaDevorada(travesia))
    Perder(frase(devorada == MAIZ ? Rio::GALLINA_TRIGO : Rio::ZORRO_GALLINA));
}

void RioManager::AlDecidir() {
  // Decidir runs this after the result is set.
  persona.setPicture(dibujo(resultadoTest == RETO_COMPLETO ? "farmer_solved" : "farmer_lost"));
}
