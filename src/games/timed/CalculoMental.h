#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"
#include "games/frame/reglas.h"

/// Appends to `ecuacion` a chain of `limite` + 1 terms from 1 to 3 that amounts to `resultado`, such as
/// " 3 - 2 + 1". A negative `resultado` means that the chain follows a minus sign.
std::string SacarEcuacion(int resultado, int limite, const std::string& ecuacion = "");

/// Is a chain of sums and differences worth 1, 2 or 3?
class CalculoMentalManager final : public Juego, private Dificultad {
 public:
  explicit CalculoMentalManager(const ui::Node& layout);

  void AddCorrect() { SumarScore(1); }

 private:
  static constexpr int NINGUNO = -1;

  void SiguienteEcuacion();
  void SiguienteNumero();
  void OnClickButton(int index);
  void MostrarResultados();

  const ui::Text txt_pregunta = layout.get<ui::Text>("txt_pregunta");
  const std::vector<ui::Button> list_button = layout.all<ui::Button>("list_button");
  const std::vector<ui::Text> etiquetas = layout.all<ui::Text>("etiquetas");
  int respuesta_correcta = 0;
  /// The wrong answer that ended the game, unless the time ran out.
  int numeroElegido = NINGUNO;
  const std::vector<int> array_numeros_posibles = {1, 2, 3};
  std::vector<int> array_numeros_botones;
  ui::Task crecimiento_;
};

struct CalculoMental final : TestConJuego<TestIds::TEST_CALCULO123, CalculoMentalManager> {
  explicit CalculoMental(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/CalculoMentalPrefab") {}
  void Llenar() override;
};
