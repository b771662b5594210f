/*
 * Declares a game that compares each number with the last: its state is those two numbers, and its
 * swipes give the same two answer codes that SacarRespuesta yields.
 */
#pragma once

#include "games/frame/JuegoContrarreloj.h"
#include "games/frame/TestConJuego.h"

/// Is the number higher (swipe up) or lower (swipe down) than the one before it?
class MayorMenorManager final : public JuegoContrarreloj {
 public:
  explicit MayorMenorManager(const ui::Node& layout);

  /// A number from 0 to 98 other than `anterior`.
  static int SacarNumero(int anterior);

  int numero_actual = SacarNumero(-1);
  // Must stay declared after `numero_actual`, since members are initialised in order of
  // declaration and this one copies it.
  int numero_anterior = numero_actual;

 private:
  static constexpr int ES_MAYOR = 0;
  static constexpr int ES_MENOR = 1;

  // 40 then 57 gives ES_MAYOR, 57 then 40 gives ES_MENOR. A tie would count as lower, but
  // SacarNumero never deals one.
  [[nodiscard]] int SacarRespuesta() const { return numero_anterior >= numero_actual ? ES_MENOR : ES_MAYOR; }
  void RefrescarArreglo() override;
  void TweenMovimientoTecla() override;
  void MostrarResultados() override;
  void OnSwipeUp() override { Elegir(ES_MAYOR); }
  void OnSwipeDown() override { Elegir(ES_MENOR); }

  const ui::Text txt_word = layout.get<ui::Text>("txt_word");
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
};

struct MayorMenor final : TestConJuego<TestIds::TEST_MAYORMENOR, MayorMenorManager> {
  explicit MayorMenor(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/MayorMenorPrefab") {}
  void Llenar() override;
};
