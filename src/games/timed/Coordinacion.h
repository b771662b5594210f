#pragma once

#include <vector>

#include "games/frame/JuegoContrarreloj.h"
#include "games/frame/TestConJuego.h"

/// Is the tile at the front of the queue a number (swipe right) or a letter (swipe left)?
class CoordinacionManager final : public JuegoContrarreloj {
 public:
  explicit CoordinacionManager(const ui::Node& layout);

 private:
  static constexpr int ES_NUMERO = 0;
  static constexpr int ES_LETRA = 1;

  static std::string SacarObjeto();
  [[nodiscard]] int SacarRespuesta() const;
  void RefrescarArreglo() override;
  void TweenMovimientoTecla() override;
  void MostrarResultados() override;
  void OnSwipeRight() override { Elegir(ES_NUMERO); }
  void OnSwipeLeft() override { Elegir(ES_LETRA); }

  /// The queue, front first.
  const std::vector<ui::Text> txts_contenedores = layout.all<ui::Text>("txts_contenedores");
};

struct Coordinacion final : TestConJuego<TestIds::TEST_COORDINACION, CoordinacionManager> {
  static const Glosario::Fila INSTRUCTIONS_TEST, LETRAS_DISPONIBLES;

  explicit Coordinacion(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/CoordinacionPrefab") {}
  void Llenar() override;
};
