/*
 * Slides pages in from the right and out to the left, each by one canvas width.
 */
#include "widgets/paginas.h"

#include "platform/display.h"

ui::Task paginas::entrar(const ui::Node& pagina, ui::Action alLlegar) {
  pagina.show();
  return ui::slideFrom(pagina, {platform::canvasSize().x, 0}, DURACION, std::move(alLlegar));
}

ui::Task paginas::salir(const ui::Node& pagina, ui::Action alTerminar) {
  return ui::slideTo(pagina, {-platform::canvasSize().x, 0}, DURACION,
                     [pagina, alTerminar = std::move(alTerminar)] {
                       // Hidden before its offset is cleared, so that the page does not flash up
                       // in its old place.
                       pagina.hide();
                       pagina.setOffset({});
                       if (alTerminar) alTerminar();
                     });
}

ui::Task paginas::pasar(const ui::Node& panel, ui::Action alLlegar) {
  const ui::Node copia = panel.copy(panel.parent());
  // The copy is needed only for its slide, and is destroyed at the end.
  salir(copia, [copia] { copia.destroy(); });
  return entrar(panel, std::move(alLlegar));
}
