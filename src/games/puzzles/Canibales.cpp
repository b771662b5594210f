/*
 * Gives the shared river crossing the rules, texts and pictures of its missionaries and cannibals.
 * JuegoDeCruce handles the taps and calls back here: before sailing to ask for a rower, and after
 * a landing or an arrival to look for a lost bank. The order of PERSONAS ties pieces, pictures and
 * rules together by index.
 */
#include "games/puzzles/Canibales.h"

#include "platform/lists.h"

namespace {

std::vector<std::string> dibujosDePersonas() {
  std::vector<std::string> dibujos;
  dibujos.reserve(PERSONAS.size());
  for (const Persona persona : PERSONAS)
    dibujos.emplace_back(persona == MISIONERO ? "missionary" : "cannibal");
  return dibujos;
}

}  // namespace

void Canibales::Llenar() {
  LlenarReto("la prueba de los Caníbales", "graphics/Tests/TestCanibales");
  testTitle = "Test de los Canibales";
  urlResultado = paginaDeResultado("canibales");
  dic_frases_extras = {
      {CANIBALES_GANARON, "Los Caníbales son mayoría \nen una de las orillas!!"},
      {"AYUDA_1", "1- El objetivo es pasar los 3 Caníbales y los 3 Misioneros al otro lado del río..."},
      {"AYUDA_2", "2- Pulse en los personajes para meterlos o sacarlos del bote..."},
      {"AYUDA_3",
       "3- Pulse en el bote para moverlo al otro lado del río... Puede transportar uno o dos personajes, "
       "pero necesita al menos uno para conducir el bote."},
      {"AYUDA_4",
       "4- Cuidado, si los Caníbales superan en número a los misioneros en cualquier orilla, se los "
       "comerán..."},
  };
}

CanibalesManager::CanibalesManager(const ui::Node& layout) : JuegoDeCruce(layout, dibujosDePersonas()) {
  ayuda.rebota = false;
}

void CanibalesManager::BuscarDerrota() {
  const std::optional<Lado> orilla = orillaPerdida(travesia);
  if (!orilla) return;
  Perder(frase(Canibales::CANIBALES_GANARON));
  // A passenger counts with the boat's bank, so with the boat at the lost bank those aboard get
  // the new pictures too.
  for (const auto& [i, persona] : indexed(PERSONAS))
    if (travesia.orillaDe(i) == *orilla)
      Dibujar(i, persona == MISIONERO ? "missionary_lost" : "cannibal_feasting");
}

void CanibalesManager::AlDesembarcar(int asiento) {
  // Seat 0 disappears when emptied, until AlEmbarcar shows it again.
  if (asiento == 0) bt_bote_objeto[asiento].hide();
}

// One EN_BOTE among the pieces means that somebody is aboard to row.
bool CanibalesManager::PuedeZarpar() const { return contains(travesia.list_index_lado, EN_BOTE); }
