/*
 * Checks questionnaires that add up the scores of the chosen options and turn the total into a
 * result. Tests are played here without a screen: plus adds one answer, play adds a whole string
 * of answers, and resultIndex tells which result the total earns. To find what can be reached,
 * everyTotal covers all plays of a test with one score component, while partisanPlays searches for
 * a good play per profile where there are several. The tables hold the expected shape, bands and
 * totals, and each check builds its tests afresh.
 */
#include "quizzes/personality/personality.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/lists.h"
#include "support/TestDevice.h"

namespace {

using Score = std::vector<float>;
using Make = std::unique_ptr<BD_DATA> (*)();
using testing::EndsWith;

// Gives every test type the same plain signature without arguments, so that the tables can store
// it as a function pointer and build the test only when its row is used.
template <class Test>
std::unique_ptr<BD_DATA> make() {
  return crearTest<Test>(1);
}

// The expected shape of one test. The page is the file name in its share link, and components is
// the length of every score vector.
struct Questionnaire {
  std::string page;
  Make make;
  int id;
  int questions;
  int components;
  /// The codes of the results that some play can reach, in their order.
  Textos codes;
};

// Codes may repeat, since several results can share one: Feometro reaches eight results with only
// four different codes.
const std::vector<Questionnaire> QUESTIONNAIRES = {
    {"ab", make<AB>, 24, 15, 1, {"b", "c", "a"}},
    {"animales", make<Animales>, 1, 8, 1, {"rg", "ks", "dy", "ft"}},
    {"celos", make<Celos>, 68, 20, 1, {"pd", "cn", "mc"}},
    {"ecologico", make<Ecologico>, 61, 25, 1, {"c1", "c2", "c3"}},
    {"feometro", make<Feometro>, 13, 31, 1, {"rg", "ks", "dy", "dy", "dy", "ft", "ft", "ft"}},
    {"fiesta", make<Fiesta>, 5, 15, 1, {"dk", "vr", "wg", "ls", "eh", "tj"}},
    {"ganas", make<Ganas>, 7, 10, 1, {"fw", "sm", "al"}},
    {"internet", make<Internet>, 8, 10, 1, {"lo", "md", "hi"}},
    {"padres", make<Padres>, 37, 16, 1, {"pd", "pj", "ps"}},
    {"pers", make<Pers>, 10, 10, 1, {"gn", "wg", "sy", "jr", "kz", "fp"}},
    {"caracter", make<Caracter>, 69, 10, 4, {"as", "ag", "su", "ap"}},
    {"cartoon", make<Cartoon>, 4, 10, 6, {"lp&", "tw&", "bg&", "sp&", "tz&", "gf&"}},
    {"friendzone", make<Friendzone>, 44, 10, 6, {"1", "2", "3", "4"}},
    {"meme", make<Meme>, 43, 10, 6, {"lol", "troll", "ok", "lol", "fa", "mg"}},
    {"timidez", make<Timidez>, 51, 10, 3, {"1", "2", "3"}},
    {"zombie", make<Zombie>, 36, 24, 6, {"ad", "ew", "om", "mt", "ms", "wd"}},
};

// Works on its own copy of the total. The starting score sets the number of components, and at()
// throws when an option scores fewer of them.
Score plus(Score score, const OptionTest& option) {
  for (auto [i, component] : indexed(score)) component += option.score.at(i);
  return score;
}

/// `answers` has a digit for each question, the stored place of the option chosen; one too large is the last.
Score play(const BD_DATA& test, const std::string& answers) {
  Score score = test.initScore;
  // A string longer than the questionnaire is fine, as its tail is never read, but a shorter one
  // makes at() throw. With three options, '9' is cut to place 2, the last.
  for (auto [i, question] : indexed(test.questions))
    score = plus(score, question.options[std::min(answers.at(i) - '0', count(question.options) - 1)]);
  return score;
}

// Goes question by question and keeps only the distinct totals so far, so the work grows with the
// totals and not with the plays. Two questions scored 0 or 1 have four plays but only the totals
// 0, 1 and 2.
std::set<Score> everyTotal(const BD_DATA& test) {
  std::set<Score> totals = {test.initScore};
  for (const QuestionTest& question : test.questions) {
    std::set<Score> next;
    for (const Score& total : totals)
      for (const OptionTest& option : question.options) next.insert(plus(total, option));
    totals = std::move(next);
  }
  return totals;
}

/// For each profile, a play whose answers are revised one by one to widen its lead over its closest rivals.
std::set<Score> partisanPlays(const BD_DATA& test) {
  std::set<Score> scores;
  // Each result is paired with the score component of the same index, the one its play tries to
  // push ahead.
  for (int profile = 0; profile < count(test.results); ++profile) {
    std::string answers(test.questions.size(), '0');
    // The first pass judges early answers against later ones that are still provisional, so
    // further passes revise them.
    for (int pass = 0; pass < 3; ++pass)
      for (char& answer : answers) {
        const auto threat = [&](char option) {
          answer = option;
          const Score score = play(test, answers);
          float sum = 0;
          // The exponential makes the closest rivals weigh most: one ahead by 2 adds about 7.4,
          // one behind by 2 only about 0.14. The profile also meets itself, which adds a constant
          // 1 and changes no choice.
          for (const float rival : score) sum += std::exp(rival - score[profile]);
          return sum;
        };
        // Trying the options overwrites the answer each time, so this assignment is what restores
        // the best one. Of equal options the earliest wins, and digits beyond the last option
        // count as the last.
        answer = std::ranges::min(std::string("012345"), {}, threat);
      }
    scores.insert(play(test, answers));
  }
  return scores;
}

// Subtracting addresses works only because GetResultFromScore returns a reference into
// test.results; a copy would make the index meaningless. Unlike the code, the index tells apart
// results that share a code.
int resultIndex(const BD_DATA& test, const Score& score) {
  return static_cast<int>(&test.GetResultFromScore(score) - test.results.data());
}

class Personality : public testing::Test {
 protected:
  static void forEach(const std::function<void(const Questionnaire&, const BD_DATA&)>& check) {
    for (const Questionnaire& row : QUESTIONNAIRES) {
      SCOPED_TRACE(row.page);
      // The test is a temporary that lives until the check returns, so a check must not keep
      // references to it.
      check(row, *row.make());
    }
  }

