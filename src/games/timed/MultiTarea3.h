#pragma once

#include <vector>

#include "games/timed/MultiTarea.h"

/// Three letters to tap in order, beside whether a number is greater or smaller than the one before.
class MultiTarea3Manager final : public MultiTareaManager {
 public:
  explicit MultiTarea3Manager(const ui::Node& layout);

 private:
  static constexpr int NUMERO_MENOR = 2;
  static constexpr int NUMERO_MAYOR = 10;

  void Continuar();
  void ResetearMiniGame1() override;
  void ResetearMiniGame2() override;
  void PulsarLetra(const ui::Button& boton);

  const std::vector<ui::Button> list_options1 = layout.all<ui::Button>("list_options1");
  const ui::Text text_recuerde = layout.get<ui::Text>("text_recuerde");
  const ui::Text text_numero = layout.get<ui::Text>("text_numero");
  const ui::Text text_anterior = layout.get<ui::Text>("text_anterior");
  const ui::Button bt_menor = layout.get<ui::Button>("bt_menor");
  const ui::Button bt_mayor = layout.get<ui::Button>("bt_mayor");
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  int numero_anterior = 0;
  int numero_actual = 0;
  const Textos abecedario = {"A", "B", "C", "D", "E", "F"};
  /// The letters of the set in alphabetical order, and how many of them have been tapped.
  Textos letras;
  int contadorOrden = 0;
};

struct MultiTarea3 final : TestConJuego<TestIds::TEST_MULTITAREA3, MultiTarea3Manager>, MultiTarea {
  static constexpr const char* QUE_EL_ANTERIOR = "QUE_EL_ANTERIOR";
  static constexpr const char* RECUERDE = "RECUERDE";
  static constexpr const char* ESTE_NUMERO = "ESTE_NUMERO";
  static constexpr const char* ASCENDENDE = "ASCENDENDE";

  explicit MultiTarea3(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/MultiTarea3Prefab") {}
  void Llenar() override;
};
