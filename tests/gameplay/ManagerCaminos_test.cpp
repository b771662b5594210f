// The tests whose result is read from the answers: those of the picture panel, `Animal` and `Profesiones`.
#include <set>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "platform/markup.h"
#include "support/pages.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The helpers follow the order of a play: open() stops on the instructions, begin() starts the
// questions, answer() taps through them and share() takes the link from the result page. Each acts
// on the page the one before it leaves.
struct Readings : testing::Test {
  /// Opens a test on its instruction page, where its content may still be changed.
  BD_DATA& open(int id) {
    driver.open(id);
    driver.wait(0.8);
    return *Datos_Globales::ACTUAL_BD_DATA;
  }

  void begin() {
    driver.tap("bt_continuar");
    driver.wait(0.55);
  }

  // Takes one position on screen for each question in turn. The options are looked up anew for
  // each tap because the previous answer replaced them, and the wait lets the slide end, since a
  // tap during it is ignored.
  void answer(std::initializer_list<int> options) {
    for (const int option : options) {
      driver.tap(driver.all("opciones").at(option));
      driver.wait(0.55);
    }
  }

  // Accepts the question that sharing asks first. Taking the last link keeps the result right when
  // one driver plays several times.
  std::string share() {
    driver.tap("bt_compartir");
    driver.tap("Si");
    return driver.device.links.back();
  }

  Driver driver;
};

// Builds the text expected in one box: the question's title, a line break and the reading at the
// option's position. For example, reading(test, 0, 3) joins the first title to its fourth reading.
std::string reading(const BD_DATA& test, int question, int option) {
  const ResultTest& result = test.results.at(question);
  return ui::withoutMarkup(result.titulo + "\n" + listaDe(result.description).at(option));
}

TEST_F(Readings, EachPictureChosenGetsItsBoxAndTheShareQuestionGivesTheCode) {
  BD_DATA& test = open(TestIds::TEST_HUEVO);
  test.extra = 1;
  begin();
  EXPECT_THAT(driver.texts("opciones"), ElementsAre("Árbol", "Agua", "Hierba", "Bolsillo"));
  EXPECT_FALSE(driver.shown("bt_show_image"));
  // Read before the tap, which replaces these options with those of the next question.
  const std::string pocket = driver.all("opciones")[3].picture;
  answer({3});
  EXPECT_THAT(driver.texts("opciones"), ElementsAre("Ave", "Cocodrilo", "Dinosaurio"));
  answer({2, 0});

  EXPECT_THAT(driver.texts("txt_lectura"),
              ElementsAre(reading(test, 0, 3), reading(test, 1, 2), reading(test, 2, 0)));
  EXPECT_EQ(driver.get("img_resultado").picture, pocket);
  EXPECT_FALSE(driver.shown("img_resultados"));
  EXPECT_EQ(share(), test.urlResultado + "3");
}

