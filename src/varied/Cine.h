/*
 * Declares a game of two choices and the test that holds its texts. CineManager asks for its
 * phrases by the keys declared in Cine, and finds its nodes in the layout it is built with.
 */
#pragma once

#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"
#include "text/Glosario.h"

/// The player picks the zone of a cinema that draws them most, and then the one that draws them least.
class CineManager final : public Juego {
 public:
  explicit CineManager(const ui::Node& layout);

 private:
  void ElegirObjeto(int zona);
  void IrASiguienteEscena();
  void MostrarResultados();

  const ui::Text text_comentario = layout.get<ui::Text>("text_comentario");
  const ui::Node Sala = layout.get("Sala");
  // Indexes into the test's results in order of choice: first the preferred zone, then the
  // rejected one.
  std::vector<int> eleccionObjetos;
};

struct Cine final : TestConJuego<TestIds::TEST_CINE, CineManager> {
  static constexpr const char* INSTRUCCIONES_GAMEPLAY1 = "INSTRUCCIONES_GAMEPLAY1";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY2 = "INSTRUCCIONES_GAMEPLAY2";
  static constexpr const char* PERSONALIDAD_ACORDE = "PERSONALIDAD_ACORDE";
  static constexpr const char* PERSONALIDAD_NO_ACORDE = "PERSONALIDAD_NO_ACORDE";
  static const Glosario::Fila INSTRUCTIONS_TEST;

  explicit Cine(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/CinePrefab") {}
  void Llenar() override;
};
