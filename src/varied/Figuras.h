#pragma once

#include <vector>

#include "games/frame/Fichas.h"
#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// Five shapes to rank, from the one most like the player to the one least so. Tile k stands for result k.
class FigurasManager final : public Juego {
 public:
  explicit FigurasManager(const ui::Node& layout);

 private:
  /// From here on a tap can take a tile out of its row.
  void QuitarHorizontalLayout();
  void OnClickButton(int tecla);
  void RevisarFiguras() const { bt_continuar.show(fichas.completas()); }
  void MostrarResultados();

  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  const std::vector<ui::Button> list_objeto_opciones = layout.all<ui::Button>("list_objeto_opciones");
  Fichas fichas{layout, list_objeto_opciones, layout.all("list_objeto_adivinar")};
};

struct Figuras final : TestConJuego<TestIds::TEST_FIGURAS, FigurasManager> {
  static constexpr const char* INSTRUCCION_GAMEPLAY1 = "INSTRUCCION_GAMEPLAY1";
  static constexpr const char* TITULO_AGRADA = "TITULO_AGRADA";
  static constexpr const char* TITULO_DESAGRADA = "TITULO_DESAGRADA";
  static constexpr const char* MAS_AGRADABLE = "MAS_AGRADABLE";
  static constexpr const char* MENOS_AGRADABLE = "MENOS_AGRADABLE";
  static constexpr const char* CUADRADO = "CUADRADO";
  static constexpr const char* TRIANGULO = "TRIANGULO";
  static constexpr const char* RECTANGULO = "RECTANGULO";
  static constexpr const char* CIRCULO = "CIRCULO";
  static constexpr const char* TRAZO = "TRAZO";

  explicit Figuras(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/FigurasPrefab") {}
  void Llenar() override;
};
