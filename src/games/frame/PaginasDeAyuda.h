#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

/// Answers a tap that can do nothing: the button jumps and sounds.
void rechazar(const ui::Node& boton, float volumen);

/// Texts that the player reads one at a time, turning them with a button or two.
class PaginasDeAyuda {
 public:
  struct Mandos {
    ui::Text txt_pregunta;
    ui::Button bt_siguiente;
    /// None where there is no way back.
    ui::Button bt_anterior = {};
  };

  /// Binds the buttons and leaves their labels alone.
  explicit PaginasDeAyuda(Mandos propios);
  /// Takes the widgets named as in `Mandos`, such as those of a `BarraDeAyuda`, and labels the buttons.
  explicit PaginasDeAyuda(const ui::Node& layout);
  PaginasDeAyuda(const PaginasDeAyuda&) = delete;
  PaginasDeAyuda& operator=(const PaginasDeAyuda&) = delete;

  /// Shows the first of these pages.
  void Abrir(std::vector<std::string> paginas);
  /// Disables the buttons.
  void Bloquear() const;

  const Mandos mandos;
  /// Runs whenever a page has been written, the first included.
  std::function<void(int pagina)> alMostrar;
  /// If set, going on from the last page runs this instead of being refused.
  ui::Action alAcabar;
  /// Whether a button that has no page to turn to jumps as well as sounds.
  bool rebota = true;

 private:
  void ColocarAyudaIndex(int index);
  void ColocarSiguienteAyuda() { Pasar(1, mandos.bt_siguiente); }
  void ColocarAnteriorAyuda() { Pasar(-1, mandos.bt_anterior); }
  void Pasar(int paso, const ui::Button& boton);

  std::vector<std::string> list_ayudas;
  int index_ayuda = 0;
};
