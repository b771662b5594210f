/*
 * Builds the Animal and Profesiones quizzes with crearTest and checks that their tables agree. An
 * option's orden picks its entry from a list held by the question, and scores and letters lead to
 * results known by their imgUrl. Animal ends in four results without a picture, while Profesiones
 * needs one result with a picture for each way to answer.
 */
#include "quizzes/pictures/lecturas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/TestDevice.h"

namespace {

class Lecturas : public testing::Test {
  TestDevice device_;
};

TEST_F(Lecturas, EveryAnimalHasAReadingOfItsOwn) {
  const auto test = crearTest<Animal>(1);
  ASSERT_EQ(test->questions.size(), 8U);
  std::set<std::string> readings;
  for (const QuestionTest& question : test->questions) {
    SCOPED_TRACE(question.question);
    EXPECT_TRUE(textoDe(question.extra).ends_with(": "));
    for (const OptionTest& option : question.options)
      readings.insert(listaDe(question.extra2).at(option.orden));
  }
  EXPECT_EQ(readings.size(), 32U);
}

TEST_F(Lecturas, TheLastAnimalAloneDecidesTheShareCode) {
  const auto test = crearTest<Animal>(1);
  std::map<std::string, std::string> codes;
  for (const OptionTest& option : test->questions.back().options)
    codes[option.text] = test->GetResultFromScore(option.score).imgUrl;
  EXPECT_EQ(codes,
            (decltype(codes){{"León", "dy&"}, {"Gato", "wh&"}, {"Caballo", "ud&"}, {"Paloma", "st&"}}));

  // Without its last question the quiz must score a single zero for each option, so no earlier
  // answer can shift the result.
  test->questions.pop_back();
  for (const QuestionTest& question : test->questions)
    for (const OptionTest& option : question.options)
      EXPECT_EQ(option.score, std::vector{0.F}) << option.text;
}

// With a picture, the result page would show "descripcion" in place of the readings.
TEST_F(Lecturas, TheAnimalResultsHaveNoPicture) {
  const auto test = crearTest<Animal>(1);
  ASSERT_EQ(test->results.size(), 4U);
  for (const ResultTest& result : test->results)
    EXPECT_FALSE(platform::loadSprite(textoDe(result.imgScr))) << result.imgUrl;
}

TEST_F(Lecturas, EveryWayToAnswerSpellsOneProfessionWithItsPicture) {
  const auto test = crearTest<Profesiones>(1);
  // Starts with one empty string, since an empty set would give the first question nothing to
  // extend. Two questions with letters A and B would grow it to AA, AB, BA and BB; a multiset also
  // keeps two ways that spell the same.
  std::multiset<std::string> spelled = {""};
  for (const QuestionTest& question : test->questions) {
    std::multiset<std::string> longer;
    for (const OptionTest& option : question.options) {
      const std::string& letter = listaDe(question.extra).at(option.orden);
      EXPECT_TRUE(option.text.starts_with("(" + letter + ")")) << option.text;
      for (const std::string& start : spelled) longer.insert(start + letter);
    }
    spelled = longer;
  }

  std::multiset<std::string> codes;
  std::set<std::string> titles;
  for (const ResultTest& result : test->results) {
    codes.insert(result.imgUrl);
    titles.insert(result.titulo);
    EXPECT_FALSE(textoDe(result.description).empty()) << result.imgUrl;
    EXPECT_TRUE(platform::loadSprite(textoDe(result.imgScr))) << result.imgUrl;
  }
  EXPECT_EQ(codes, spelled);
  EXPECT_EQ(titles.size(), 16U);
}

}  // namespace
