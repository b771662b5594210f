/*
 * Runs the drawing page: a brush with two colours and two sizes, a reset, and a way out that asks
 * for confirmation until the drawing is finished. The drawing and the questions take turns on
 * screen, so showing one hides the other. `tempFunctionContinuar` must be set before the user
 * confirms, or nothing follows the drawing.
 */
#include "gameplay/DrawPartManager.h"

#include <utility>

#include "text/Glosario.h"
#include "widgets/PopupApplication.h"

namespace {

constexpr float PINCEL_FINO = 1;
constexpr float PINCEL_GRUESO = 3;
constexpr Color COLOR_CERRAR = Color::rgb(0xEA6566);

}  // namespace

DrawPartManager::DrawPartManager(ui::Node layout, ui::Node preguntas)
    : layout(std::move(layout)), preguntas(std::move(preguntas)) {
  // The handlers hold `this`, so the object must stay where it is; the deleted copy also rules out
  // moving it.
  bt_seguir.onClick([this] { SalirDeDibujado(); });
  bt_reset.onClick([this] { ResetDibujo(); });
  bt_color.onClick([this] { CambiarColor(); });
  bt_tamano.onClick([this] { CambiarTamano(); });
  ColocarPincel();
}

void DrawPartManager::ResetDibujo() const {
  sprite_to_change.setPage("graphics/ui/_DrawImage");
  sprite_to_change.reset();
  Abrir(true);
}

void DrawPartManager::Abrir(bool abierto) const {
  layout.show(abierto);
  preguntas.show(!abierto);
}

void DrawPartManager::CambiarColor() {
  changeColorBlack = !changeColorBlack;
  ColocarPincel();
}

void DrawPartManager::CambiarTamano() {
  changeSizeSmall = !changeSizeSmall;
  ColocarPincel();
}

// Brush and icons both derive from the two flags, so they cannot disagree as long as each change
// of a flag ends here.
void DrawPartManager::ColocarPincel() const {
  sprite_to_change.setBrush(changeColorBlack ? Color::black() : Color::white(),
                            changeSizeSmall ? PINCEL_FINO : PINCEL_GRUESO);
  bt_color.setIcon(icons_draw[changeColorBlack ? NEGRO : BLANCO]);
  bt_tamano.setIcon(icons_draw[changeSizeSmall ? FINO : GRUESO]);
}

void DrawPartManager::SalirDeDibujado() {
  // After the finish the same button only closes the page.
  if (yaDibujo) return Abrir(false);
  PopupApplication::preguntar(Glosario::FINALIZAR_DIBUJO_TITULO(), Glosario::FINALIZAR_DIBUJO(),
                              [this] { Finalizar(); });
}

void DrawPartManager::Finalizar() {
  // A question that was asked twice hands its one answer to both askers, and the second would skip a
  // question.
  if (std::exchange(yaDibujo, true)) return;
  Abrir(false);
  sprite_to_change.setInteractable(false);
  bt_seguir.setColor(COLOR_CERRAR);
  bt_seguir.setIcon(spriteCerrar);
  for (const ui::Button& herramienta : {bt_reset, bt_tamano, bt_color}) herramienta.hide();
  if (tempFunctionContinuar) tempFunctionContinuar();
}
