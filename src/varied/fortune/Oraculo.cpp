/*
 * Sets up a screen of sign buttons and shows the reading for the one that is pressed. The
 * constructor pairs pictures, names and buttons purely by position, so the three must agree in
 * order. A press records the button's position and then hands control to the subclass through
 * `AlElegirSigno`. `TerminarConLectura` later uses that same recorded position to put the chosen
 * sign's picture above the text.
 */
#include "varied/fortune/Oraculo.h"

#include "engine/Sonidos.h"
#include "platform/lists.h"

// The sprite list is const, so it can only be filled here in the initializer list, and it is ready
// before the body hands out its paths.
Oraculo::Oraculo(const ui::Node& layout, const char* dibujos, std::span<const char* const> nombres)
    : Juego(layout), list_sprites_signos(platform::loadSheet(dibujos)) {
  // The names must be complete before the button loop, which reads them by position. Each key goes
  // through `frase`, and it is the result that is kept, not the key.
  for (const char* clave : nombres) nombres_signo.push_back(frase(clave));
  const auto list_botones_signos = layout.all<ui::Button>("list_botones_signos");
  // Position is the only link between a button and its sign: the third button gets index 2, and so
  // picture 2 and name 2. Extra pictures or names are simply not used.
  for (auto [signo, boton] : indexed(list_botones_signos)) {
    // The checked `at` throws `std::out_of_range` if the layout has more buttons than the sheet
    // has pictures; the name lookup below does the same for the names. With 12 pictures, a
    // thirteenth button would stop construction at index 12.
    boton.set("dibujo", list_sprites_signos.at(signo).path);
    boton.set("tinte", Color::white().withAlpha(0.75F));
    boton.set("rotulo", nombres_signo.at(signo));
    // The index is copied into the handler because the loop variable is gone by the time a press
    // arrives. The handler also holds `this`, so the object must outlive the buttons' callbacks.
    // Calling a pure virtual method from here is fine since it runs on a press, not during
    // construction, when the subclass would not exist yet.
    alPulsar(boton, [this, signo = signo] {
      Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
      // Stored before the virtual call so that the subclass's `AlElegirSigno`, and a
      // `TerminarConLectura` called from it, already see the new choice rather than the previous
      // one.
      indexSignoElegido = signo;
      AlElegirSigno();
    });
  }
}

// Relies on `indexSignoElegido` still holding the sign that the reading belongs to. If no button
// was pressed the index is its initial 0, and the first picture is shown.
void Oraculo::TerminarConLectura(const std::string& titulo, const std::string& lectura) {
  Terminar();
  EscribirResultado(titulo, lectura);
  // The lookup is unchecked, unlike those in the constructor. An index set by a press is in range,
  // because its button was only wired after `at` had accepted the same index on this const list;
  // the initial 0 needs a sheet with at least one picture.
  manager.ColocarImagen(list_sprites_signos[indexSignoElegido].path);
  manager.resultados().img_resultados.setColor(Color::rgb(0x007684));
}
