/*
 * Gives a game its texts, its guarded callbacks and its way out. Actions wrapped by enJuego test
 * terminado when they run, not when they are bound, so a timer started earlier does nothing after
 * the end. Terminar brings in the results before it takes the game off the screen.
 */
#include "games/frame/Juego.h"

#include "platform/display.h"
#include "widgets/paginas.h"

Juego::Juego(ui::Node layout) : layout(std::move(layout)) {}

const std::string& Juego::frase(const std::string& clave) const {
  return test_data.dic_frases_extras.at(clave);
}

std::vector<std::string> Juego::frases(const std::string& prefijo) const {
  std::vector<std::string> textos;
  // Stops at the first missing number: with keys for 1, 2 and 4 it returns two texts.
  for (int n = 1; test_data.dic_frases_extras.contains(prefijo + std::to_string(n)); ++n)
    textos.push_back(frase(prefijo + std::to_string(n)));
  return textos;
}

ui::Action Juego::enJuego(ui::Action accion) const {
  return [this, accion = std::move(accion)] {
    if (!terminado()) accion();
  };
}

platform::Task Juego::esperar(double segundos, ui::Action accion) const {
  return platform::after(segundos, enJuego(std::move(accion)));
}

void Juego::Terminar(Salida salida) {
  const bool vertical = !platform::isLandscape();
  manager.MostrarResultados();
  barra_tiempo.slider.hide();

  const ui::Node panel = layout.parent();
  const auto retirar = [this] {
    manager.Gameplay.hide();
    layout.hide();
  };
  // On a turned screen DeslizadaEnVertical falls through to the plain hide, while DeVuelta leaves
  // the panel as it is.
  if (salida == Salida::Deslizada || (salida == Salida::DeslizadaEnVertical && vertical))
    ui::slideTo(panel, {-480, 0}, paginas::DURACION, retirar);
  else if (salida != Salida::DeVuelta)
    retirar();
  else if (vertical)
    paginas::entrar(panel, retirar);
}

void Juego::TerminarCon(const ResultTest& resultado) {
  // Has to be set before Terminar, which reads the share code.
  manager.resultadoUrl = resultado.imgUrl;
  Terminar();
  EscribirResultado(resultado.titulo, textoDe(resultado.description));
  if (!textoDe(resultado.imgScr).empty()) manager.ColocarImagen(textoDe(resultado.imgScr));
}

void Juego::EscribirResultado(const std::string& titulo, const std::string& descripcion) const {
  manager.resultados().txt_titulo_resultado.setText(titulo);
  manager.resultados().txt_descripcion_resultado.setText(descripcion);
}
