#pragma once

#include <string>
#include <vector>

#include "games/frame/JuegoContrarreloj.h"
#include "games/frame/TestConJuego.h"

/// Deals words, as often one that has been answered before as a new one.
class MazoDePalabras {
 public:
  explicit MazoDePalabras(std::vector<std::string> palabras)
      : lista_palabras_disponibles(std::move(palabras)) {}

  /// Puts the word in hand among the seen and deals another. False if a new one is due and none is left.
  [[nodiscard]] bool Sacar();
  [[nodiscard]] const std::string& palabra() const { return actualWord; }
  [[nodiscard]] bool repetida() const;
  /// Every word dealt, once, on a line of its own.
  [[nodiscard]] std::string usadas() const;

 private:
  std::vector<std::string> lista_palabras_disponibles;
  std::vector<std::string> lista_palabras_repetidas;
  std::string actualWord;
};

/// Is the word new (swipe right) or has it been shown before (swipe left)?
class MemoriaManager final : public JuegoContrarreloj {
 public:
  explicit MemoriaManager(const ui::Node& layout);

 private:
  static constexpr int ES_NUEVA = 0;
  static constexpr int ES_REPETIDA = 1;

  [[nodiscard]] int SacarRespuesta() const { return mazo.repetida() ? ES_REPETIDA : ES_NUEVA; }
  void RefrescarArreglo() override;
  void TweenMovimientoTecla() override;
  void MostrarResultados() override;
  void OnSwipeRight() override { Elegir(ES_NUEVA); }
  void OnSwipeLeft() override { Elegir(ES_REPETIDA); }

  MazoDePalabras mazo;
  const ui::Text txt_word = layout.get<ui::Text>("txt_word");
};

struct Memoria final : TestConJuego<TestIds::TEST_MEMORIA, MemoriaManager> {
  static constexpr const char* PALABRAS_VISTAS = "PALABRAS_VISTAS";
  static constexpr const char* ARRAY_PALABRAS = "ARRAY_PALABRAS";

  explicit Memoria(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/MemoriaPrefab") {}
  void Llenar() override;
};
