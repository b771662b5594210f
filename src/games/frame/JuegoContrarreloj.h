#pragma once

#include <optional>

#include "games/frame/Juego.h"
#include "games/frame/reglas.h"
#include "platform/input.h"
#include "text/Glosario.h"

/// A game of one item after another against the clock, a point for each, until a wrong answer or a time-out.
class JuegoContrarreloj : public Juego, protected Dificultad {
 protected:
  static constexpr int NINGUNA = -1;

  explicit JuegoContrarreloj(const ui::Node& layout, Dificultad inicial = {});

  /// Deals an item: shows it and calls `Preguntar`.
  virtual void RefrescarArreglo() = 0;
  /// Sends off the item that has been answered rightly, while `respuesta` still names its answer.
  virtual void TweenMovimientoTecla() {}
  /// After a right answer. The usual step also shrinks the time.
  virtual void Endurecer();
  /// Ends the game. `eleccionUsuario` is `NINGUNA` if the time ran out.
  virtual void MostrarResultados() = 0;

  /// Starts the countdown of an item and takes answers.
  void Preguntar(int respuesta_correcta, float segundos);
  /// The player's answer, if one is being taken.
  void Elegir(int eleccion);
  /// Flies a copy of a tile away, which leaves the tile itself free for the next item.
  void Despedir(const ui::Node& tecla, Vec2 recorrido) const;
  /// The usual end: which answer was right, and the generic picture.
  void TerminarDiciendo(const std::string& correcta, Salida salida,
                        const Glosario::Fila& por_tiempo = Glosario::MUY_LENTO2);

  /// From now on swipes reach the four handlers.
  void EscucharGestos();
  /// So does the release of an arrow key.
  void EscucharFlechas();
  virtual void DetectMouseSwipe(platform::PointerEvent puntero);
  virtual void OnSwipeRight() {}
  virtual void OnSwipeLeft() {}
  virtual void OnSwipeUp() {}
  virtual void OnSwipeDown() {}

  int respuesta = NINGUNA;
  int eleccionUsuario = NINGUNA;
  bool puedeDeslizar = false;

 private:
  void RevisarRespuesta();
  void Deslizar(Direccion direccion);

  std::optional<Vec2> mStartPosition;
  double mSwipeStartTime = 0;
  /// Runs to the end of a frame in which an arrow key has counted; only one does.
  platform::Task flecha_;
};
