#pragma once

#include <gtest/gtest.h>

#include "app/arranque.h"
#include "engine/Datos_Globales.h"
#include "support/TestDevice.h"

/// A fixture for what the app keeps in static members: each test starts as a new process on a new device.
struct FreshProcess : testing::Test {
  FreshProcess() { reiniciarProceso(); }
  ~FreshProcess() override { reiniciarProceso(); }

  /// The next run of the app, before its start-up.
  void relaunch() {
    reiniciarProceso();
    device.restart();
  }

  /// Registers a Spanish test without content.
  static BD_DATA& addTest(int id) {
    auto test = crearTest<BD_DATA>(1);
    test->MY_INDEX_TEST = id;
    test->testTitle = "Test " + std::to_string(id);
    Datos_Globales::registrar(std::move(test));
    return *Datos_Globales::tests_en_orden.back();
  }

  TestDevice device;
};
