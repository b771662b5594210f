/*
 * Checks quizzes whose options are either right or wrong, without opening a screen. Each test
 * builds its quizzes anew with crearTest, then reads their questions directly or hands a score to
 * GetResultFromScore to see which result it earns. The shape of a bank is written as a string with
 * one digit per question, so a mismatch shows which question changed. The order in which the
 * quizzes are built matters, because tables of expected values are matched to them by position.
 */
#include "quizzes/knowledge/knowledge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/lists.h"
#include "platform/unicode.h"
#include "support/TestDevice.h"

namespace {

using Quiz = std::unique_ptr<BD_DATA>;

// The fold over the comma operator runs from left to right, so the quizzes come out in the order
// of the type arguments. Pushing them one by one also suits unique_ptr, which an initializer list
// could not hand over.
template <class... Tests>
std::vector<Quiz> inSpanish() {
  std::vector<Quiz> quizzes;
  (quizzes.push_back(crearTest<Tests>(1)), ...);
  return quizzes;
}

// The order is part of the contract: the table of shapes below pairs its rows with these quizzes
// by index.
std::vector<Quiz> donkeyMeters() {
  return inSpanish<Burrometro, Burrometro2, Burrometro3, Burrometro4, Burrometro5, Burrometro6,
                   Burrometro7>();
}

std::vector<Quiz> allQuizzes() {
  auto quizzes = donkeyMeters();
  std::ranges::move(inSpanish<RazonamientoVerbal, Transito, Ortografia>(), std::back_inserter(quizzes));
  return quizzes;
}

// Compares the whole score, so only a single component of exactly 1 counts as right; {2} or {1, 0}
// does not.
bool isRight(const OptionTest& option) { return option.score == std::vector<float>{1}; }

/// One digit for each question of a bank.
template <class Digit>
std::string digits(const BD_DATA& quiz, Digit digitOf) {
  std::string text;
  // A value of 10 or more would add two characters and shift every later question, so this suits
  // only figures below 10.
  for (const auto& question : quiz.questions) text += std::to_string(digitOf(question));
  return text;
}

int optionCount(const QuestionTest& question) { return count(question.options); }

// Counts from 1. With no right option the search ends past the list, so a question with four
// options yields 5, a place that no option has.
int rightPosition(const QuestionTest& question) {
  return static_cast<int>(std::ranges::find_if(question.options, isRight) - question.options.begin()) + 1;
}

bool mentions(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// GoogleTest builds the fixture before each body and destroys it afterwards, so the device
// outlasts every quiz made in a test.
class Knowledge : public testing::Test {
  TestDevice device_;
};

TEST_F(Knowledge, EveryQuestionHasOneRightOptionAmongDistinctOnes) {
  for (const auto& quiz : allQuizzes()) {
    // Many banks store the right answer first, as the runs of ones in the table of shapes show, so
    // only the shuffle hides it.
    EXPECT_TRUE(quiz->shuffleOptions) << quiz->testTitle << " would give its answers away by their place";
    for (auto [i, question] : indexed(quiz->questions)) {
      SCOPED_TRACE(quiz->testTitle + ", question " + std::to_string(i + 1));
      std::set<std::string> labels;
      for (const auto& option : question.options) {
        // Lower case makes two options that differ only in capitals count as the same.
        EXPECT_TRUE(labels.insert(utf8::lower(option.text)).second) << option.text;
        EXPECT_TRUE(isRight(option) || option.score == std::vector<float>{0});
      }
      EXPECT_EQ(std::ranges::count_if(question.options, isRight), 1);
      EXPECT_NE(textoDe(question.extra), "");
    }
  }
}

TEST_F(Knowledge, EveryResultPictureExists) {
  for (const auto& quiz : allQuizzes()) {
    if (quiz->MY_INDEX_TEST == TestIds::TEST_TRANSITO) continue;  // Its results are bare percentages.
    for (const auto& result : quiz->results)
      EXPECT_TRUE(platform::loadSprite(textoDe(result.imgScr))) << textoDe(result.imgScr);
  }
}

TEST_F(Knowledge, DonkeyMetersKeepTheirShapeAndStateTheirRealTime) {
  // The strings are read in columns: in the first row the ninth question has 6 options and the
  // fifth of them is right.
  struct Row {
    std::string options, right, quarterMinutes, time;
  };
  const std::string mixed = "15 segundos para unas y 30 para otras";
  const std::vector<Row> rows = {
      {"4444445664", "2132322451", "1111111111", "15 segundos para responder"},
      {"3663666666", "2653515536", "1111111111", "15 segundos para responder"},
      {"4645666666", "1113116111", "1111111111", "15 segundos para responder"},
      {"4443444446", "1111111111", "2222222222", "30 segundos para responder"},
      {"6466644444", "1111111111", "2122222222", mixed},
      {"6364654344", "1111111111", "2122222222", mixed},
      {"6633525535", "1111111111", "1112222222", mixed},
  };
  const auto quizzes = donkeyMeters();
  for (auto [i, row] : indexed(rows)) {
    const BD_DATA& quiz = *quizzes[i];
    SCOPED_TRACE(quiz.testTitle);
    EXPECT_TRUE(quiz.useTime);
    EXPECT_EQ(digits(quiz, optionCount), row.options);
    EXPECT_EQ(digits(quiz, rightPosition), row.right);
    // Turns seconds into quarters of a minute: 15 gives 1 and 30 gives 2. The division drops any
    // remainder, so 29 would also give 1.
    EXPECT_EQ(digits(quiz, [](const auto& q) { return static_cast<int>(q.time) / 15; }), row.quarterMinutes);
    EXPECT_PRED2(mentions, quiz.instructions_test, row.time);
  }
}

TEST_F(Knowledge, EachScoreOutOfTenHasItsOwnResult) {
  auto quizzes = donkeyMeters();
  quizzes.push_back(crearTest<RazonamientoVerbal>(1));
  // The position of a code is the number of right answers that earns it, from 0 to 10; three right
  // answers give "tr".
  const Textos codes = {"sb", "hs", "hs2", "tr", "mr", "mb", "mm", "st", "sd", "sn", "en"};
  for (const auto& quiz : quizzes) {
    SCOPED_TRACE(quiz->testTitle);
    // Ten is the number of questions asked, not the size of the bank, which is far larger for the
    // reasoning quiz.
    EXPECT_EQ(quiz->total_question, 10);
    for (auto [right, code] : indexed(codes))
      EXPECT_EQ(quiz->GetResultFromScore({static_cast<float>(right)}).imgUrl, code);
  }
}

TEST_F(Knowledge, ReasoningExplanationsRepeatTheItemAndNameItsAnswer) {
  const auto quiz = crearTest<RazonamientoVerbal>(1);
  EXPECT_FALSE(quiz->useTime);
  EXPECT_EQ(digits(*quiz, optionCount), "66666666666666666666646666666645554454466565666666");
  for (const auto& question : quiz->questions) {
    const std::string& explanation = textoDe(question.extra);
    EXPECT_TRUE(explanation.starts_with(question.question + " (")) << explanation;
    // The first stored option is the answer, and the explanation has to give it in capitals.
    EXPECT_PRED2(mentions, explanation, utf8::upper(question.options[0].text));
    for (const auto& option : question.options) EXPECT_PRED2(mentions, explanation, option.text);
    // The 2 skips the " (" checked above, leaving the list up to the closing bracket. It must be
    // sorted the Spanish way: plain byte order would put "Áureo" after "Pardo", not after "Albo".
    const auto listed = explanation.substr(question.question.size() + 2);
    EXPECT_TRUE(std::ranges::is_sorted(split(listed.substr(0, listed.find(')')), ", "), utf8::lessInSpanish))
        << explanation;
  }
  const auto white =
      std::ranges::find(quiz->questions, "Albo", [](const auto& q) { return q.options[0].text; });
  ASSERT_NE(white, quiz->questions.end());
  EXPECT_PRED2(mentions, textoDe(white->extra), "(Albo, Áureo, Bermejo, Bruno, Opaco, Pardo)");
}

TEST_F(Knowledge, EverySignIsAskedAndEveryQuestionHasItsSign) {
  const auto quiz = crearTest<Transito>(1);
  EXPECT_EQ(digits(*quiz, optionCount), std::string(82, '4'));
  std::set<std::string> asked;
  std::set<std::string> drawn;
  for (const auto& question : quiz->questions) asked.insert(textoDe(question.extra));
  for (const auto& sprite : platform::spritesUnder("graphics/Tests/TestTransito/")) drawn.insert(sprite.path);
  // Equality works both ways: a picture that no question uses fails, and so does a question whose
  // picture is absent. With 82 questions and 81 pictures, exactly one sign is asked twice.
  EXPECT_EQ(asked, drawn);
  EXPECT_EQ(count(drawn), 81);
}

TEST_F(Knowledge, SignResultsGoByPercentageOfTheBank) {
  const auto quiz = crearTest<Transito>(1);
  // Each pair holds the highest number of right answers that still earns the code.
  const std::vector<std::pair<int, std::string>> lastOfBand = {{8, "zr"},  {16, "ne"}, {24, "wt"}, {32, "hr"},
                                                               {40, "rf"}, {49, "vf"}, {57, "xs"}, {65, "nv"},
                                                               {73, "hg"}, {81, "nt"}, {82, "dr"}};
  // Declared outside the loops so that each band starts where the last one ended, and every count
  // from 0 to 82 is tried once.
  int right = 0;
  for (const auto& [last, code] : lastOfBand)
    for (; right <= last; ++right) {
      // This quiz is scored by percentage and not by count. Out of 82, 8 right answers make about
      // 9.8 and 9 make about 11, so the first band ends between them.
      const float percentage = static_cast<float>(right) / static_cast<float>(quiz->total_question) * 100;
      EXPECT_EQ(quiz->GetResultFromScore({percentage}).imgUrl, code) << right;
    }
}

TEST_F(Knowledge, SpellingSentencesHaveOneBlankThatTheExplanationFills) {
  const auto quiz = crearTest<Ortografia>(1);
  EXPECT_EQ(digits(*quiz, optionCount), "4244433322244222223332222222222222222222222222222222222222");
  for (const auto& question : quiz->questions) {
    // Two halves mean exactly one blank; a second blank would give three.
    const auto halves = split(question.question, "________");
    ASSERT_EQ(count(halves), 2) << question.question;
    const auto lines = split(textoDe(question.extra), "\n");
    // Three heading lines come before one line per option. Stopping here keeps the indexing below
    // within the list.
    ASSERT_GE(count(lines), 3 + optionCount(question));
    EXPECT_EQ(lines[0], halves[0] + utf8::upper(question.options[0].text) + halves[1]);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(30, '-'));
    for (auto [i, option] : indexed(question.options))
      EXPECT_TRUE(lines[3 + i].starts_with(option.text + ": ")) << lines[3 + i];
  }
}

TEST_F(Knowledge, SpellingTitlesNameTheBandOfTheScore) {
  const auto quiz = crearTest<Ortografia>(1);
  ASSERT_EQ(quiz->total_question, 58);
  for (int right = 0; right < 58; ++right) {
    // Integer division finds the start of a band of six: 8 gives 6, titled "6 a 11 correctas". The
    // last band is cut short, so 57 gives "54 a 57 correctas", and 58 has a title of its own.
    const int first = right / 6 * 6;
    EXPECT_EQ(quiz->GetResultFromScore({static_cast<float>(right)}).titulo,
              std::to_string(first) + " a " + std::to_string(std::min(first + 5, 57)) + " correctas");
  }
  EXPECT_EQ(quiz->GetResultFromScore({58}).titulo, "Todas estan correctas!!");
}

}  // namespace
