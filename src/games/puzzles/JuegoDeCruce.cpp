/*
 * Plays a river crossing for the puzzles that derive from it. Taps move pieces between a bank and
 * a seat or send the boat across, and each move updates travesia along with the pictures. A
 * landing or an arrival leads to VerificarObjetos, which ends the game when everything has crossed
 * and otherwise asks the derived class's BuscarDerrota. Both endings pass through Decidir, which
 * stops further moves.
 */
#include "games/puzzles/JuegoDeCruce.h"

#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "text/Glosario.h"

// Members are initialised in the order of their declaration, so travesia reads the size of piezas
// before list_sprites_objetos moves it away.
JuegoDeCruce::JuegoDeCruce(const ui::Node& layout, std::vector<std::string> piezas)
    : Juego(layout),
      travesia{std::vector<Lado>(piezas.size(), LADO_IZQUIERDO)},
      list_sprites_objetos(std::move(piezas)) {
  for (const auto& [pieza, boton] : indexed(list_objetos)) {
    boton.setIcon(dibujo(list_sprites_objetos[pieza]));
    boton.onClick([this, pieza = pieza] { TocarObjeto(pieza); });
  }
  for (const auto& [asiento, boton] : indexed(bt_bote_objeto)) {
    Sentar(asiento, LIBRE);
    boton.onClick([this, asiento = asiento] { SacarObjeto(asiento); });
  }
  bt_bote.onClick([this] { MoverBote(); });
  bote.setPosition(layout.get("guia1_bote").position());
  bt_continuar.setText(Glosario::CONTINUE());
  alPulsar(bt_continuar, [this] { MostrarResultados(); });
  manager.txt_paginacion.setText("");
  ayuda.Abrir(frases("AYUDA_"));
}

void JuegoDeCruce::TocarObjeto(int pieza) {
  if (!puede_pulsar) return;
  const int asiento = indexOf(indexEnBote, LIBRE);
  // Refuses when no seat is free or the piece is on the other bank. The boat's bank is its
  // destination while under way, so pieces waiting there can board before it arrives.
  if (asiento < 0 || travesia.list_index_lado[pieza] != travesia.orillaDelBote())
    return rechazar(list_objetos[pieza], 0.5F);
  Sonidos::PlaySound(Sonidos::SLIDE);
  travesia.list_index_lado[pieza] = EN_BOTE;
  list_objetos[pieza].hide();
  Sentar(asiento, pieza);
  AlEmbarcar(asiento);
}

void JuegoDeCruce::SacarObjeto(int asiento) {
  if (!puede_pulsar) return;
  const int pieza = indexEnBote[asiento];
  if (pieza == LIBRE) return Sonidos::PlaySound(Sonidos::FAIL);
  Sonidos::PlaySound(Sonidos::SLIDE);
  travesia.list_index_lado[pieza] = travesia.orillaDelBote();
  list_objetos[pieza].setParent(layout.get(travesia.esta_bote_derecha ? "group_der" : "group_izq"));
  list_objetos[pieza].show();
  Sentar(asiento, LIBRE);
  AlDesembarcar(asiento);
  VerificarObjetos();
}

void JuegoDeCruce::MoverBote() {
  if (!puede_pulsar || !puede_mover_bote || !PuedeZarpar()) return;
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  puede_mover_bote = false;
  // The state flips at departure, but the check waits for the arrival. Meanwhile puede_mover_bote
  // stops a second trip, while pieces can still be moved.
  travesia.esta_bote_derecha = !travesia.esta_bote_derecha;
  const ui::Node guia = layout.get(travesia.esta_bote_derecha ? "guia2_bote" : "guia1_bote");
  ui::moveTo(bote, guia.position(), {1, 0, ui::Ease::InOut}, [this] {
    puede_mover_bote = true;
    bote.set("derecha", travesia.esta_bote_derecha);
    VerificarObjetos();
  });
}

void JuegoDeCruce::Sentar(int asiento, int pieza) {
  indexEnBote[asiento] = pieza;
  bt_bote_objeto[asiento].setIcon(dibujo(pieza == LIBRE ? "empty_seat" : list_sprites_objetos[pieza]));
}

void JuegoDeCruce::Dibujar(int pieza, const std::string& nombre) {
  list_sprites_objetos[pieza] = nombre;
  list_objetos[pieza].setIcon(dibujo(nombre));
  // A piece aboard is also drawn in its seat, which has an icon of its own.
  if (const int asiento = indexOf(indexEnBote, pieza); asiento >= 0) Sentar(asiento, pieza);
}

void JuegoDeCruce::VerificarObjetos() {
  // A move made in midstream may have decided the puzzle before the boat arrives.
  if (!puede_pulsar) return;
  if (!todosCruzaron(travesia)) return BuscarDerrota();
  Sonidos::PlaySound(Sonidos::COMODIN);
  // Set before Decidir, which reads it, as may its AlDecidir hook.
  resultadoTest = RETO_COMPLETO;
  Decidir(Glosario::LO_LOGRASTE());
}

void JuegoDeCruce::Perder(const std::string& mensaje) {
  Sonidos::PlaySound(Sonidos::FAIL);
  Decidir(mensaje);
}

void JuegoDeCruce::Decidir(const std::string& mensaje) {
  // From here VerificarObjetos returns at once, so a boat still under way cannot decide the game
  // again on arrival.
  puede_pulsar = false;
  layout.get<ui::Text>("txt_resultado_gameplay").setText(mensaje);
  layout.set("logrado", resultadoTest == RETO_COMPLETO);
  ayuda.Bloquear();
  bt_continuar.show();
  AlDecidir();
}
