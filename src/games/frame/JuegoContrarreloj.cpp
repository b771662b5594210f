/*
 * Runs the loop of a game against the clock. RefrescarArreglo deals an item and calls Preguntar,
 * which opens the gate puedeDeslizar. Elegir hands an answer to RevisarRespuesta, which closes the
 * gate and either ends the game or scores, hardens and deals again. Swipes and arrow keys meet in
 * Deslizar, which obeys the same gate.
 */
#include "games/frame/JuegoContrarreloj.h"

#include <utility>

#include "engine/Sonidos.h"
#include "platform/clock.h"

JuegoContrarreloj::JuegoContrarreloj(const ui::Node& layout, Dificultad inicial)
    : Juego(layout), Dificultad(inicial) {
  // MostrarResultados is pure virtual here, so this lambda can call it later but the constructor
  // itself must not.
  barra_tiempo.overTime = enJuego([this] { MostrarResultados(); });
}

void JuegoContrarreloj::Endurecer() {
  SubirDificultad();
  AcortarTiempo();
}

void JuegoContrarreloj::Preguntar(int respuesta_correcta, float segundos) {
  respuesta = respuesta_correcta;
  puedeDeslizar = true;
  barra_tiempo.slider.show();
  barra_tiempo.PutTimer(segundos);
}

void JuegoContrarreloj::Elegir(int eleccion) {
  if (!puedeDeslizar || terminado()) return;
  eleccionUsuario = eleccion;
  RevisarRespuesta();
}

void JuegoContrarreloj::RevisarRespuesta() {
  puedeDeslizar = false;
  if (eleccionUsuario != respuesta) {
    Sonidos::PlaySound(Sonidos::FAIL);
    return MostrarResultados();
  }
  TweenMovimientoTecla();
  // Cleared after TweenMovimientoTecla has had the answer and before the next item, so that a
  // time-out then finds NINGUNA and not the previous choice.
  respuesta = eleccionUsuario = NINGUNA;
  SumarScore(1);
  Endurecer();
  Sonidos::PlaySound(Sonidos::COIN);
  RefrescarArreglo();
}

void JuegoContrarreloj::Despedir(const ui::Node& tecla, Vec2 recorrido) const {
  const ui::Node copia = tecla.copy(layout);
  ui::slideTo(copia, recorrido, 0.25, [copia] { copia.destroy(); });
}

void JuegoContrarreloj::TerminarDiciendo(const std::string& correcta, Salida salida,
                                         const Glosario::Fila& por_tiempo) {
  Terminar(salida);
  // A wrong answer leaves eleccionUsuario set, so the time-out phrase goes in front just when
  // nothing was chosen.
  const std::string causa = eleccionUsuario == NINGUNA ? por_tiempo() + ", " : "";
  EscribirResultado("", causa + Glosario::LA_RESPUESTA_CORRECTA_ERA() + correcta);
  manager.ColocarImagenGenerica();
}

void JuegoContrarreloj::EscucharGestos() {
  platform::onPointer([this](platform::PointerEvent puntero) { DetectMouseSwipe(puntero); });
}

void JuegoContrarreloj::EscucharFlechas() {
  using platform::Key;
  for (const auto& [tecla, direccion] : {std::pair{Key::Right, Direccion::Derecha},
                                         {Key::Left, Direccion::Izquierda},
                                         {Key::Up, Direccion::Arriba},
                                         {Key::Down, Direccion::Abajo}})
    platform::onKeyUp(tecla, [this, direccion = direccion] {
      if (flecha_.running()) return;
      // The usual Endurecer raises nivel_dificultad, so a change shows that this key gave a right
      // answer. Then flecha_ holds back other arrows released in the same frame, which would
      // otherwise answer the item just dealt.
      const int aciertos = nivel_dificultad;
      Deslizar(direccion);
      if (nivel_dificultad != aciertos) flecha_ = platform::after(0, [] {});
    });
}

void JuegoContrarreloj::DetectMouseSwipe(platform::PointerEvent puntero) {
  // Each event uses up the stored start. A press made while no answer is taken stores none, so its
  // release is ignored even if a new item has come up meanwhile.
  const std::optional<Vec2> inicio = std::exchange(mStartPosition, std::nullopt);
  if (puntero.down && puedeDeslizar) {
    mStartPosition = puntero.position;
    mSwipeStartTime = platform::gameTime();
  } else if (inicio && !puntero.down) {
    if (const auto direccion =
            direccionDelGesto(puntero.position - *inicio, platform::gameTime() - mSwipeStartTime))
      Deslizar(*direccion);
  }
}

void JuegoContrarreloj::Deslizar(Direccion direccion) {
  if (!puedeDeslizar || terminado()) return;
  switch (direccion) {
    case Direccion::Derecha: return OnSwipeRight();
    case Direccion::Izquierda: return OnSwipeLeft();
    case Direccion::Arriba: return OnSwipeUp();
    case Direccion::Abajo: return OnSwipeDown();
  }
}
