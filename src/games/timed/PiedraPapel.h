/*
 * Declares a timed game whose symbols and answers are small integer codes that double as indexes.
 * A Pareja holds two symbol codes and works out the answer code from them. The symbol codes also
 * pick sprites and names, while the answer codes match button positions and relation phrases, so
 * renumbering either means reordering those lists too.
 */
#pragma once

#include <vector>

#include "games/frame/JuegoContrarreloj.h"
#include "games/frame/TestConJuego.h"

/// Two symbols side by side: does the left one win, the right one, or neither?
class PiedraPapelManager final : public JuegoContrarreloj {
 public:
  static constexpr int GANA_IZQUIERDA = 0;
  static constexpr int GANA_EMPATE = 1;
  static constexpr int GANA_DERECHA = 2;

  /// 0 is the rock, 1 the paper and 2 the scissors.
  struct Pareja {
    int izquierda = 0;
    int derecha = 0;

    // The sides are drawn independently, so equal symbols can come up and a tie is a real answer.
    static Pareja sacar();
    [[nodiscard]] int ganador() const;
  };

  explicit PiedraPapelManager(const ui::Node& layout);

 private:
  void RefrescarArreglo() override;
  void MostrarResultados() override;

  // The pair on screen; it must stay unchanged until the result text has been written.
  Pareja pareja;
  const ui::Image player1 = layout.get<ui::Image>("player1");
  const ui::Image player2 = layout.get<ui::Image>("player2");
  // Indexed by symbol code, so the sheet must hold rock, paper and scissors in that order.
  const std::vector<platform::Sprite> sprites_figuras =
      platform::loadSheet("graphics/Tests/TestPiedraPapel/simbolos");
};

struct PiedraPapel final : TestConJuego<TestIds::TEST_PIEDRA_PAPEL, PiedraPapelManager> {
  static constexpr const char* QUIEN_GANA = "QUIEN_GANA";
  static constexpr const char* ERA = "ERA";
  static constexpr const char* GANA_A = "GANA_A";
  static constexpr const char* EMPATA_CON = "EMPATA_CON";
  static constexpr const char* PIERDE_CON = "PIERDE_CON";
  static constexpr const char* TIJERA = "TIJERA";
  static constexpr const char* PIEDRA = "PIEDRA";
  static constexpr const char* PAPEL = "PAPEL";

  explicit PiedraPapel(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/PiedraPapelPrefab") {}
  void Llenar() override;
};
