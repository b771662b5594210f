#pragma once

#include <string>
#include <vector>

#include "games/frame/TestConJuego.h"
#include "varied/TrucoDeTelepatia.h"

/// The grid trick. Four moves between cells of two colours bring every start to the same cell, and up to two
/// more steps hide that it is always the same one.
class Telepatia2Manager final : public TrucoDeTelepatia {
 public:
  explicit Telepatia2Manager(const ui::Node& layout);

 private:
  void ColocarFigurasEnPantalla();
  [[nodiscard]] std::vector<std::string> EscribirPaginas() const;
  /// Names the colours and directions of this board in a text.
  [[nodiscard]] std::string Completar(std::string texto) const;

  /// Quarter turns clockwise of the board and its directions.
  const int giro;
  const int index_posiciones_respuesta;
  int color1 = 0;
  int color2 = 0;
};

struct Telepatia2 final : TestConJuego<TestIds::TEST_TELEPATIA2, Telepatia2Manager> {
  static constexpr const char* INSTRUCCIONES_1 = "INSTRUCCIONES_1";
  static constexpr const char* INSTRUCCIONES_2 = "INSTRUCCIONES_2";
  static constexpr const char* INSTRUCCIONES_3 = "INSTRUCCIONES_3";
  static constexpr const char* INSTRUCCIONES_4 = "INSTRUCCIONES_4";
  static constexpr const char* INSTRUCCIONES_5 = "INSTRUCCIONES_5";
  static constexpr const char* INSTRUCCIONES_6 = "INSTRUCCIONES_6";
  static constexpr const char* INSTRUCCIONES_7 = "INSTRUCCIONES_7";
  static constexpr const char* INSTRUCCIONES_8 = "INSTRUCCIONES_8";

  explicit Telepatia2(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/Telepatia2Prefab") {}
  void Llenar() override;
};
