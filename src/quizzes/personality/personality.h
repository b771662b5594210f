#pragma once

#include "engine/BD_DATA.h"

// Scale questionnaires: the points are added up, and the range that holds the total names the result.

struct AB final : TestIntegrado<TestIds::TEST_AB> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Animales final : TestIntegrado<TestIds::TEST_ANIMALES> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Celos final : TestIntegrado<TestIds::TEST_CELOS> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Ecologico final : TestIntegrado<TestIds::TEST_ECOLOGICO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Feometro final : TestIntegrado<TestIds::TEST_FEOMETRO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  static constexpr const char* ANSWERS = "ANSWERS";
};
