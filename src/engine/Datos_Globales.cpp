/*
 * Keeps the registry of tests, the current test and the current screen as static state for the
 * whole program. Tests enter through registrar, which owns them under a key made of id and
 * language; buscar finds them again in the current language, and assigning to ACTUAL_TEST makes
 * one of them current. changeScene remembers the screen that it loads so that a repeated request
 * can be ignored. Reset puts these values back and empties the registry. The category lists hold
 * bare ids, so an id there may have no test in the current language.
 */
#include "engine/Datos_Globales.h"

#include <stdexcept>

#include "platform/lists.h"
#include "platform/screens.h"
#include "text/Glosario.h"

// A test may stand in more than one category: TEST_TELEPATIA, TEST_TRANSITO and TEST_ADIVINANZAS
// are also in list_variados_test. TEST_DELDIA is in this list alone and not in list_all_test.
const std::vector<int> Datos_Globales::list_mental_test = {TEST_CALCULO123,   TEST_MEMORIA,
                                                           TEST_LOGICA_RIO,   TEST_COORDINACION,
                                                           TEST_MULTITAREA,   TEST_VISION,
                                                           TEST_MULTITAREA2,  TEST_ORTOGRAFIA,
                                                           TEST_TELEPATIA,    TEST_ESTIMACION,
                                                           TEST_PIEDRA_PAPEL, TEST_CANIBALES,
                                                           TEST_TRANSITO,     TEST_RAZONAMIENTO_VERBAL,
                                                           TEST_MULTITAREA3,  TEST_FORTUNEL,
                                                           TEST_LOGICA,       TEST_MAYORMENOR,
                                                           TEST_CORTEXIA,     TEST_GENIOS,
                                                           TEST_REACCION,     TEST_CONCENTRACION,
                                                           TEST_CAPITALES,    TEST_ADIVINANZAS,
                                                           TEST_DELDIA};

const std::vector<int> Datos_Globales::list_variados_test = {
    TEST_BURROMETRO,  TEST_TELEPATIA,   TEST_ZOMBIE,      TEST_BURROMETRO2,    TEST_FEOMETRO,
    TEST_BURROMETRO3, TEST_INTERNET,    TEST_BURROMETRO4, TEST_EDAD_BIOLOGICA, TEST_BURROMETRO5,
    TEST_NUMEROLOGIA, TEST_BURROMETRO6, TEST_ECOLOGICO,   TEST_BURROMETRO7,    TEST_TRANSITO,
    TEST_GURU,        TEST_TELEPATIA2,  TEST_HOROSCOPO,   TEST_ADIVINANZAS};

// TEST_ZOMBIE, TEST_EDAD_BIOLOGICA, TEST_ECOLOGICO and TEST_NUMEROLOGIA are shared with
// list_variados_test, so joining the categories would show them twice.
const std::vector<int> Datos_Globales::list_personalizado_test = {
    TEST_FRIENDZONE, TEST_CAMINOS4,       TEST_COCODRILO, TEST_PROFESIONES, TEST_ARBOL,  TEST_PRIORIDADES,
    TEST_CARTOON,    TEST_CARACTER,       TEST_CAMINOS2,  TEST_FIGURAS,     TEST_PERS,   TEST_CINE,
    TEST_ZOMBIE,     TEST_FRUTAS,         TEST_CAMINOS3,  TEST_ANIMAL,      TEST_MEME,   TEST_CAMINOS,
    TEST_HUEVO,      TEST_ANIMALES,       TEST_GANAS,     TEST_AB,          TEST_PADRES, TEST_EXTREMIDADES,
    TEST_TIMIDEZ,    TEST_EDAD_BIOLOGICA, TEST_FIESTA,    TEST_ECOLOGICO,   TEST_CELOS,  TEST_NUMEROLOGIA,
    TEST_8COLORES,   TEST_PERSONALIZADO};

// Holds the ids of the three categories once each, apart from TEST_DELDIA, in an order of its own.
// It is written out by hand, so a test added to a category must be added here as well.
const std::vector<int> Datos_Globales::list_all_test = {TEST_MEME,
                                                        TEST_VISION,
                                                        TEST_CAMINOS3,
                                                        TEST_TELEPATIA,
                                                        TEST_BURROMETRO,
                                                        TEST_CINE,
                                                        TEST_COORDINACION,
                                                        TEST_PRIORIDADES,
                                                        TEST_BURROMETRO2,
                                                        TEST_CAMINOS2,
                                                        TEST_FRIENDZONE,
                                                        TEST_CALCULO123,
                                                        TEST_PROFESIONES,
                                                        TEST_LOGICA_RIO,
                                                        TEST_ARBOL,
                                                        TEST_ORTOGRAFIA,
                                                        TEST_EDAD_BIOLOGICA,
                                                        TEST_COCODRILO,
                                                        TEST_ZOMBIE,
                                                        TEST_CAMINOS,
                                                        TEST_BURROMETRO3,
                                                        TEST_FIGURAS,
                                                        TEST_PIEDRA_PAPEL,
                                                        TEST_CANIBALES,
                                                        TEST_MEMORIA,
                                                        TEST_FEOMETRO,
                                                        TEST_FRUTAS,
                                                        TEST_CAMINOS4,
                                                        TEST_BURROMETRO4,
                                                        TEST_CARTOON,
                                                        TEST_REACCION,
                                                        TEST_RAZONAMIENTO_VERBAL,
                                                        TEST_FIESTA,
                                                        TEST_8COLORES,
                                                        TEST_MULTITAREA,
                                                        TEST_ANIMALES,
                                                        TEST_EXTREMIDADES,
                                                        TEST_BURROMETRO5,
                                                        TEST_MULTITAREA2,
                                                        TEST_INTERNET,
                                                        TEST_CONCENTRACION,
                                                        TEST_ANIMAL,
                                                        TEST_TIMIDEZ,
                                                        TEST_HUEVO,
                                                        TEST_BURROMETRO6,
                                                        TEST_PERS,
                                                        TEST_CAPITALES,
                                                        TEST_TRANSITO,
                                                        TEST_AB,
                                                        TEST_TELEPATIA2,
                                                        TEST_GANAS,
                                                        TEST_MULTITAREA3,
                                                        TEST_ECOLOGICO,
                                                        TEST_GENIOS,
                                                        TEST_NUMEROLOGIA,
                                                        TEST_LOGICA,
                                                        TEST_PADRES,
                                                        TEST_BURROMETRO7,
                                                        TEST_ESTIMACION,
                                                        TEST_FORTUNEL,
                                                        TEST_CORTEXIA,
                                                        TEST_CELOS,
                                                        TEST_CARACTER,
                                                        TEST_MAYORMENOR,
                                                        TEST_GURU,
                                                        TEST_PERSONALIZADO,
                                                        TEST_HOROSCOPO,
                                                        TEST_ADIVINANZAS};

