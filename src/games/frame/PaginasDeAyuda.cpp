/*
 * Turns through a list of texts supplied by Abrir. Both buttons go through Pasar, which shows the
 * neighbouring page, runs alAcabar past the last one or refuses with a sound.
 */
#include "games/frame/PaginasDeAyuda.h"

#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "platform/tween.h"
#include "text/Glosario.h"

void rechazar(const ui::Node& boton, float volumen) {
  ui::punch(boton, 0.25F, 0.15);
  Sonidos::PlaySound(Sonidos::FAIL, volumen);
}

PaginasDeAyuda::PaginasDeAyuda(Mandos propios) : mandos(std::move(propios)) {
  mandos.bt_siguiente.onClick([this] { ColocarSiguienteAyuda(); });
  mandos.bt_anterior.onClick([this] { ColocarAnteriorAyuda(); });
}

PaginasDeAyuda::PaginasDeAyuda(const ui::Node& layout)
    : PaginasDeAyuda(Mandos{layout.get<ui::Text>("txt_pregunta"), layout.get<ui::Button>("bt_siguiente"),
                            layout.get<ui::Button>("bt_anterior")}) {
  mandos.bt_siguiente.setText(Glosario::SIGUIENTE());
  mandos.bt_anterior.setText(Glosario::RETURN());
}

// The list needs at least one page, because at(0) throws on an empty one.
void PaginasDeAyuda::Abrir(std::vector<std::string> paginas) {
  list_ayudas = std::move(paginas);
  ColocarAyudaIndex(0);
}

void PaginasDeAyuda::Bloquear() const {
  mandos.bt_siguiente.setInteractable(false);
  mandos.bt_anterior.setInteractable(false);
}

void PaginasDeAyuda::ColocarAyudaIndex(int index) {
  index_ayuda = index;
  mandos.txt_pregunta.setText(list_ayudas.at(index));
  if (alMostrar) alMostrar(index);
}

void PaginasDeAyuda::Pasar(int paso, const ui::Button& boton) {
  constexpr float VOLUMEN_DEL_TOPE = 0.25F;
  // With three pages, going on from index 2 gives 3, which is out of range, so alAcabar runs if
  // set; going back from index 0 is refused. Neither case changes index_ayuda.
  if (inRange(index_ayuda + paso, list_ayudas)) {
    Sonidos::PlaySound(Sonidos::BOTON);
    ColocarAyudaIndex(index_ayuda + paso);
  } else if (paso > 0 && alAcabar) {
    Sonidos::PlaySound(Sonidos::BOTON);
    alAcabar();
  } else if (rebota) {
    rechazar(boton, VOLUMEN_DEL_TOPE);
  } else {
    Sonidos::PlaySound(Sonidos::FAIL, VOLUMEN_DEL_TOPE);
  }
}
