/*
 * Drives the editor and the player of customisable tests through a simulated screen and compares
 * what is shown with what almacen has stored. The fixture opens the screen and passes its entry
 * page, so a test body starts at the slot menu, where list_editar leads into the editor and
 * list_jugar into the player. No test presses a save button: edits are read back with
 * almacen::cargar or after a restart. playPersonalizados lies outside the unnamed namespace so
 * that other files can call it, and it expects the entry page on screen.
 */
#include <gmock/gmock.h>

#include "custom/almacen.h"
#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "platform/schedule.h"
#include "playthrough/players.h"
#include "services/Publicidad.h"
#include "support/Keyboard.h"
#include "support/pages.h"
#include "text/Glosario.h"

using testing::ElementsAre;

namespace {

// Time given to a page change after a tap, so that the next lookup meets the new page and not the
// one sliding away. It counts towards a question's time.
constexpr double kSlide = 0.55;

void tapAndWait(Driver& driver, const std::string& name) {
  driver.tap(name);
  driver.wait(kSlide);
}

/// Gives the right answer to the default test's question on screen.
void answerWell(Driver& driver) {
  // One right answer for each question of the default test, in stored order. The question itself
  // is not looked up: the first option on screen found in this list is tapped, so shuffling does
  // no harm, but a wrong option must not share its text with a right one.
  const std::vector<std::string> right = {"leo",   "pasta",    "fresa", "comedia", "rock",
                                          "parís", "deportes", "perro", "alturas", "azul"};
  for (const Widget& option : driver.all("opciones"))
    if (contains(right, option.text)) return tapAndWait(driver, option.text);
  // Reached when the screen shows no option from the list, for instance because no question is
  // open. Throwing stops the test here, before later checks fail for a less clear reason.
  throw DriverError("no option is right");
}

class CustomTests : public testing::Test {
 protected:
  CustomTests() { openMenu(); }
  // Taking the warnings here makes a test fail when the screens warned along the way, even if its
  // own checks passed.
  void TearDown() override { EXPECT_THAT(driver.takeWarnings(), testing::IsEmpty()); }

  void openMenu() {
    driver.open(Datos_Globales::TEST_PERSONALIZADO);
    driver.tap("bt_continuar");
  }

  // The constructor has already opened the menu once, so the test is stored first and the menu is
  // then opened again to show it.
  void openMenuWith(const PERSONALIZADO_DATA& first) {
    almacen::guardar(0, first);
    openMenu();
  }

  // Widgets of a list share one name, so the index picks the row, counted from 0.
  void tap(const std::string& name, int index) { driver.tap(driver.all(name).at(index)); }
  void type(const std::string& name, int index, const std::string& text) {
    driver.type(driver.all(name).at(index), text);
  }

  void editQuestions() {
    driver.tap("list_editar");
    driver.tap("bt_mostrar_preguntas");
  }

  void startQuestions() {
    driver.tap("list_jugar");
    tapAndWait(driver, "bt_continuar");
  }