// Leaves Glosario::language and Sonidos::mute as they are, since they belong to other classes.
// Tests have to be registered again afterwards, because the registry ends up empty.
void Datos_Globales::Reset() {
  juego_inicializado = hay_conexion_a_internet = false;
  // No screen has the number -1, so the next changeScene loads its screen whichever it is.
  ACTUAL_SCENE = -1;
  vaciarRegistro();
  list_favoritos_test.clear();
  levelmap_actual = 0;
  modo_vision_levelmap = MODO_VISION_NORMAL;
  paso_por_retos = false;
  TYPE_GAME = TYPE_GAME_SINGLE;
  HOST_ACTUAL = 0;
  aceptacion_politicas_privacidad = aceptacion_edad = es_menor_a_13_anos = false;
  cont_dias_app = nivel_usuario = best_score = monedas_totales = 0;
  lastDate.clear();
  index_escogidos_contienentes.clear();
}

void Datos_Globales::changeScene(int indexScene, bool resetAnyway) {
  // With screen 4 current, asking for 4 returns here; asking for 4 with resetAnyway loads it
  // afresh.
  if (indexScene == ACTUAL_SCENE && !resetAnyway) return;
  // Set before the load, so that code run by loadScreen already sees the new number.
  ACTUAL_SCENE = indexScene;
  platform::loadScreen(indexScene);
}

// Only tests with a screen of their own need a case; an id that is not listed, even an unknown
// one, goes to the common game screen.
int Datos_Globales::pantallaDe(int test) {
  switch (test) {
    case TEST_ADIVINANZAS: return SCENE_ADIVINANZAS;
    case TEST_PERSONALIZADO: return SCENE_PERSONALIZADOS;
    default: return SCENE_GAMEPLAY;
  }
}

// The slash keeps the two numbers apart: without it, test 2 in language 41 and test 24 in language
// 1 would both give "241".
std::string Datos_Globales::claveDe(int test, int idioma) {
  return std::to_string(test) + "/" + std::to_string(idioma);
}

// Takes ownership in every case. A test whose language is not among its idiomas_disponibles is
// destroyed on return, and the caller gets no sign of it, so pointers to it must not be kept.
void Datos_Globales::registrar(std::unique_ptr<BD_DATA> test) {
  if (!contains(test->idiomas_disponibles, test->index_lenguaje)) return;
  const std::string clave = claveDe(test->MY_INDEX_TEST, test->index_lenguaje);
  // Checked before anything is stored, so a clash leaves the registry as it was. Without the
  // check, the assignment below would destroy the first test while tests_en_orden still pointed to
  // it.
  if (map_tests_totales.contains(clave)) throw std::logic_error("Two tests share the key " + clave);
  map_titulos_test[clave] = test->testTitle;
  // The plain pointer has to be taken before the move empties the unique_ptr. It stays valid
  // because only ownership moves, not the test itself.
  tests_en_orden.push_back(test.get());
  map_tests_totales[clave] = std::move(test);
}

// The plain pointers go first and the owning map last, so at no step does a shared pointer refer
// to a destroyed test. Pointers that callers got from buscar are dead after this.
void Datos_Globales::vaciarRegistro() {
  _actualtest = -1;
  ACTUAL_BD_DATA = nullptr;
  tests_en_orden.clear();
  map_titulos_test.clear();
  map_tests_totales.clear();
}

// The same id can give a different object after a change of language, as the key is built from
// Glosario::language at each call.
BD_DATA* Datos_Globales::buscar(int test) {
  // Uses find because operator[] would insert an empty entry for a missing key, and registrar
  // would then take that key for a duplicate.
  const auto entrada = map_tests_totales.find(claveDe(test, Glosario::language));
  return entrada == map_tests_totales.end() ? nullptr : entrada->second.get();
}

// TestActual has no data of its own: it reads and writes the shared statics, so id and pointer
// change together. If id 24 has no test in the current language, the id reads -1 and the pointer
// is null. The lookup is made only on assignment; a change of language alone does not move the
// pointer.
Datos_Globales::TestActual& Datos_Globales::TestActual::operator=(int test) {
  ACTUAL_BD_DATA = buscar(test);
  _actualtest = ACTUAL_BD_DATA ? test : -1;
  return *this;
}

// Favourites are bare ids, so a favourite made in one language counts in the others too.
bool Datos_Globales::esFavorito(int test) { return contains(list_favoritos_test, test); }
