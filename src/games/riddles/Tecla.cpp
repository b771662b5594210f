/*
 * Dresses one pooled piece as slot or tile and returns it to a neutral state. The letter lives in
 * the button's text even while the piece looks empty, so the board can read a slot's expected
 * letter through `letra()`.
 */
#include "games/riddles/Tecla.h"

#include "games/riddles/letras.h"

namespace {

constexpr Color normal_color_text = Color::rgb(0x286C66);
constexpr Color bloqueada_color_text = Color::rgb(0xCFEB69);

}  // namespace

Tecla::Tecla(const ui::Node& rect)
    : rect(rect), button(rect.get<ui::Button>("button")), txt_asterisco(rect.get<ui::Text>("txt_asterisco")) {
  button.setInk(normal_color_text);
  rect.get("txt_fija").setColor(bloqueada_color_text);
  txt_asterisco.setText("*");
  Reset();
}

void Tecla::Colocar(const ui::Node& contenedor, const std::string& letra, int aspecto) const {
  rect.setParent(contenedor);
  button.setText(letra);
  txt_asterisco.show(admiteAcento(letra));
  ChangeImage(aspecto);
  rect.show();
}

void Tecla::Reset() const {
  rect.hide();
  // A row sets only x, so the y of an earlier place would stay.
  rect.setPosition({});
  // Drops the old handler, so a reused piece cannot answer for its former tile.
  button.onClick({});
  Bloquear(false);
  ChangeImage(TECLA_VACIA);
}
