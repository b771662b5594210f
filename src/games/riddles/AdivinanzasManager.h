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
  /// Puts that riddle on the board, which the screen may show later.
  void ElegirPalabra(int index);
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
  TableroDeLetras tablero{layout.get("containerToShake"), [this] { IrAPantallaCorrecta(); }};
  std::optional<LevelmapAdivinanzasManager> Levelmap;

  /// The position of the riddle on the board.
  int index_animal = 0;
  bool recien_resuelta_ = false;
  platform::Task recogida_;
  platform::Task avance_;
};