  Driver driver;
};

TEST_F(CustomTests, ARewrittenTestIsPlayedAsTypedInTheNextRun) {
  // The leading space, tags, quotes, backslash and emoji must come back exactly as typed, neither
  // trimmed nor read as markup.
  const std::string title = " <b>\"Yo\"</b> \\ 🎉";
  const std::string instructions = "Línea 1\n\n<size=90>10\u00A0km\u2028fin\n";
  tap("list_editar", 3);
  driver.type("input_titulo", title);
  driver.type("input_instrucciones", instructions);
  // The default has the time limit and shuffling switched on, so one tap on each toggle turns it
  // off.
  driver.tap("toggle_usa_tiempo");
  driver.tap("toggle_usa_aleatorio");
  driver.tap("bt_mostrar_resultados");
  type("list_resultados", 0, "<u>Ay</u>");
  driver.tap("bt_mostrar_preguntas");
  driver.type("txt_pregunta", "¿a<br>b?");
  // Question 1 starts as acuario, leo, piscis. The first becomes empty, the third is renamed, and
  // the right answer moves from leo to the third.
  type("txt_opcion", 0, "");
  type("txt_opcion", 2, "<#FF0000>rojo");
  tap("toggle_elegido", 2);

  // Closed with the editor still open.
  driver.restart();
  openMenu();
  EXPECT_EQ(driver.texts("txt_ranura").at(3), "4) " + title);
  tap("list_jugar", 3);
  EXPECT_EQ(driver.text("txt_title_test"), title);
  EXPECT_EQ(driver.text("txt_instrucciones"), instructions);
  tapAndWait(driver, "bt_continuar");
  // Longer than the 15 a default question allows, so a countdown that was still running would have
  // moved on to question 2.
  driver.wait(20);
  EXPECT_FALSE(driver.shown("barra_tiempo"));
  EXPECT_EQ(driver.text("txt_pregunta"), "¿a<br>b?");
  EXPECT_THAT(driver.texts("opciones"), testing::UnorderedElementsAre("", "leo", "<#FF0000>rojo"));
  // The answers follow the stored order of the questions, which needs shuffling to be off. Just
  // the first is right, giving 1 of 10, and a score of 1 falls in the lowest range, whose result
  // was renamed above.
  for (const char* answer : {"<#FF0000>rojo", "sopa", "vainilla", "terror", "balada", "cancún", "ver tv",
                             "gato", "ratones", "rojo"})
    tapAndWait(driver, answer);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "<u>Ay</u>");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "Correctas:1 / 10");
}

TEST_F(CustomTests, PuttingATextBackKeepsTheOtherChanges) {
  driver.tap("list_editar");
  driver.tap("toggle_usa_tiempo");
  driver.type("input_instrucciones", "Nuevas");
  driver.type("input_titulo", "Otro");
  // Typing the default text again must restore that one text and leave the changed time setting
  // and instructions alone. The question text below gets the same treatment.
  driver.type("input_titulo", "Cuánto conoces a...?");
  driver.tap("bt_mostrar_preguntas");
  type("txt_opcion", 1, "virgo");
  driver.type("txt_pregunta", "Otra");
  driver.type("txt_pregunta", "Mi signo zodiacal...");
  // Going back from the first question wraps round to the tenth, and going forward from the tenth
  // wraps round to the first.
  driver.tap("bt_anterior");
  EXPECT_EQ(driver.text("txt_numero_pregunta"), "Pregunta 10");
  driver.type("txt_pregunta", "Última");
  driver.tap("bt_siguiente");
  EXPECT_EQ(driver.text("txt_numero_pregunta"), "Pregunta 1");
  driver.tap("bt_regresar");

  // Starts from the default and applies just the changes that should have survived, so comparing
  // the whole JSON also catches an unwanted change elsewhere.
  PersonalizadoDefault expected;
  expected.useTime = false;
  expected.instructions_test = "Nuevas";
  expected.questions[0].options[1].text = "virgo";
  expected.questions[9].question = "Última";
  EXPECT_EQ(almacen::aJson(almacen::cargar(0)), almacen::aJson(expected));

  // Nothing of that slot is carried into the next one opened.
  tap("list_editar", 1);
  // Opening and leaving the editor without typing must leave slot 1 equal to the default.
  driver.tap("bt_regresar");
  EXPECT_EQ(almacen::aJson(almacen::cargar(1)), almacen::aJson(PersonalizadoDefault()));
}

