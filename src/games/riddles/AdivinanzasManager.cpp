/*
 * Runs the riddle scene, which switches between a level map and a letter board. ElegirPalabra
 * picks a level and prepares its letters in pendiente_, and IrAGameplay then puts them on the
 * board, so a new level needs them in that order. Solving a riddle stores it and starts two
 * timers, which clear the keys and move on to the next level. A change of level or a return to the
 * map cancels them first.
 */
#include "games/riddles/AdivinanzasManager.h"

#include <utility>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/input.h"
#include "services/Publicidad.h"

namespace {

Adivinanzas* elegirAdivinanzas() {
  Datos_Globales::Init(true, true);
  Datos_Globales::ACTUAL_TEST = Datos_Globales::TEST_ADIVINANZAS;
  return dynamic_cast<Adivinanzas*>(Datos_Globales::ACTUAL_BD_DATA);
}

}  // namespace

AdivinanzasManager::AdivinanzasManager(ui::Node layout_)
    : layout(std::move(layout_)), adivinanzas(elegirAdivinanzas()) {
  // Without the riddle data the handlers stay unset and Levelmap stays empty, so the constructor
  // leaves before anything can use them.
  if (!adivinanzas) {
    layout.hide();
    Datos_Globales::changeScene(Datos_Globales::SCENE_LEVELMAP, true);
    return;
  }
  layout.get<ui::Button>("bt_regresar").onClick([this] { Regresar(); });
  platform::onKeyDown(platform::Key::Back, [this] { Regresar(); });
  Levelmap.emplace(layout.get("Levelmap"), *adivinanzas, [this](int index) { AbrirNivel(index); });

  const int pendiente = adivinanzas->GetLastIndexNotAcomplish(false);
  // With everything solved, the last level is chosen.
  ElegirPalabra(pendiente >= 0 ? pendiente : count(adivinanzas->array_words) - 1);
  IrANiveles();
}

void AdivinanzasManager::SiguientePalabraEnIndex(int index) {
  // Going past the last level leads back to the map.
  if (index >= count(adivinanzas->array_words)) return IrANiveles();
  ElegirPalabra(index);
  IrAGameplay();
}

void AdivinanzasManager::ElegirPalabra(int index) {
  CancelarEsperas();
  index_animal = index;
  recien_resuelta_ = false;
  // index is a place in the player's order; GetRealIndex turns it into the riddle's place in
  // array_words.
  pendiente_ = TableroDeLetras::Sortear(adivinanzas->array_words[adivinanzas->GetRealIndex(index)].txts);
}

TableroDeLetras& AdivinanzasManager::Partida() {
  // Loaded on the first visit to the board and kept for later ones.
  if (!tablero) {
    const ui::Node partida = ui::load("games/riddles/PartidaAdivinanzas", Game);
    partida.get<ui::Button>("bt_anterior").onClick([this] { IrAAnteriorPalabra(); });
    partida.get<ui::Button>("bt_siguiente").onClick([this] { IrASiguientePalabra(); });
    tablero.emplace(partida.get("containerToShake"), [this] { IrAPantallaCorrecta(); });
  }
  return *tablero;
}

void AdivinanzasManager::AbrirNivel(int index) {
  // Coming back to an unfinished level resumes its board; one just solved is prepared afresh.
  if (index == index_animal && !recien_resuelta_)
    IrAGameplay();
  else
    SiguientePalabraEnIndex(index);
}

void AdivinanzasManager::IrANiveles() {
  CancelarEsperas();
  estrella.bt_favoritos.show();
  Game.hide();
  Levelmap.value().Mostrar(index_animal);
}

void AdivinanzasManager::IrAGameplay() {
  estrella.bt_favoritos.hide();
  TableroDeLetras& partida = Partida();
  Game.show();
  Levelmap.value().Ocultar();
  // Nothing pending means the board already holds this level, so it is left as it stands.
  if (!pendiente_) return;
  const Word& palabraActual = adivinanzas->array_words[adivinanzas->GetRealIndex(index_animal)];
  Game.get<ui::Text>("txt_nivel").setText(std::to_string(index_animal + 1));
  Game.get<ui::Text>("txt_pregunta").setText(palabraActual.descr);
  // Emptying pendiente_ here is what lets the next visit resume the board.
  partida.ColocarPalabraEnEscena(*std::exchange(pendiente_, std::nullopt));
}

void AdivinanzasManager::IrAPantallaCorrecta() {
  Sonidos::PlaySound(Sonidos::COMODIN);
  recien_resuelta_ = true;
  // A riddle solved before gives no second coin sound.
  if (adivinanzas->ThisIndexIsAcomplish(index_animal)) {
    adivinanzas->SaveData();
  } else {
    adivinanzas->SetBoolInIndex(index_animal, true);
    Sonidos::PlaySound(Sonidos::COIN);
  }
  // The keys are cleared at 0.9 seconds, before the next riddle arrives at 1.
  recogida_ = platform::after(0.9, [this] { tablero->ResetTeclas(); });
  avance_ = platform::after(1, [this] { ContinuarAPalabraSiguiente(); });
}

// Left running, a solve's calls would wipe the next board and skip its riddle.
void AdivinanzasManager::CancelarEsperas() const {
  recogida_.cancel();
  avance_.cancel();
}

void AdivinanzasManager::ContinuarAPalabraSiguiente() {
  SiguientePalabra();
  Publicidad::ElegirPublicidad(Datos_Globales::SCENE_ADIVINANZAS);
}

void AdivinanzasManager::IrAAnteriorPalabra() {
  if (index_animal == 0) return;
  SiguientePalabraEnIndex(index_animal - 1);
  Publicidad::ElegirPublicidad(Datos_Globales::SCENE_ADIVINANZAS);
  Sonidos::PlaySound(Sonidos::BOTON);
}

void AdivinanzasManager::IrASiguientePalabra() {
  ContinuarAPalabraSiguiente();
  Sonidos::PlaySound(Sonidos::BOTON);
}

void AdivinanzasManager::Regresar() {
  Sonidos::PlaySound(Sonidos::BOTON);
  if (Game.visible())
    IrANiveles();
  else
    IrAMenu();
}

void AdivinanzasManager::IrAMenu() { Publicidad::ElegirPublicidad(Datos_Globales::SCENE_LEVELMAP); }
