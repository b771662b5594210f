#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/frame/Fichas.h"
#include "games/riddles/Tecla.h"

/// The slots of an answer and the letter tiles that fill them, laid out from one pool of pieces.
class TableroDeLetras {
 public:
  /// `alAcertar` runs when the slots spell the answer; by then the board takes no more taps.
  TableroDeLetras(ui::Node layout, ui::Action alAcertar);

  /// An answer in its lines, and the letters drawn for it.
  struct Palabra {
    std::vector<std::string> renglones;
    std::vector<std::string> opciones;
  };

  /// Draws the letters for `respuesta`, which needs no board.
  static Palabra Sortear(const std::string& respuesta);
  void ColocarPalabraEnEscena(const Palabra& palabra);
  /// Stops whatever moves and parks every piece.
  void ResetTeclas();

 private:
  void CargarPalabraVacia(const std::string& word, const ui::Node& linea);
  /// Shows the spaces and marks that the answer comes with, which take no tile.
  void AsignarEspacionEnBlanco();
  void CrearOpciones(const std::vector<std::string>& letras);
  /// The next free piece. Pieces are made as a board first needs them, and kept for the boards after it.
  const Tecla& SacarTecla();
  void OnClickButton(int tecla);
  [[nodiscard]] bool EsPalabraCorrecta() const;
  void DejarSoloLaRespuesta() const;
  void ShakeScreen();

  const ui::Node containerToShake;
  const ui::Node teclas_totales = containerToShake.get("teclas_totales");
  const ui::Node teclas_opciones = containerToShake.get("teclas_opciones");
  const ui::Node teclas_a_adivinar = containerToShake.get("teclas_a_adivinar");
  const std::vector<ui::Node> lineas = teclas_a_adivinar.all("linea");
  const ui::Action al_acertar_;
  const ui::Template plantilla = containerToShake.get<ui::Template>("tecla_template");

  std::vector<Tecla> list_teclas_totales;
  int teclas_usadas_ = 0;
  /// The slots that take a tile, in reading order.
  std::vector<Tecla> list_teclas_adivinar;
  std::vector<Tecla> list_teclas_opciones;
  std::optional<Fichas> fichas_;
  ui::Task temblor_;
};
