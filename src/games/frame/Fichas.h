#pragma once

#include <vector>

#include "platform/lists.h"
#include "platform/tween.h"

/// Tiles that go to the first free slot when tapped, and back home when tapped again. Tiles and slots are
/// named by their index.
///
/// A tile's home is the item that holds it at the start, and a placed tile is a child of its slot, so turning
/// the screen moves them together. `Ficha.qml` and `Casilla.qml` give the usual look.
class Fichas {
 public:
  static constexpr int VACIA = -1;
  static constexpr double VIAJE = 0.25;

  /// `tablero` holds all homes and slots. `ida` is the seconds that a tile takes to reach a slot.
  Fichas(ui::Node tablero, const std::vector<ui::Button>& botones, std::vector<ui::Node> casillas,
         double ida = VIAJE);
  Fichas(const Fichas&) = delete;
  Fichas& operator=(const Fichas&) = delete;
  ~Fichas();

  /// What a tap on a tile does, with its sound. A tile on its way home stays out of the slots.
  void Pulsar(int ficha);
  /// Sends every placed tile home.
  void BajarTodas();
  /// Fills the slots from the first with these tiles, which must all differ.
  void Colocar(const std::vector<int>& orden, double segundos);
  /// Empties the slots, stops every move and puts the tiles home at once.
  void Reiniciar();
  /// Deals the homes anew: the first tile swaps its home with a drawn one that many times.
  void Desordenar(int cambios);

  /// The tile in each slot, or `VACIA`. It changes at the tap, not when the move ends.
  [[nodiscard]] const std::vector<int>& escogidas() const { return escogidas_; }
  [[nodiscard]] bool colocada(int ficha) const { return contains(escogidas_, ficha); }
  [[nodiscard]] bool completas() const { return !contains(escogidas_, VACIA); }

 private:
  struct Ficha {
    ui::Button boton;
    ui::Node casa;
    ui::Task viaje = {};
  };

  [[nodiscard]] bool IsInInitialPos(int ficha) const;
  void InsertarLetra(int ficha);
  void RemoverLetra(int ficha);
  void Llevar(int ficha, const ui::Node& destino, double segundos);
  void RecogerSueltas();

  ui::Node tablero_;
  std::vector<Ficha> fichas_;
  std::vector<ui::Node> casillas_;
  std::vector<int> escogidas_;
  double ida_;
};
