#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/PaginasDeAyuda.h"

/// A mind-reading trick: pages of instructions lead the player to a symbol of the board, which the result
/// page then reveals.
class TrucoDeTelepatia : public Juego {
 protected:
  /// `titulo` is the key of the text that announces the symbol.
  TrucoDeTelepatia(const ui::Node& layout, const char* titulo);

  const std::vector<platform::Sprite> list_sprites_simbolos =
      platform::loadSheet("graphics/games/telepathy/symbols");
  const ui::Node ventanaImagenesSimbolos = layout.get("ventanaImagenesSimbolos");
  /// Row by row from the top left. Each is its background, and holds an "img_simbolo".
  const std::vector<ui::Image> casillas = ventanaImagenesSimbolos.all<ui::Image>("casilla");
  PaginasDeAyuda instrucciones{
      {layout.get<ui::Text>("txt_comentario"), layout.get<ui::Button>("bt_continuar")}};
  platform::Sprite simboloActual;

 private:
  void MostrarResultados(const std::string& titulo);
  void PermitirSalir(bool permitido) const;
};
