// The list of test classes: the one place that knows them all.

#include <memory>
#include <vector>

#include "custom/Personalizados.h"
#include "engine/Datos_Globales.h"
#include "games/capitals/Capitales.h"
#include "games/puzzles/Canibales.h"
#include "games/puzzles/Genios.h"
#include "games/puzzles/Logica.h"
#include "games/puzzles/Rio.h"
#include "games/riddles/Adivinanzas.h"
#include "games/timed/CalculoMental.h"
#include "games/timed/Coordinacion.h"
#include "games/timed/Estimacion.h"
#include "games/timed/MayorMenor.h"
#include "games/timed/Memoria.h"
#include "games/timed/MultiTarea1.h"
#include "games/timed/MultiTarea2.h"
#include "games/timed/MultiTarea3.h"
#include "games/timed/PiedraPapel.h"
#include "games/timed/Reaccion.h"
#include "games/timed/Vision.h"
#include "quizzes/knowledge/knowledge.h"
#include "quizzes/personality/personality.h"
#include "quizzes/pictures/caminos.h"
#include "quizzes/pictures/lecturas.h"
#include "shell/EnlacesDeApps.h"
#include "text/Glosario.h"
#include "varied/Cine.h"
#include "varied/Cocodrilo.h"
#include "varied/Colores8.h"
#include "varied/Concentracion.h"
#include "varied/EdadBiologica.h"
#include "varied/Figuras.h"
#include "varied/Frutas.h"
#include "varied/Prioridades.h"
#include "varied/Telepatia.h"
#include "varied/Telepatia2.h"
#include "varied/fortune/Guru.h"
#include "varied/fortune/Horoscopo.h"
#include "varied/fortune/Numerologia.h"

namespace {

using Entrada = std::unique_ptr<BD_DATA> (*)(int idioma);

// Each instantiation is a plain function with the signature of Entrada, which lets classes that
// differ in everything else sit in one vector. Listing a class builds nothing; a test is made only
// when its pointer is called with a language.
template <class Test>
std::unique_ptr<BD_DATA> entrada(int idioma) {
  // The test leaves as a pointer to its base, so whoever calls the entry owns it from here on.
  return crearTest<Test>(idioma);
}

/// One line for each class. The export tool writes the tests in this order.
std::vector<Entrada> catalogo() {
  // clang-format off
  return {
      entrada<Capitales>,
      entrada<Transito>,
      entrada<Reaccion>,
      entrada<Concentracion>,
      entrada<Genios>,
      entrada<Personalizados>,
      entrada<Logica>,
      entrada<Cocodrilo>,
      entrada<Numerologia>,
      entrada<Telepatia2>,
      entrada<Colores8>,
      entrada<Telepatia>,
      entrada<Profesiones>,
      entrada<Canibales>,
      entrada<Rio>,
      entrada<Figuras>,
      entrada<Guru>,
      entrada<Horoscopo>,
      entrada<Adivinanzas>,
      entrada<Arbol>,
      entrada<Cine>,
      entrada<Ortografia>,
      entrada<Frutas>,
      entrada<Prioridades>,
      entrada<Estimacion>,
      entrada<PiedraPapel>,
      entrada<Vision>,
      entrada<MultiTarea3>,
      entrada<MultiTarea2>,
      entrada<MultiTarea1>,
      entrada<MayorMenor>,
      entrada<Memoria>,
      entrada<Coordinacion>,
      entrada<Cortexia>,
      entrada<Fortunel>,
      entrada<EdadBiologica>,
      entrada<Caracter>,
      entrada<Celos>,
      entrada<Huevo>,
      entrada<Burrometro>,
      entrada<Burrometro2>,
      entrada<Burrometro3>,
      entrada<Burrometro4>,
      entrada<Burrometro5>,
      entrada<Burrometro6>,
      entrada<Burrometro7>,
      entrada<Caminos>,
      entrada<Caminos2>,
      entrada<Caminos3>,
      entrada<Caminos4>,
      entrada<Manos>,
      entrada<Cartoon>,
      entrada<CalculoMental>,
      entrada<Animales>,
      entrada<Ecologico>,
      entrada<Fiesta>,
      entrada<Friendzone>,
      entrada<AB>,
      entrada<Animal>,
      entrada<Feometro>,
      entrada<Ganas>,
      entrada<Internet>,
      entrada<Meme>,
      entrada<Padres>,
      entrada<Pers>,
      entrada<RazonamientoVerbal>,
      entrada<Timidez>,
      entrada<Zombie>,
  };
  // clang-format on
}

}  // namespace

// Fills the registry with one test per class and language. Datos_Globales::Init calls this before
// loadData, when the stored language has not been read yet, so it goes through each available
// language and does not choose one. It also has to run before ApiChallenges::Init, which looks its
// tests up.
void Datos_Globales::initTestBDDATA() {
  // Start from an empty registry, so that a second call rebuilds the tests and does not add to
  // those of the first.
  vaciarRegistro();
  // The language is the outer loop, so the tests of one language are registered together, in
  // catalogue order: classes A, B, C and languages 0, 1 would give A0, B0, C0, A1, B1, C1. The
  // vector that catalogo() returns lives until the inner loop ends, and each new test is handed
  // straight to registrar.
  for (const int idioma : Glosario::idiomas_disponible)
    for (const Entrada crear : catalogo()) registrar(crear(idioma));
}
