#pragma once

#include <optional>

#include "games/riddles/Adivinanzas.h"
#include "games/riddles/LevelmapAdivinanzasManager.h"
#include "games/riddles/TableroDeLetras.h"
#include "platform/controller.h"
#include "widgets/EstrellaFavorito.h"

/// The riddles' screen: the map of levels, and the board on which one is solved.
class AdivinanzasManager final : public platform::Controller {
 public:
  explicit AdivinanzasManager(ui::Node layout);

  /// The next riddle, with no sound and no advert.
  void SiguientePalabra() { SiguientePalabraEnIndex(index_animal + 1); }

 private:
  /// Past the last position it shows the map.
  void SiguientePalabraEnIndex(int index);
  /// Chooses that riddle, which the board shows once it is shown.
  void ElegirPalabra(int index);
  /// The board, made the first time that it is needed.
  TableroDeLetras& Partida();
  void AbrirNivel(int index);
  void IrANiveles();
  void IrAGameplay();
  void IrAPantallaCorrecta();
  void CancelarEsperas() const;
  void ContinuarAPalabraSiguiente();
  void IrAAnteriorPalabra();
  void IrASiguientePalabra();
  void Regresar();
  static void IrAMenu();

  const ui::Node layout;
  /// Null in a language without riddles; the screen then only leaves.
  Adivinanzas* const adivinanzas;
  const ui::Node Game = layout.get("Game");
  EstrellaFavorito estrella{layout, Color::rgb(0x2DA2A3)};
  std::optional<TableroDeLetras> tablero;
  std::optional<LevelmapAdivinanzasManager> Levelmap;

  /// The position of the riddle on the board.
  int index_animal = 0;
  /// The letters drawn for the riddle chosen, until the board shows it.
  std::optional<TableroDeLetras::Palabra> pendiente_;
  bool recien_resuelta_ = false;
  platform::Task recogida_;
  platform::Task avance_;
};
