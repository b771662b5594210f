/*
 * Pins down details of four picture tests: the languages they are registered in, the captions they
 * share, the size of their cells and the way their parallel lists line up by position.
 */
#include "quizzes/pictures/caminos.h"

#include <gtest/gtest.h>

#include "engine/Datos_Globales.h"
#include "support/FreshProcess.h"

namespace {

using Paths = FreshProcess;

// The web site reads the share code as a position among these options.
TEST_F(Paths, AreOfferedInSpanishOnlyAndShareTheAnswerThatTheirPageExpects) {
  // The shared list is compared in order, since moving a caption would change the meaning of its
  // share code.
  struct Case {
    int id;
    int questions;
    std::string page;
    Textos shared;
  };
  const std::vector<Case> cases = {
      {16, 6, "caminos", {"Busca su pareja", "Pide que le llamen"}},
      {27, 9, "caminos2", {"Jardín", "Desierto", "Playa"}},
      {46, 10, "caminos3", {"Evitar", "Nadar", "Construir un bote"}},
      {54, 9, "caminos4", {"Lejos", "Cerca", "Muy Cerca"}},
  };
  // Fills the registry, so it has to come before the lookups.
  Datos_Globales::initTestBDDATA();
  const auto& registry = Datos_Globales::map_tests_totales;
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.page);
    for (const int language : {0, 2})
      EXPECT_FALSE(registry.contains(Datos_Globales::claveDe(expected.id, language)));
    const BD_DATA& test = *registry.at(Datos_Globales::claveDe(expected.id, 1));
    EXPECT_EQ(test.tipo_test, BD_DATA::TIPO_TEST::Caminos);
    EXPECT_EQ(test.total_question, expected.questions);
    EXPECT_TRUE(test.urlResultado.ends_with("/resultados/" + expected.page + ".php?r="));
    // The test's extra is the index of the question whose answer is shared, and extra2 of that
    // question holds the captions.
    EXPECT_EQ(listaDe(test.questions.at(test.extra.value()).extra2), expected.shared);
  }
}

TEST_F(Paths, PairsGetLargerCellsThanTheFiveBouquets) {
  const auto test = crearTest<Caminos>(1);
  std::vector<float> sides;
  for (const QuestionTest& question : test->questions) sides.push_back(std::get<Vector3>(question.extra).x);
  // Only the width is compared. The second question has the smaller cells, 150 against 230.
  EXPECT_EQ(sides, (std::vector<float>{230, 150, 230, 230, 230, 230}));
}

// Caption, option, picture and reading sit in four separate lists joined only by position. Place 2
// is followed through all of them, so inserting an entry in just one list fails here.
TEST_F(Paths, AnOptionKeepsItsCaptionPictureAndReadingTogether) {
  const auto test = crearTest<Caminos3>(1);
  const QuestionTest& question = test->questions.front();
  const ResultTest& result = test->results.front();
  EXPECT_EQ(listaDe(question.extra2).at(2), "Amistad");
  EXPECT_EQ(question.options.at(2).text, "graphics/Tests/TestCaminos3/1amigo");
  EXPECT_EQ(listaDe(result.imgScr).at(2), question.options.at(2).text);
  EXPECT_EQ(listaDe(result.description).at(2), "En su caso, es un amigo.");
}

}  // namespace
