#pragma once

#include <string>

#include "games/timed/MultiTarea.h"

/// Four letters, and three options of which only `ausente` is not among them.
struct LetraAusente {
  Textos mostradas;
  Textos opciones;
  std::string ausente;
};
LetraAusente sacarLetraAusente(const std::string& alfabeto);

/// An operation with a result, such as "6 x 4 = 25".
struct Afirmacion {
  std::string texto;
  bool cierta = false;
};
Afirmacion sacarAfirmacion();

/// Which letter is missing, beside whether an operation is true.
class MultiTarea1Manager final : public MultiTareaManager {
 public:
  explicit MultiTarea1Manager(const ui::Node& layout);

 private:
  void InitGameplay();
  void ResetearMiniGame1() override;
  void ResetearMiniGame2() override;

  const std::vector<ui::Text> list_text = layout.all<ui::Text>("list_text");
  const std::vector<ui::Button> list_options1 = layout.all<ui::Button>("list_options1");
  const ui::Text text_ecuacion = layout.get<ui::Text>("text_ecuacion");
};

struct MultiTarea1 final : TestConJuego<TestIds::TEST_MULTITAREA, MultiTarea1Manager>, MultiTarea {
  static constexpr const char* CUAL_LETRA = "CUAL_LETRA";
  static constexpr const char* CIERTO_O_FALSO = "CIERTO_O_FALSO";
  static const Glosario::Fila& LETRAS_DISPONIBLES;

  explicit MultiTarea1(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/MultiTarea1Prefab") {}
  void Llenar() override;
};
