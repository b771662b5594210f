#pragma once

#include <string>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

struct NumeroDeNombre {
  /// From 1 to 9, or 0 if the name gives none.
  int numero = 0;
  /// The first character that has no value, as it was typed.
  std::string sin_valor = {};
};

/// Adds up the values of a name's letters, and then the digits of the sum until one is left.
NumeroDeNombre CalcularNumeroDeResultado(const std::string& texto);

/// The player types a name and reads what its number means.
class NumerologiaManager final : public Juego {
 public:
  explicit NumerologiaManager(const ui::Node& layout);

 private:
  void ContinuarAResultados();
  void MostrarResultados(int numero);

  const ui::TextField txt_input_nombre = layout.get<ui::TextField>("txt_input_nombre");
  const ui::Text txt_comentario = layout.get<ui::Text>("txt_comentario");
  const ui::Text txt_aviso = layout.get<ui::Text>("txt_aviso");
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
};

struct Numerologia final : TestConJuego<TestIds::TEST_NUMEROLOGIA, NumerologiaManager> {
  static constexpr const char* TABLA_CORRESPONDENCIA = "TABLA_CORRESPONDENCIA";
  static constexpr const char* INGRESE_NOMBRE = "INGRESE_NOMBRE";
  static constexpr const char* CARACTER_SIN_VALOR = "CARACTER_SIN_VALOR";
  static constexpr const char* NOMBRE_SIN_LETRAS = "NOMBRE_SIN_LETRAS";

  explicit Numerologia(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/NumerologiaPrefab") {}
  void Llenar() override;
};
