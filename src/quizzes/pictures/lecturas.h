#pragma once

#include "engine/BD_DATA.h"
#include "quizzes/pictures/formato.h"

// Tests whose result is read from the answers themselves, not from a score.

struct Huevo final : TestIntegrado<TestIds::TEST_HUEVO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  static constexpr Traducciones TREE = traducir("Tree", "Árbol");
  static constexpr Traducciones WATER = traducir("Water", "Agua");
  static constexpr Traducciones GRASS = traducir("Grass", "Hierba");
  static constexpr Traducciones POCKET = traducir("Pocket", "Bolsillo");
  static constexpr Traducciones BIRD = traducir("Bird", "Ave");
  static constexpr Traducciones CROCODILE = traducir("Crocodile", "Cocodrilo");
  static constexpr Traducciones DINOSAUR = traducir("Dinosaur", "Dinosaurio");
  static constexpr Traducciones NATURE = traducir("Nature", "Naturaleza");
  static constexpr Traducciones MASCOT = traducir("Pet", "Mascota");
  static constexpr Traducciones VETERINARIAN = traducir("Vet", "Veterinario");
};

struct Manos final : TestIntegrado<TestIds::TEST_EXTREMIDADES> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

/// The player draws a tree, and then answers questions about the drawing.
struct Arbol final : TestIntegrado<TestIds::TEST_ARBOL> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

/// Runs on the text panel. A question's `extra` leads into the reading, and `extra2` has one per option.
struct Animal final : TestIntegrado<TestIds::TEST_ANIMAL> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

/// Runs on the text panel. A question's `extra` has a letter per option; four letters spell a result's code.
struct Profesiones final : TestIntegrado<TestIds::TEST_PROFESIONES> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};
