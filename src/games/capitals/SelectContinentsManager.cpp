/*
 * Lets the player order five continents by tapping tiles and publishes the order in a global and
 * the platform store. Taps, reset and default all change fichas first and then go through
 * GuardarOrden, which copies the slots out and decides whether Continue can be pressed.
 */
#include "games/capitals/SelectContinentsManager.h"

#include <algorithm>
#include <array>

#include "engine/Datos_Globales.h"
#include "games/capitals/Capitales.h"
#include "platform/store.h"
#include "text/Glosario.h"

namespace {

// Indexed by continent number, so the sequence has to match the tiles: number 2 is AFRICA.
constexpr std::array NOMBRES = {Capitales::AMERICA, Capitales::EUROPA, Capitales::AFRICA, Capitales::ASIA,
                                Capitales::OCEANIA};
const std::vector<int> ORDEN_POR_DEFECTO = {0, 1, 2, 3, 4};

}  // namespace

SelectContinentsManager::SelectContinentsManager(ui::Node pagina_, const BD_DATA& test_data)
    : pagina(std::move(pagina_)) {
  const auto puestos = pagina.all<ui::Text>("txt_puesto");
  for (auto [k, boton] : indexed(image_continents)) {
    boton.get<ui::Text>("image_continents_text").setText(test_data.dic_frases_extras.at(NOMBRES.at(k)));
    boton.onClick([this, k = k] { OnClickButton(k); });
    puestos[k].setText(std::to_string(k + 1));
  }
  const auto bt_default = pagina.get<ui::Button>("bt_default");
  bt_default.setText(Glosario::DEFAULT());
  bt_default.onClick([this] { PutDefault(); });
  bt_continue.setText(Glosario::CONTINUE());
  bt_continue.onClick([this] { SeguirJuego(); });
  pagina.get<ui::Button>("bt_reset").onClick([this] { ResetPositions(); });
  pagina.get<ui::Text>("text_descripcion").setText(Glosario::SELECTED_CONTINENTS());
  MostrarContinentes();
}

void SelectContinentsManager::MostrarContinentes() {
  const std::vector<int>& orden = Datos_Globales::index_escogidos_contienentes;
  // Accepts just a full order with each number from 0 to 4 once: {4, 3, 2, 1, 0} is restored,
  // while a half-filled {2, 0, -1, -1, -1} is dropped and the tiles start at home.
  if (std::ranges::is_permutation(orden, ORDEN_POR_DEFECTO))
    PutSelected(orden);
  else
    ResetPositions();
}

void SelectContinentsManager::OnClickButton(int letter) {
  fichas.Pulsar(letter);
  GuardarOrden();
}

void SelectContinentsManager::ResetPositions() {
  fichas.Reiniciar();
  GuardarOrden();
}

void SelectContinentsManager::PutDefault() { PutSelected(ORDEN_POR_DEFECTO); }

void SelectContinentsManager::PutSelected(const std::vector<int>& orden) {
  // The argument may be the very global that GuardarOrden overwrites, so the tiles have to be
  // placed before saving.
  fichas.Colocar(orden, 0.5);
  GuardarOrden();
}

void SelectContinentsManager::GuardarOrden() const {
  Datos_Globales::index_escogidos_contienentes = fichas.escogidas();
  platform::store().set("index_escogidos_contienentes", fichas.escogidas());
  bt_continue.setInteractable(PermitirContinuar());
}

void SelectContinentsManager::SeguirJuego() const {
  pagina.hide();
  if (alSeguir) alSeguir();
}
