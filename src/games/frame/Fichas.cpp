/*
 * Moves tiles between their homes and a row of slots. The record of who sits where, escogidas_,
 * changes first; Llevar then makes the picture follow by giving the button a new parent and
 * animating it from its old place. Removal and refilling end in RecogerSueltas, which sends home
 * whatever the record no longer names.
 */
#include "games/frame/Fichas.h"

#include "engine/Sonidos.h"
#include "platform/random.h"

Fichas::Fichas(ui::Node tablero, const std::vector<ui::Button>& botones, std::vector<ui::Node> casillas,
               double ida)
    : tablero_(std::move(tablero)),
      casillas_(std::move(casillas)),
      escogidas_(casillas_.size(), VACIA),
      ida_(ida) {
  for (const ui::Button& boton : botones) fichas_.push_back({boton, boton.parent()});
}

Fichas::~Fichas() {
  for (const Ficha& ficha : fichas_) ficha.viaje.cancel();
}

bool Fichas::IsInInitialPos(int ficha) const { return !colocada(ficha) && !fichas_[ficha].viaje.running(); }

void Fichas::Pulsar(int ficha) {
  if (IsInInitialPos(ficha)) {
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    InsertarLetra(ficha);
  } else {
    Sonidos::PlaySound(Sonidos::BUBBLE_MEDIUM);
    RemoverLetra(ficha);
  }
}

void Fichas::InsertarLetra(int ficha) {
  // The first gap is filled, not the end of the row: with {2, -1, 0} the tile goes to slot 1.
  const int casilla = indexOf(escogidas_, VACIA);
  if (casilla < 0) return;
  escogidas_[casilla] = ficha;
  Llevar(ficha, casillas_[casilla], ida_);
}

void Fichas::RemoverLetra(int ficha) {
  std::ranges::replace(escogidas_, ficha, VACIA);
  RecogerSueltas();
}

void Fichas::BajarTodas() { Colocar({}, VIAJE); }

void Fichas::Colocar(const std::vector<int>& orden, double segundos) {
  std::ranges::fill(escogidas_, VACIA);
  for (auto [casilla, ficha] : indexed(orden)) {
    escogidas_.at(casilla) = ficha;
    Llevar(ficha, casillas_[casilla], segundos);
  }
  // Has to follow the loop, when the record names all the new tiles; earlier it would send home
  // tiles about to be placed.
  RecogerSueltas();
}

void Fichas::Reiniciar() {
  std::ranges::fill(escogidas_, VACIA);
  for (const Ficha& ficha : fichas_) {
    ficha.viaje.cancel();
    ficha.boton.setParent(ficha.casa);
    ficha.boton.setOffset({});
    ficha.boton.setScale(1);
  }
}

void Fichas::Desordenar(int cambios) {
  for (int i = 0; i < cambios; ++i)
    std::swap(fichas_.front().casa, fichas_[platform::randomIndex(fichas_)].casa);
  RecogerSueltas();
}

void Fichas::RecogerSueltas() {
  for (auto [i, ficha] : indexed(fichas_))
    if (!colocada(i)) Llevar(i, ficha.casa, VIAJE);
}

void Fichas::Llevar(int ficha, const ui::Node& destino, double segundos) {
  const ui::Button boton = fichas_.at(ficha).boton;
  // Keeps a move from being restarted when RecogerSueltas visits a tile already heading home.
  if (boton.parent() == destino) return;

  // The tile takes its new parent and size at once, and is drawn travelling from where and how it was.
  const Vec2 centro = boton.centerIn(destino);
  const float ancho = boton.size().x * boton.scale();
  boton.setParent(destino);
  boton.setOffset({});
  boton.raise(tablero_);
  const Vec2 lejos = centro - boton.centerIn(destino);
  // The extra scale at the start: a tile 100 wide that becomes 50 wide gives 1, so its scale runs
  // from 2 to 1. The floor of 1 avoids a division by zero.
  const float sobra = ancho / std::max(boton.size().x, 1.F) - 1;
  const auto paso = [=](float t) {
    boton.setOffset(lejos * (1 - t));
    boton.setScale(1 + sobra * (1 - t));
  };
  paso(0);
  // Otherwise the old tween would go on writing offset and scale alongside the new one.
  fichas_[ficha].viaje.cancel();
  fichas_[ficha].viaje = ui::tween(segundos, paso);
}
