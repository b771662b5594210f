#pragma once

#include "engine/BD_DATA.h"

// Catalogue entries that are not tests: each leads to the store page of another of the maker's apps.

struct Fortunel final : TestIntegrado<TestIds::TEST_FORTUNEL> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Cortexia final : TestIntegrado<TestIds::TEST_CORTEXIA> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};
