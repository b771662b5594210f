#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/PaginasDeAyuda.h"
#include "games/puzzles/ButtonToggle.h"
#include "games/puzzles/TestDeIngenio.h"
#include "platform/clock.h"

using Matriz = std::vector<std::vector<int>>;

/// Column c becomes line c, read from the last row to the first.
Matriz RotarAIzquierdaMatriz(const Matriz& matrix);

/// Four people have two of eight jobs each, and eight clues tell which. The clues speak of roles; each game
/// deals the roles out to the jobs anew.
class GeniosManager final : public Juego {
 public:
  explicit GeniosManager(const ui::Node& layout);

 private:
  static constexpr int TRABAJOS = 8;
  /// Seconds of real time, over which the score falls from 1000 to nothing.
  static constexpr float TIMER_MAX = 960;

  /// Fills `matrix_respuesta2`, and gives the role of each column, from 0.
  std::vector<int> RepartirRoles();
  [[nodiscard]] std::vector<std::string> RedactarPaginas(const std::vector<int>& roles) const;
  void VerificarBotonesSeleccionados() const;
  void VerificarObjetos();
  void MostrarResultados();

  PaginasDeAyuda ayuda{layout};
  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  /// Person by person, job by job.
  std::vector<ButtonToggle> list_botones_eleccion;
  /// A line for each person, which is not 0 in the columns of their jobs.
  Matriz matrix_respuesta2;
  ResultadoDelReto resultadoTest = RETO_INCOMPLETO;
  const double init_time = platform::realTime();
  /// The time that was left when the grid was sent.
  float timer = TIMER_MAX;
};

struct Genios final : TestDeIngenio<TestIds::TEST_GENIOS, GeniosManager> {
  explicit Genios(int indexLenguaje) : TestDeIngenio(indexLenguaje, "prefabs_gameplays/GeniosPrefab") {}
  void Llenar() override;
};