TEST_F(CustomTests, AQuestionKeepsTwoToSixOptionsAndARightOne) {
  editQuestions();
  // Removes leo, the right answer, leaving two options, which is the minimum, so the delete
  // buttons must go.
  tap("button_eliminar", 1);
  EXPECT_FALSE(driver.shown("button_eliminar"));
  for (int i = 0; i < 4; ++i) driver.tap("bt_adicionar_opcion");
  // Four additions to two options reach the limit of six. The text is written without choosing a
  // field and is expected in the option added last.
  Keyboard(driver).write("sexta");
  EXPECT_FALSE(driver.shown("bt_adicionar_opcion"));
  tap("button_eliminar", 2);
  EXPECT_THAT(driver.texts("txt_opcion"),
              ElementsAre("acuario", "piscis", "editar...", "editar...", "sexta"));
  // The order of the widgets must also be their order from top to bottom, since rows were removed
  // and added.
  EXPECT_TRUE(std::ranges::is_sorted(driver.all("txt_opcion"), {}, &Widget::y));
  driver.tap("bt_siguiente");
  EXPECT_THAT(driver.texts("txt_opcion"), ElementsAre("pasta", "sopa", "carne"));
  driver.tap("bt_regresar");
  // With leo gone, the first remaining option has become the right one, so the question still has
  // an answer that scores.
  const QuestionTest2 expected = {
      "Mi signo zodiacal...",
      {{"acuario", {1}}, {"piscis", {0}}, {"editar...", {0}}, {"editar...", {0}}, {"sexta", {0}}},
      15,
      1,
      1};
  EXPECT_EQ(almacen::cargar(0).questions[0], expected);
}

TEST_F(CustomTests, AResetRestoresOneSlotAndStoresTheOthersAsTheyStand) {
  tap("list_editar", 1);
  driver.type("input_titulo", "Mío");
  driver.tap("bt_regresar");
  driver.tap("list_jugar");
  driver.tap("bt_menu");
  // Opening the player and leaving it has not changed what is stored for slot 0.
  EXPECT_EQ(almacen::cargar(0).questions, PersonalizadoDefault().questions);
  tap("list_eliminar", 1);
  EXPECT_EQ(driver.texts("txt_ranura").at(1), "2) Cuánto conoces a...?");
  EXPECT_EQ(almacen::cargar(1).testTitle, "Cuánto conoces a...?");
  // The reset of slot 1 also writes slot 0, as it stands in memory. Its questions differ from the
  // default order because opening it in the player, with shuffling on, rearranged them.
  EXPECT_NE(almacen::cargar(0).questions, PersonalizadoDefault().questions);
}

TEST_F(CustomTests, UnansweredQuestionsRunOutAndARestartCountsAfresh) {
  PersonalizadoDefault test;
  test.total_question = 2;
  openMenuWith(test);
  startQuestions();
  answerWell(driver);
  // With the slide after the answer, about 14.55 of the 15 have passed, so question 2 is still
  // open. The next wait brings it to about 16.05, past the limit.
  driver.wait(14);
  // The page counter shows the ten questions of the list, while the result below counts the two
  // that were asked.
  EXPECT_EQ(driver.text("txt_paginacion"), "2/10");
  driver.wait(1.5);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "Correctas:1 / 2");
  tapAndWait(driver, "bt_reiniciar");
  driver.tap("bt_continuar");
  // Two unanswered questions take 2 x 15 = 30, so 31 reaches the result. The right answer of the
  // first round must not be counted again.
  driver.wait(31);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "Correctas:0 / 2");
  driver.device.sounds.clear();
  // Once the result is shown, no countdown may go on making sounds.
  driver.wait(20);
  EXPECT_THAT(driver.device.sounds, testing::IsEmpty());
}

TEST_F(CustomTests, TheBackButtonStopsTheCountdown) {
  startQuestions();
  tapAndWait(driver, "bt_regresar");
  EXPECT_FALSE(driver.shown("barra_tiempo") || driver.shown("txt_paginacion"));
  EXPECT_GT(platform::scheduler::idleTime(), 0);
  // Longer than one question lasts: a countdown that survived the back button would disturb the
  // next game, which must open at question 1.
  driver.wait(20);
  startQuestions();
  EXPECT_EQ(driver.text("txt_paginacion"), "1/10");
}

TEST_F(CustomTests, LeavingThePlayerWhenAnAdvertIsDueComesBackByWayOfIt) {
  driver.tap("list_jugar");
  // Moves the device's time just past the limit, so that leaving the player leads to the advert,
  // which must remember to return here.
  driver.device.advance(Publicidad::LIMIT_TIME + 1);
  driver.tap("bt_menu");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_SPONSOR);
  EXPECT_EQ(Publicidad::goToScene, Datos_Globales::SCENE_PERSONALIZADOS);
}