  TestDevice device;
};

TEST_F(Personality, EachAsksAllItsQuestionsAndSharesItsOwnPage) {
  forEach([](const Questionnaire& row, const BD_DATA& test) {
    EXPECT_EQ(test.MY_INDEX_TEST, row.id);
    EXPECT_EQ(count(test.questions), row.questions);
    EXPECT_EQ(test.total_question, row.questions);
    EXPECT_NE(test.instructions_test, "");
    EXPECT_THAT(test.urlResultado, EndsWith("/resultados/" + row.page + ".php?r="));
    EXPECT_EQ(test.tipo_test,
              row.page == "feometro" ? BD_DATA::TIPO_TEST::SiONO : BD_DATA::TIPO_TEST::Personalidad);
    EXPECT_EQ(test.shuffleOptions, row.page != "feometro" && row.page != "ecologico");
  });
}

TEST_F(Personality, EveryOptionIsDistinctAndScoresEveryComponent) {
  forEach([](const Questionnaire& row, const BD_DATA& test) {
    EXPECT_EQ(count(test.initScore), row.components);
    for (const QuestionTest& question : test.questions) {
      SCOPED_TRACE(question.question);
      std::set<std::string> labels;
      for (const OptionTest& option : question.options) {
        EXPECT_TRUE(labels.insert(option.text).second) << option.text;
        EXPECT_EQ(count(option.score), row.components) << option.text;
      }
      // Six is also the number of digits that partisanPlays tries; an option beyond that would
      // never be chosen there.
      EXPECT_THAT(count(labels), testing::AllOf(testing::Ge(2), testing::Le(6)));
    }
  });
}

TEST_F(Personality, EveryResultCanBeReached) {
  forEach([](const Questionnaire& row, const BD_DATA& test) {
    // The set sorts the indices and drops repeats, so the codes come out in the order of the
    // results, whatever play found them.
    std::set<int> reached;
    for (const Score& score : row.components == 1 ? everyTotal(test) : partisanPlays(test))
      reached.insert(resultIndex(test, score));
    Textos codes;
    for (const int index : reached) codes.push_back(test.results[index].imgUrl);
    EXPECT_EQ(codes, row.codes);
  });
}

TEST_F(Personality, EveryPathHasItsPicture) {
  forEach([](const Questionnaire&, const BD_DATA& test) {
    Textos paths;
    for (const ResultTest& result : test.results) paths.push_back(textoDe(result.imgScr));
    // With graphic buttons the text of an option is the path of its picture.
    if (test.useGraphicButton)
      for (const QuestionTest& question : test.questions)
        for (const OptionTest& option : question.options) paths.push_back(option.text);
    for (const std::string& path : paths) EXPECT_TRUE(platform::loadSprite(path)) << path;
  });
}

// Finds where each band begins by walking through all possible totals in rising order, then
// compares the starts and the highest total with the table.
TEST_F(Personality, ScalesDivideTheirTotalsIntoBands) {
  struct Scale {
    Make make;
    /// The lowest total that a play can give each result.
    Score starts;
    float highest;
  };
  // The first start is the lowest total that can be played, which need not be 0: Fiesta begins at
  // 1 and AB at 15.
  const std::vector<Scale> scales = {
      {make<AB>, {15, 24, 35}, 45},
      {make<Animales>, {8, 12, 16, 20}, 24},
      {make<Celos>, {0, 5, 15}, 40},
      {make<Ecologico>, {0, 15, 35}, 48},
      {make<Feometro>, {0, 1, 5, 10, 15, 20, 25, 30}, 31},
      {make<Fiesta>, {1, 4, 8, 15, 20, 26}, 31},
      {make<Ganas>, {0, 4, 6}, 10},
      {make<Internet>, {0, 6, 18}, 20},
      {make<Padres>, {0, 11, 22}, 32},
      {make<Pers>, {15, 20, 30, 40, 50, 60}, 64},
  };
  for (const Scale& scale : scales) {
    const auto test = scale.make();
    SCOPED_TRACE(test->testTitle);
    const std::set<Score> totals = everyTotal(*test);
    Score starts;
    // The bands found so far give the index of the current one, so a total with another index
    // opens a new band. At the start that index is -1, which always records the lowest total. For
    // AB, 24 is the first total to give result 1 and is recorded second.
    for (const Score& total : totals)
      if (resultIndex(*test, total) != count(starts) - 1) starts.push_back(total[0]);
    EXPECT_EQ(starts, scale.starts);
    EXPECT_EQ(totals.rbegin()->at(0), scale.highest);
  }
}

TEST_F(Personality, AnswersAddUpToTheirResult) {
  struct Play {
    Make make;
    std::string answers;
    Score score;
    int result;
  };
  // 31 answers are enough for the longest questionnaire in the tables, so the same three strings
  // serve them all.
  const std::string first(31, '0');
  const std::string second(31, '1');
  const std::string last(31, '9');
  // Some rows pin down ties, where the earlier result wins: Timidez with {5, 5, 1} gives result 0,
  // while one point less for the first component, {4, 5, 2}, gives result 1.
  const std::vector<Play> plays = {
      {make<AB>, first, {15}, 0},
      {make<AB>, last, {45}, 2},
      {make<Celos>, first, {40}, 2},
      {make<Ecologico>, first, {48}, 2},
      {make<Feometro>, first, {31}, 7},
      {make<Feometro>, last, {0}, 0},
      {make<Ganas>, first, {0}, 0},
      {make<Ganas>, "0101010101", {5}, 1},
      {make<Ganas>, last, {10}, 2},
      {make<Padres>, first, {32}, 2},
      {make<Padres>, second, {16}, 1},
      {make<Caracter>, "1111100000", {5, 5, 0, 0}, 0},
      {make<Timidez>, "0000111112", {5, 5, 1}, 0},
      {make<Timidez>, "0001111122", {4, 5, 2}, 1},
      {make<Timidez>, last, {1, 0, 10}, 2},
      {make<Friendzone>, first, {10, 0, 0, 0, 0, 0}, 0},
      {make<Friendzone>, second, {0, 15, 0, 0, 0, 0}, 1},
      {make<Friendzone>, last, {0, 0, 0, 12, 0, 0}, 3},
      {make<Cartoon>, first, {6, 3, 9, 4, 10, 0}, 4},
      {make<Cartoon>, last, {3, 1, 4, 4, 5, 13}, 5},
      {make<Zombie>, first, {17, 6, 6, 3, 1, 1}, 0},
      {make<Zombie>, last, {8, 5, 9, 10, 10, 14}, 5},
      {make<Meme>, "4433221100", {2, 2, 2, 2, 2, 0}, 0},
      {make<Meme>, last, {0, 0, 0, 0, 0, 10}, 5},
  };
  for (const Play& row : plays) {
    const auto test = row.make();
    SCOPED_TRACE(test->testTitle + " " + row.answers);
    const Score score = play(*test, row.answers);
    EXPECT_EQ(score, row.score);
    EXPECT_EQ(resultIndex(*test, score), row.result);
  }
}

// The advice is stored in the extra of each question, so a blank one would leave that question
// without any.
TEST_F(Personality, EcologicoOffersAdviceOnEveryQuestion) {
  const auto test = make<Ecologico>();
  EXPECT_TRUE(test->useExtraAnswers);
  EXPECT_EQ(test->ExtraAnswersText, "Mostrar Consejos");
  for (const QuestionTest& question : test->questions)
    EXPECT_NE(textoDe(question.extra), "") << question.question;
}

}  // namespace
