// What the picture runner relies on, checked over every picture test in the catalogue.
#include "quizzes/pictures/formato.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "platform/resources.h"
#include "support/FreshProcess.h"

namespace {

// The grid has this many buttons, so an option beyond the ninth would have none to appear on.
constexpr int kOptionButtons = 9;

// Fills the registry before each test and picks out the tests of type Caminos, so a new one is
// covered as soon as it is registered.
class PictureTests : public FreshProcess {
 protected:
  void SetUp() override {
    Datos_Globales::initTestBDDATA();
    for (const BD_DATA* test : Datos_Globales::tests_en_orden)
      if (test->tipo_test == BD_DATA::TIPO_TEST::Caminos) tests_.push_back(test);
    // With no tests the loops below would check nothing and still pass.
    ASSERT_FALSE(tests_.empty());
  }

  /// Calls `check(test, question, result)` for each question of each test.
  void forEachQuestion(auto check) const {
    // Question and result are paired by index, and at() throws if a test has fewer results than
    // questions.
    for (const BD_DATA* test : tests_)
      for (auto [i, question] : indexed(test->questions)) {
        SCOPED_TRACE(test->testTitle + ", question " + std::to_string(i + 1));
        check(*test, question, test->results.at(i));
      }
  }

  // Borrowed from the registry, not owned by the fixture.
  std::vector<const BD_DATA*> tests_;
};

TEST_F(PictureTests, KeepOneResultForEachQuestionAndShareOneOfTheirAnswers) {
  for (const BD_DATA* test : tests_) {
    SCOPED_TRACE(test->testTitle);
    EXPECT_EQ(test->total_question, count(test->questions));
    EXPECT_EQ(test->results.size(), test->questions.size());
    // A missing index turns into -1, which fails here instead of throwing.
    EXPECT_GE(test->extra.value_or(-1), 0);
    EXPECT_LT(test->extra.value_or(-1), count(test->questions));
    // Readings are found by position, so a shuffle would hand out the wrong ones.
    EXPECT_FALSE(test->shuffleQuestions || test->shuffleOptions);
    EXPECT_EQ(test->colorTextoOpcion, Color::white()) << "any other colour tints the pictures";
  }
}

TEST_F(PictureTests, GiveTheGridACellSizeAFactorAndNoMoreOptionsThanItHasButtons) {
  forEachQuestion([](const BD_DATA&, const QuestionTest& question, const ResultTest&) {
    EXPECT_GE(count(question.options), 2);
    EXPECT_LE(count(question.options), kOptionButtons);

    // get_if gives null when the field holds another type, so a wrong type fails the check instead
    // of throwing. Testing the pointer first keeps the comparisons from dereferencing null.
    const auto* cell = std::get_if<Vector3>(&question.extra);
    EXPECT_TRUE(cell && cell->x > 0 && cell->y > 0);
    const auto* factor = std::get_if<float>(&question.extra3);
    EXPECT_TRUE(factor && *factor > 0);
    EXPECT_TRUE(std::holds_alternative<Textos>(question.extra2) || question.extra2 == Extra{});
    // Captions may be fewer than the options, or absent altogether, but a surplus one would belong
    // to no option.
    EXPECT_LE(listaDe(question.extra2).size(), question.options.size());
  });
}

TEST_F(PictureTests, HaveAReadingOfItsOwnAndALoadedPictureForEveryOption) {
  forEachQuestion([](const BD_DATA& test, const QuestionTest& question, const ResultTest& result) {
    EXPECT_NE(question.question, "");
    EXPECT_NE(result.titulo, "");

    const Textos& readings = listaDe(result.description);
    std::set<std::string> distinct(readings.begin(), readings.end());
    // Dropping the blank entry lets one comparison catch both blanks and repeats: four readings of
    // which one is blank leave three distinct ones, and 3 is not 4.
    distinct.erase("");
    EXPECT_EQ(readings.size(), question.options.size());
    EXPECT_EQ(distinct.size(), readings.size());

    EXPECT_EQ(listaDe(result.imgScr).size(), question.options.size());
    // The picture must be listed in the test's sprites and also have loaded; contains() comes
    // first because at() would throw on an unlisted path.
    for (const std::string& path : listaDe(result.imgScr))
      EXPECT_TRUE(test.sprites_to_test.contains(path) && test.sprites_to_test.at(path)) << path;
  });
}

// By drawing and not by name: two files could hold the same picture.
TEST_F(PictureTests, ShowADifferentDrawingForEachOptionOfAQuestion) {
  forEachQuestion([](const BD_DATA&, const QuestionTest& question, const ResultTest&) {
    std::set<std::string> drawings;
    for (const OptionTest& option : question.options) {
      // Reads the drawing file itself, so that its whole content is what gets compared.
      const auto drawing =
          platform::readResource("pictures/" + platform::loadSprite(option.text).path + ".svg");
      // Guards the dereference below. It leaves only the lambda, so the remaining questions are
      // still checked.
      ASSERT_TRUE(drawing) << option.text << " is not packaged";
      EXPECT_TRUE(drawings.insert(*drawing).second) << option.text << " repeats another option";
    }
  });
}

}  // namespace
