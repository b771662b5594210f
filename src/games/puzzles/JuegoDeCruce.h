#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/PaginasDeAyuda.h"
#include "games/puzzles/TestDeIngenio.h"
#include "games/puzzles/Travesia.h"

/// Two banks and a boat (`Cruce.qml`). A tap takes a piece aboard, puts it ashore or sends the boat across,
/// until the puzzle's own rules decide it.
class JuegoDeCruce : public Juego {
 protected:
  static constexpr int LIBRE = -1;

  /// `piezas` names the picture of each piece.
  JuegoDeCruce(const ui::Node& layout, std::vector<std::string> piezas);

  /// The path of one of the crossings' pictures.
  static std::string dibujo(const std::string& nombre) { return "graphics/games/crossing/" + nombre; }

  /// Calls `Perder` for each rule that is broken.
  virtual void BuscarDerrota() = 0;
  virtual void AlDecidir() {}
  virtual void AlEmbarcar(int /*asiento*/) {}
  virtual void AlDesembarcar(int /*asiento*/) {}
  [[nodiscard]] virtual bool PuedeZarpar() const { return true; }

  void VerificarObjetos();
  void Perder(const std::string& mensaje);
  /// Changes the picture of a piece, ashore or aboard.
  void Dibujar(int pieza, const std::string& nombre);

  Travesia travesia;
  ResultadoDelReto resultadoTest = RETO_INCOMPLETO;
  PaginasDeAyuda ayuda{layout};
  const std::vector<ui::Button> bt_bote_objeto = layout.all<ui::Button>("bt_bote_objeto");
  /// The piece in each seat.
  std::vector<int> indexEnBote = std::vector<int>(bt_bote_objeto.size(), LIBRE);

 private:
  void TocarObjeto(int pieza);
  void SacarObjeto(int asiento);
  void MoverBote();
  void Sentar(int asiento, int pieza);
  void Decidir(const std::string& mensaje);
  void MostrarResultados() { TerminarCon(test_data.results[resultadoTest]); }

  std::vector<std::string> list_sprites_objetos;
  bool puede_mover_bote = true;
  bool puede_pulsar = true;

  const std::vector<ui::Button> list_objetos = layout.all<ui::Button>("list_objetos");
  const ui::Button bt_bote = layout.get<ui::Button>("bt_bote");
  /// Carries the boat's button and its seats.
  const ui::Node bote = bt_bote.parent();
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
};
