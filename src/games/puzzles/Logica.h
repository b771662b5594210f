#pragma once

#include <vector>

#include "games/frame/Fichas.h"
#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// Whether the number in a cell is apart from the two next to it in counting. The cells are two rows of four,
/// and those that touch at a corner are neighbours too.
bool numeroAislado(const std::vector<int>& numeros, int casilla);

/// Eight numbers go into eight cells so that no two consecutive ones touch.
class LogicaManager final : public Juego {
 public:
  explicit LogicaManager(const ui::Node& layout);

 private:
  void OnClickButton(int tecla);
  void BajarTodos();
  void DesordenarTodos();
  void RevisarElegidos();
  void MostrarResultados();

  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  /// Tile k bears the number k + 1.
  const std::vector<ui::Button> list_personajes_opciones = layout.all<ui::Button>("list_personajes_opciones");
  Fichas fichas{layout, list_personajes_opciones, layout.all("list_personajes_vacios")};
  bool puedePulsarLetra = true;
};

struct Logica final : TestConJuego<TestIds::TEST_LOGICA, LogicaManager> {
  static constexpr const char* INSTRUCCIONES_GAMEPLAY1 = "INSTRUCCIONES_GAMEPLAY1";

  explicit Logica(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/LogicaPrefab") {}
  void Llenar() override;
};