TEST_F(CustomTests, BackLeadsToWhereTheScreenWasOpenedFrom) {
  driver.tap("bt_regresar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_LEVELMAP);
  // With -1 there is no level map to go back to, so the same button leads to the main menu.
  Datos_Globales::levelmap_actual = -1;
  driver.screen(Datos_Globales::SCENE_PERSONALIZADOS);
  driver.tap("bt_regresar");
  EXPECT_EQ(driver.currentScreen(), Datos_Globales::SCENE_MENU);
}

TEST_F(CustomTests, TheStarIsOfferedOnlyWhereTheCatalogueHasTheEntry) {
  // Emptied first because the default favourites already hold 25, and the tap is meant to add it.
  Datos_Globales::list_favoritos_test.clear();
  driver.tap("bt_favoritos");
  EXPECT_THAT(Datos_Globales::list_favoritos_test, ElementsAre(25));
  EXPECT_EQ(driver.device.sounds.back(), "sfx_slide");
  // The screen must be opened again for the new language to show. The editor still has to work
  // there, though the star is missing.
  Glosario::language = Glosario::EN;
  driver.screen(Datos_Globales::SCENE_PERSONALIZADOS);
  driver.tap("Continue");
  EXPECT_FALSE(driver.shown("bt_favoritos"));
  driver.tap("list_editar");
  EXPECT_EQ(driver.text("txt_titulo"), "Edit Instructions");
}

TEST_F(CustomTests, LongTextsStayInTheirBoxes) {
  std::string prose = "🎉 ";
  for (int i = 0; i < 300; ++i) prose += "Una frase <b>larga</b> de verdad. ";
  // A word with no place to break it, unlike the prose, so both wrapping and shrinking or clipping
  // are put to the test.
  const std::string word(300, 'W');
  PersonalizadoDefault test;
  test.testTitle = word + prose;
  test.instructions_test = prose;
  test.shuffleOptions = false;
  // A single question with all six options allowed: short, unbreakable, very long, empty and with
  // blank lines. Shuffling is off, so the page looks the same in each run.
  test.questions = {
      {prose, {{"corta", {1}}, {word, {0}}, {prose, {0}}, {"", {0}}, {"a\n\n\nb", {0}}, {"f", {0}}}, 15}};
  for (ResultTest2& result : test.results) result.titulo = word + prose;
  openMenuWith(test);
  expectSoundPage(driver, "menu");
  driver.tap("list_editar");
  expectSoundPage(driver, "edit-instructions");
  for (const std::string part : {"preguntas", "resultados"}) {
    driver.tap("bt_mostrar_" + part);
    expectSoundPage(driver, "edit-" + part);
  }
  driver.tap("bt_regresar");
  // Walking through the editor's pages must not shorten or rewrite the long texts.
  EXPECT_EQ(almacen::aJson(almacen::cargar(0)), almacen::aJson(test));
  driver.tap("list_jugar");
  expectSoundPage(driver, "instructions");
  tapAndWait(driver, "bt_continuar");
  expectSoundPage(driver, "question");
  tapAndWait(driver, "corta");
  expectSoundPage(driver, "result");
}

}  // namespace

void playPersonalizados(Driver& driver) {
  expectSoundPage(driver, "entry");
  driver.tap("bt_continuar");
  expectSoundPage(driver, "menu");
  driver.tap("list_editar");
  // The editor opens on the instructions, so their button comes last, when it really leads back
  // from another section.
  for (const std::string part : {"preguntas", "resultados", "instrucciones"}) {
    driver.tap("bt_mostrar_" + part);
    expectSoundPage(driver, "edit-" + part);
  }
  driver.tap("bt_regresar");
  driver.tap("list_jugar");
  expectSoundPage(driver, "instructions");
  tapAndWait(driver, "bt_continuar");
  expectSoundPage(driver, "question");
  // Ten right answers score 10, which lies in the top range, from 7.5 up, and so gives the last
  // result.
  for (int question = 0; question < 10; ++question) answerWell(driver);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Excelente!");
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "Correctas:10 / 10");
  expectSoundPage(driver, "result");
  driver.tap("bt_salir");
  EXPECT_TRUE(driver.shown("eleccionTest"));
}
