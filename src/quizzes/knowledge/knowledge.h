/*
 * Declares the knowledge quizzes, each a final type tied to its own TestIds value through
 * TestIntegrado, whose constructors it inherits. A quiz differs from the others only in its
 * Llenar, which overrides the base to fill in the inherited fields such as texts, questions and
 * results.
 */
#pragma once

#include "engine/BD_DATA.h"

struct Burrometro final : TestIntegrado<TestIds::TEST_BURROMETRO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro2 final : TestIntegrado<TestIds::TEST_BURROMETRO2> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro3 final : TestIntegrado<TestIds::TEST_BURROMETRO3> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro4 final : TestIntegrado<TestIds::TEST_BURROMETRO4> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro5 final : TestIntegrado<TestIds::TEST_BURROMETRO5> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro6 final : TestIntegrado<TestIds::TEST_BURROMETRO6> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Burrometro7 final : TestIntegrado<TestIds::TEST_BURROMETRO7> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct RazonamientoVerbal final : TestIntegrado<TestIds::TEST_RAZONAMIENTO_VERBAL> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Ortografia final : TestIntegrado<TestIds::TEST_ORTOGRAFIA> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

// The key is a static inline member, so it is defined right here, needs no definition in a source
// file, and is one object for all the files that include this header.
struct Transito final : TestIntegrado<TestIds::TEST_TRANSITO> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  /// The key in `dic_frases_extras` of the one question that is asked of every sign.
  static inline const std::string PREGUNTA_SENAL = "PREGUNTA_SENAL";
};
