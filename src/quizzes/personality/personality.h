/*
 * Gives each personality questionnaire its own final type, bound to one test id through the
 * template argument of TestIntegrado. The types inherit their constructors and override Llenar, so
 * code that holds the base can fill whichever test it has through that one virtual call. A new
 * questionnaire needs an id of its own, a struct of the same shape and a Llenar definition in a
 * source file.
 */
#pragma once

#include <array>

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

  // Being constexpr, this is implicitly inline and needs no definition in a source file, unlike
  // the INSTRUCTIONS_TEST arrays below.
  static constexpr const char* ANSWERS = "ANSWERS";
};

struct Fiesta final : TestIntegrado<TestIds::TEST_FIESTA> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Ganas final : TestIntegrado<TestIds::TEST_GANAS> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Internet final : TestIntegrado<TestIds::TEST_INTERNET> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Padres final : TestIntegrado<TestIds::TEST_PADRES> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Pers final : TestIntegrado<TestIds::TEST_PERS> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

// Profile questionnaires: the score has a component for each result, and the largest wins.

/// By language index, with spare slots for languages to come.
using InstruccionesPorIdioma = std::array<const char*, 6>;

struct Caracter final : TestIntegrado<TestIds::TEST_CARACTER> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  // Only declared here, so exactly one source file must define it. Slots that the definition
  // leaves without an initializer become null pointers, so a language index must not reach a slot
  // before its text is added.
  static const InstruccionesPorIdioma INSTRUCTIONS_TEST;
};

struct Cartoon final : TestIntegrado<TestIds::TEST_CARTOON> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;

  static const InstruccionesPorIdioma INSTRUCTIONS_TEST;
};

struct Friendzone final : TestIntegrado<TestIds::TEST_FRIENDZONE> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Meme final : TestIntegrado<TestIds::TEST_MEME> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Timidez final : TestIntegrado<TestIds::TEST_TIMIDEZ> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};

struct Zombie final : TestIntegrado<TestIds::TEST_ZOMBIE> {
  using TestIntegrado::TestIntegrado;
  void Llenar() override;
};