TEST_F(Readings, BoxesScrolledOutOfTheCardAreNotDrawn) {
  open(TestIds::TEST_CAMINOS);
  // The same point is sampled before there are boxes and again after six answers, so a box painted
  // outside the card would change its colour.
  const Vec2 underTheButtons{180, 636};
  const Color background = driver.pixel(underTheButtons);
  begin();
  answer({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(driver.pixel(underTheButtons), background);
}

TEST_F(Readings, ATapDuringTheSlideAnswersNothing) {
  open(TestIds::TEST_HUEVO);
  begin();
  driver.tap("opciones");
  // The slide is still running after 0.4 seconds. Had the second tap counted, the page would read
  // 3/3.
  driver.wait(0.4);
  driver.tap("opciones");
  driver.wait(1);
  EXPECT_EQ(driver.text("txt_paginacion"), "2/3");
}

TEST_F(Readings, AQuestionThatTimesOutGetsNoBoxAndNoCode) {
  BD_DATA& test = open(TestIds::TEST_HUEVO);
  test.useTime = true;
  test.extra = 0;
  begin();
  // The extra tenth takes the clock past the limit, so the two answers below go to the second and
  // third questions.
  driver.wait(test.questions[0].time + 0.1);
  answer({1, 2});
  EXPECT_THAT(driver.texts("txt_lectura"), ElementsAre(reading(test, 1, 1), reading(test, 2, 2)));
  EXPECT_FALSE(driver.shown("bt_compartir"));
}

TEST_F(Readings, BrokenContentIsPlayedAsFarAsItGoes) {
  BD_DATA& test = open(TestIds::TEST_HUEVO);
  test.questions[0].extra = test.questions[0].extra3 = "of the wrong kind";
  // One name for four pictures: the other three options show empty text but can still be tapped,
  // as the answer 3 below does.
  test.questions[0].extra2 = Textos{"Uno"};
  // With a single reading there is none for option 3, so that box holds the title and its line
  // break alone.
  test.results[0] = {"Tema", Textos{"only one reading"}, "url"};
  // The third question loses its result and with it its box, which leaves two boxes for three
  // answers.
  test.results.pop_back();
  test.extra = 7;
  begin();
  EXPECT_THAT(driver.texts("opciones"), ElementsAre("Uno", "", "", ""));
  answer({3, 0, 0});
  EXPECT_THAT(driver.texts("txt_lectura"), ElementsAre("Tema\n", reading(test, 1, 0)));
  EXPECT_FALSE(driver.shown("bt_compartir"));
}

TEST_F(Readings, EachAnimalKeepsItsReadingWhereverTheShufflePutsIt) {
  // Gathers the position of Oveja over four plays. More than one distinct position shows that the
  // options are shuffled.
  std::set<int> places;
  for (int play = 0; play < 4; ++play) {
    open(TestIds::TEST_ANIMAL);
    begin();
    places.insert(indexOf(driver.texts("opciones"), "Oveja"));
    // Tapped by name because positions change between plays. Oveja answers both the first and the
    // fifth question and must give a different reading in each.
    for (const char* animal : {"Oveja", "Jirafa", "Gato", "Tiburón", "Oveja", "Ave", "Oso Polar", "Paloma"}) {
      driver.tap(animal);
      driver.wait(0.55);
    }
    const std::string text = driver.text("txt_descripcion_resultado");
    // Each block joins the end of a heading to the start of its reading, so the right reading
    // under the wrong heading does not pass.
    for (const char* block :
         {"1) El tipo de persona que le atrae más en la vida real: \nUna persona cariñosa",
          "conquista: \nUna persona que sea paciente", "pareja: \nQue tiene estilo.\n\n4) ",
          "pareja: \nQue sea una persona insegura.", "pareja: \nTradicional",
          "infidelidad: \nEn realidad teme", "matrimonio: \nTeme al matrimonio.",
          "momento: \nPiensa que el amor es un compromiso"})
      EXPECT_THAT(text, HasSubstr(block));
    EXPECT_THAT(share(), EndsWith("/resultados/animal.php?r=st&"));
  }
  EXPECT_GT(places.size(), 1U) << "the options never moved";
}

TEST_F(Readings, TheProfessionShownAndSharedIsTheTypeSpelled) {
  // Each answer picks one of two poles and so one letter of the code: 0, 1, 0, 1 spells ENTP. The
  // expected description is found through imgUrl, which holds that code.
  const auto expectType = [this](std::initializer_list<int> poles, const std::string& code,
                                 const std::string& title) {
    const BD_DATA& test = open(TestIds::TEST_PROFESIONES);
    begin();
    answer(poles);
    EXPECT_EQ(driver.text("txt_titulo_resultado"), title);
    EXPECT_EQ(driver.text("txt_descripcion_resultado"),
              textoDe(std::ranges::find(test.results, code, &ResultTest::imgUrl)->description));
    EXPECT_FALSE(driver.shown("txt_best_score") || driver.shown("bt_mostrar_resultados_extra"));
    EXPECT_THAT(share(), EndsWith("/resultados/profesiones.php?r=" + code));
  };
  expectType({1, 1, 1, 1}, "INFP", "Mediadores");
  expectType({0, 1, 0, 1}, "ENTP", "Inventores");
  expectType({0, 0, 0, 0}, "ESTJ", "Ejecutivos/Supervisores");
}

}  // namespace
