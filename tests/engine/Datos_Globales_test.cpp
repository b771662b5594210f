/*
 * Checks the program-wide state: the registry of tests, the current test and screen, the lists of
 * tests and the saved settings. That state is static, so each test uses the FreshProcess fixture
 * to start from a clean one. Settings travel through saveData and loadData, and a relaunch in
 * between shows that they really come from the store.
 */
#include "engine/Datos_Globales.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Sonidos.h"
#include "platform/screens.h"
#include "platform/store.h"
#include "support/FreshProcess.h"
#include "text/Glosario.h"

namespace {

using DG = Datos_Globales;
using Datos_GlobalesTest = FreshProcess;
using Enteros = std::vector<int>;
using testing::ElementsAre;

TEST_F(Datos_GlobalesTest, TheRegistryKeepsDeclaredLanguagesInOrder) {
  BD_DATA* primero = &addTest(9);
  BD_DATA* segundo = &addTest(24);
  // A test made for a language it does not declare is passed over silently, whereas a second test
  // with the id 24 is an error. The list must still hold just the first two.
  DG::registrar(crearTest<BD_DATA>(Glosario::PT));
  EXPECT_THROW(addTest(24), std::logic_error);
  EXPECT_THAT(DG::tests_en_orden, ElementsAre(primero, segundo));
  // The key joins the id and the language, so the same test can have a title in each.
  EXPECT_EQ(DG::map_titulos_test.at("24/1"), "Test 24");
}

TEST_F(Datos_GlobalesTest, OnlyATestOfTheCurrentLanguageBecomesCurrent) {
  const BD_DATA* test = &addTest(25);
  // Language, id to set, and id expected afterwards. An id that is not registered, or not for the
  // current language, reads back as -1 and leaves no current test. The third case shows that a
  // valid id works again after a refused one.
  for (const auto& [idioma, id, leido] : {std::tuple{1, 25, 25}, {1, 65, -1}, {1, 25, 25}, {0, 25, -1}}) {
    Glosario::language = idioma;
    DG::ACTUAL_TEST = id;
    EXPECT_EQ(DG::ACTUAL_TEST, leido);
    EXPECT_EQ(DG::ACTUAL_BD_DATA, leido == -1 ? nullptr : test);
  }
}

TEST_F(Datos_GlobalesTest, TheCurrentScreenIsReloadedOnlyWhenForced) {
  DG::changeScene(DG::pantallaDe(DG::TEST_ADIVINANZAS));
  EXPECT_EQ(platform::takeRequestedScreen(), 9);
  // Screen 9 is current by now, so the request is dropped. It must have been taken above, or the
  // old request would still be waiting.
  DG::changeScene(9);
  EXPECT_EQ(platform::takeRequestedScreen(), std::nullopt);
  DG::changeScene(9, true);
  EXPECT_EQ(platform::takeRequestedScreen(), 9);
}

TEST_F(Datos_GlobalesTest, TheFullListHoldsEveryListedTestOnce) {
  std::set todos(DG::list_all_test.begin(), DG::list_all_test.end());
  EXPECT_EQ(todos.size(), DG::list_all_test.size());
  // The test of the day may stand in a category without being in the full list. It is added after
  // the sizes are compared, so as not to upset that check.
  todos.insert(DG::TEST_DELDIA);
  for (const Enteros& lista : {DG::list_mental_test, DG::list_variados_test, DG::list_personalizado_test})
    EXPECT_THAT(lista, testing::IsSubsetOf(todos));
}

TEST_F(Datos_GlobalesTest, SettingsOutliveTheRun) {
  DG::loadData();
  EXPECT_FALSE(DG::aceptacion_politicas_privacidad || DG::aceptacion_edad);
  DG::aceptacion_politicas_privacidad = DG::aceptacion_edad = DG::es_menor_a_13_anos = true;
  Glosario::language = Glosario::PT;
  Sonidos::mute = Sonidos::MUTE_MUSIC_SFX;
  DG::cont_dias_app = 4;
  DG::lastDate = "ayer";
  DG::nivel_usuario = 5;
  DG::best_score = 6;
  DG::list_favoritos_test = {12};
  // Entries of -1 may repeat, while the others must be different.
  DG::index_escogidos_contienentes = {4, -1, 0, -1, 2};
  DG::saveData();
  const platform::Store::Values guardado = platform::store().values();

  relaunch();
  DG::loadData();
  // Saving right after loading exposes a setting that is written but not read back: it would be
  // stored with its default and differ from the copy taken before.
  DG::saveData();
  EXPECT_EQ(platform::store().values(), guardado);
  EXPECT_TRUE(DG::aceptacion_politicas_privacidad && DG::aceptacion_edad && DG::es_menor_a_13_anos);
  EXPECT_TRUE(DG::esFavorito(12));
  EXPECT_FALSE(DG::esFavorito(57));
}

TEST_F(Datos_GlobalesTest, UnusableSettingsFallBack) {
  struct Caso {
    std::string clave;
    platform::Store::Value guardado, leido;
  };
  // The key, the stored value, and the value expected after loading and saving. Values out of
  // range or of the wrong type give the default. An empty favourites list does too, while repeats
  // are dropped and the first one kept, so 12, 65, 12, 1 becomes 12, 65, 1. The last list is reset
  // whole for a wrong length, an entry of 5 or a repeated 3.
  const std::vector<Caso> casos = {
      {"language", 3, 1},
      {"language", -1, 1},
      {"language", std::string("es"), 1},
      {"mute", 3, 0},
      {"mute", -1, 0},
      {"cont_dias_app", -7, 0},
      {"list_favoritos_test2", Enteros{}, Enteros{57, 25, 39}},
      {"list_favoritos_test2", Enteros{12, 65, 12, 1}, Enteros{12, 65, 1}},
      {"index_escogidos_contienentes", Enteros{0, 1}, Enteros(5, -1)},
      {"index_escogidos_contienentes", Enteros{0, 1, 2, 3, 5}, Enteros(5, -1)},
      {"index_escogidos_contienentes", Enteros{0, 1, 2, 3, 3}, Enteros(5, -1)},
  };
  for (const auto& [clave, guardado, leido] : casos) {
    platform::store().set(clave, guardado);
    DG::loadData();
    // Saving writes back what loadData settled on, so the store shows the repaired value.
    DG::saveData();
    EXPECT_EQ(platform::store().values().at(clave), leido) << clave;
  }
}

}  // namespace
