#pragma once

#include "engine/BD_DATA.h"

/// The catalogue's entry to the screen of the user's own tests.
struct Personalizados final : TestIntegrado<TestIds::TEST_PERSONALIZADO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};
