/*
 * Runs the shared ending of the mind-reading tricks: once the help pages run out, the symbol held
 * in simboloActual grows into view, so a derived trick must set it before then.
 */
#include "varied/TrucoDeTelepatia.h"

#include "engine/Sonidos.h"
#include "text/Glosario.h"

TrucoDeTelepatia::TrucoDeTelepatia(const ui::Node& layout, const char* titulo) : Juego(layout) {
  instrucciones.mandos.bt_siguiente.setText(Glosario::CONTINUE());
  instrucciones.alAcabar = enJuego([this, titulo] { MostrarResultados(frase(titulo)); });
}

void TrucoDeTelepatia::MostrarResultados(const std::string& titulo) {
  constexpr double SUSPENSO = 2;
  Terminar();
  EscribirResultado(titulo, "");
  manager.ColocarImagen("graphics/games/telepathy/reveal");
  const auto simbolo = manager.resultados().img_resultados.get<ui::Image>("img_results");
  simbolo.setPicture(simboloActual);
  simbolo.show();

  // The exits stay disabled until the callback below enables them again, so the player cannot
  // leave halfway through the reveal. Scale 0 gives the growth its starting point.
  PermitirSalir(false);
  manager.resultados().img_resultados.setScale(0);
  Sonidos::PlaySound(Sonidos::SUSPENSO);
  ui::scaleTo(manager.resultados().img_resultados, 1, {0.5, SUSPENSO}, [this] {
    PermitirSalir(true);
    Sonidos::PlaySound(Sonidos::COMODIN);
  });
}

void TrucoDeTelepatia::PermitirSalir(bool permitido) const {
  for (const char* boton : {"bt_menu", "bt_salir", "bt_reiniciar"})
    manager.canvas.get(boton).setInteractable(permitido);
}
