// Plays every test of the catalogue to its end.
#include <cmath>
#include <ostream>
#include <utility>

#include "engine/Datos_Globales.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/schedule.h"
#include "playthrough/players.h"
#include "support/pages.h"

namespace {

// One test to play. The name labels it in the test report, and the id has to equal the
// MY_INDEX_TEST of a registered test.
struct Row {
  const char* name;
  int id;
  /// For a test with a screen of its own, the player starts as that screen opens and ends where it likes.
  void (*play)(Driver&);
};

// GoogleTest finds this by argument type, and PrintToStringParamName turns its output into the
// test's name. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// ElementsAre demands exactly one opened link, so opening the store twice fails as surely as not
// opening it.
void followLink(Driver& driver) {
  expectSoundPage(driver, "leave");
  driver.tap("Si");
  EXPECT_THAT(driver.device.links, testing::ElementsAre(testing::StartsWith("market://details?id=")));
}

using enum BD_DATA::TIPO_TEST;

// clang-format off
const Row kRows[] = {
    {"Cortexia", 41, followLink},
    {"Fortunel", 19, followLink},
    {"AB", 24, answerQuestions},
    {"Animal", 0, answerQuestions},
    {"Animales", 1, answerQuestions},
    {"Burrometro", 2, answerQuestions},
    {"Burrometro2", 9, answerQuestions},
    {"Burrometro3", 21, answerQuestions},
    {"Burrometro4", 33, answerQuestions},
    {"Burrometro5", 38, answerQuestions},
    {"Burrometro6", 48, answerQuestions},
    {"Burrometro7", 66, answerQuestions},
    {"Caracter", 69, answerQuestions},
    {"Cartoon", 4, answerQuestions},
    {"Celos", 68, answerQuestions},
    {"Ecologico", 61, answerQuestions},
    {"Feometro", 13, answerQuestions},
    {"Fiesta", 5, answerQuestions},
    {"Friendzone", 44, answerQuestions},
    {"Ganas", 7, answerQuestions},
    {"Internet", 8, answerQuestions},
    {"Meme", 43, answerQuestions},
    {"Ortografia", 11, answerQuestions},
    {"Padres", 37, answerQuestions},
    {"Pers", 10, answerQuestions},
    {"Personalizados", 25, playPersonalizados},
    {"Profesiones", 42, answerQuestions},
    {"RazonamientoVerbal", 59, answerQuestions},
    {"Timidez", 51, answerQuestions},
    {"Transito", 35, answerQuestions},
    {"Zombie", 36, answerQuestions},
    {"Cine", 50, playCine},
    {"Colores8", 23, playColores8},
    {"EdadBiologica", 31, playEdadBiologica},
    {"Frutas", 6, playFrutas},
    {"Guru", 12, playGuru},
    {"Horoscopo", 39, playHoroscopo},
    {"Numerologia", 63, playNumerologia},
    {"Telepatia", 15, playTelepatia},
    {"Telepatia2", 49, playTelepatia},
    {"Caminos", 16, answerQuestions},
    {"Caminos2", 27, answerQuestions},
    {"Caminos3", 46, answerQuestions},
    {"Caminos4", 54, answerQuestions},
    {"Huevo", 30, answerQuestions},
    {"Manos", 56, answerQuestions},
    {"Arbol", 71, drawAndAnswer},
    {"Logica", 58, playLogica},
    {"Capitales", 28, playCapitales},
    {"Adivinanzas", 57, playAdivinanzas},
    {"Coordinacion", 40, playCoordinacion},
    {"Estimacion", 64, playEstimacion},
    {"Reaccion", 29, playReaccion},
    {"Memoria", 45, playMemoria},
    {"PiedraPapel", 20, playPiedraPapel},
    {"MayorMenor", 70, playMayorMenor},
    {"Rio", 32, playRio},
    {"Canibales", 34, playCanibales},
    {"Genios", 60, playGenios},
    {"Cocodrilo", 22, playCocodrilo},
    {"Prioridades", 18, playPrioridades},
    {"CalculoMental", 17, playCalculoMental},
    {"Vision", 52, playVision},
    {"MultiTarea1", 53, playMultiTarea1},
    {"MultiTarea2", 55, playMultiTarea2},
    {"MultiTarea3", 62, playMultiTarea3},
    {"Concentracion", 47, playConcentracion},
    {"Figuras", 26, playFiguras},
};
// clang-format on

void tapInCatalogue(Driver& driver, int test) {
  // The id doubles as the index into the icon sheet, so a button is recognised by its picture and
  // not by a caption.
  const std::string icon = platform::loadSheet("graphics/ui/bt_levelmap").at(test).path;
  for (const Widget& button : driver.all("button"))
    if (button.picture == icon) return driver.tap(button);
  // Ending quietly here would let the caller go on to read ACTUAL_BD_DATA although this test was
  // never opened.
  throw DriverError("the catalogue lacks the test");
}

// Checks the result page and leaves it. The ASSERT ends only this function, so the caller still
// checks its logs and warnings afterwards.
void readResult(Driver& driver) {
  driver.wait(1);
  ASSERT_TRUE(driver.shown("Resultados"));
  EXPECT_FALSE(driver.shown("Gameplay"));
  // Idle time is infinite only when nothing is scheduled. A finite value means that a timer of the
  // finished game could still fire over the result.
  EXPECT_TRUE(std::isinf(platform::scheduler::idleTime())) << "something still runs behind the result";
  expectSoundPage(driver, "result");
  if (driver.shown("bt_mostrar_resultados_extra")) {
    driver.tap("bt_mostrar_resultados_extra");
    EXPECT_NE(driver.text("txt_resultados_extra"), "");
    expectSoundPage(driver, "answers");
    driver.tap("bt_cerrar_resultados_extra");
  }
  driver.tap("bt_salir");
  // A long play has earned the house ad.
  EXPECT_THAT(driver.currentScreen(),
              testing::AnyOf(Datos_Globales::SCENE_LEVELMAP, Datos_Globales::SCENE_SPONSOR));
}

class PlayThrough : public testing::TestWithParam<Row> {};

// Goes from the catalogue through the instruction page, the row's player and the result page. A
// test that opens a screen of its own skips both pages and only has its player, log and warnings
// checked.
TEST_P(PlayThrough, Plays) {
  Driver driver;
  driver.screen(Datos_Globales::SCENE_LEVELMAP);
  tapInCatalogue(driver, GetParam().id);
  // Read after the tap, so that it refers to the test just chosen.
  const BD_DATA& test = *Datos_Globales::ACTUAL_BD_DATA;
  const bool hosted = driver.currentScreen() == Datos_Globales::SCENE_GAMEPLAY;
  if (hosted) {
    driver.wait(0.8);
    expectSoundPage(driver, "instructions");
    driver.tap("bt_continuar");
    // A landscape test gets a whole second more before its player takes over.
    driver.wait(test.onlyLandscapeMode ? 1.55 : 0.55);
  }
  // A game that waits for its continue button once it is decided, solved or lost is checked as it is left.
  const bool game = test.tipo_test == Mental || test.tipo_test == Otro;
  // The hook runs before the tap takes effect, while the finished game is still on screen. It lets
  // the players stay free of this check.
  if (hosted && game)
    driver.beforeTap = [&driver](const Widget& widget) {
      if (widget.name != "bt_continuar" && widget.name != "bt_continue") return;
      // Takes the hook out while the page is checked, so that a tap made by the check cannot enter
      // it again, and then puts it back for the next continue button.
      const auto check = std::exchange(driver.beforeTap, nullptr);
      expectSoundPage(driver, "left by " + widget.name);
      driver.beforeTap = check;
    };
  GetParam().play(driver);
  driver.beforeTap = nullptr;
  if (hosted && test.tipo_test != APPs) readResult(driver);
  EXPECT_THAT(driver.device.logs, testing::Not(testing::Contains(ManagerGameplay::YA_TERMINADO)));
  EXPECT_THAT(driver.takeWarnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PlayThrough, testing::ValuesIn(kRows), testing::PrintToStringParamName());

// Walks the registry and not kRows, so a newly registered test without a row fails here instead of
// going unplayed.
TEST(PlayThroughTable, HasARowForEveryRegisteredTest) {
  const TestDevice device;
  Datos_Globales::initTestBDDATA();
  for (const BD_DATA* test : Datos_Globales::tests_en_orden)
    EXPECT_THAT(kRows, testing::Contains(testing::Field(&Row::id, test->MY_INDEX_TEST))) << test->testTitle;
  // The registry is global and outlives this body, so it is reset for whatever test runs next in
  // the process.
  Datos_Globales::Reset();
}

}  // namespace
