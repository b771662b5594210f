/*
 * Checks the way of a test from its data to a semicolon sheet, and from there to the statements
 * that define it again. Fixed texts pin both layouts, and edited copies of one small block show
 * what the reader tolerates and how it reports errors. The last test compares compiled definitions
 * with the tests they came from. It first applies to the originals the changes that the conversion
 * makes on purpose, so a new change of that kind must be added to the converted functions too.
 */
#include "tools/hoja.h"

#include <gmock/gmock.h>

#include "platform/lists.h"
#include "platform/unicode.h"
#include "support/FreshProcess.h"
#include "tools/samples.h"

using testing::HasSubstr;

namespace {

// The small test pairs a question with all its extras with one that has none, and a result of
// plain texts with one of lists. Its texts contain a line break, a semicolon and a pipe, which the
// sheet has to escape.
struct Sheet : FreshProcess {
  Sheet() {
    small.testTitle = "T";
    small.instructions_test = "a\nb";
    small.questions = {QuestionTest("q\n1", {{"x", {0.5F, 1}}, {"y;|", {2, 3}}}, 10, 2, 1, Vector3{1, 2, 0},
                                    Textos{"c"}, 1.5F),
                       pregunta("q2", {{"z", 0}})};
    small.results = {{"r1", "d", "u"}, {"r2", Textos{"e", "f"}, "v", Textos{"p", "q"}}};
    small.dic_frases_extras = {{"KEY", "k\nl"}};
  }

  /// The small test's block, edited.
  std::string blockWith(const std::string& from, const std::string& to) const {
    // Replaces every occurrence, so the searched text must be specific enough to hit just the
    // intended field.
    return replaceAll(BDDataToCSV2(small), from, to);
  }

  BD_DATA small{1};
};

TEST_F(Sheet, ABlockHasEveryFieldInItsPlace) {
  const std::string rule(53, '#');
  // A question's row starts with its number of options. Commas join the scores of one option and $
  // separates the options, so {0.5, 1} and {2, 3} become 0.5,1$2,3.
  EXPECT_EQ(BDDataToCSV2(small),
            "START_TEST;########;########;INIT;########;########;########;########;START:T" + rule + R"(
;;;;;;;;testTitle;T
;;;;;;;;instructions_test;a<br>b
;;;;;;;;ExtraAnswersText;
preguntas;2
resultados;2
glosarios;1
2;0.5,1$2,3;10;2;1;vector;list;number;q<br>1;x|y<semicolon><pipe>;1,2,0;c;1.5f
1;0;15;1;1;null;null;null;q2;z;null;null;null;
;;;;;;;text;r1;d;u
;;;;;;;list;r2;e|f;v;p|q
;;;;;;;KEY;k<br>l
END_TEST;########;########;END;########;########;########;########;END:T)" +
                rule + "\n");
}

TEST_F(Sheet, TheDefinitionTextKeepsItsLayout) {
  // Leaves one question and drops the picture list, so that each result has three arguments.
  small.questions.pop_back();
  small.results[1].imgScr = {};
  EXPECT_EQ("\n" + TextToScript(BDDataToCSV2(small)), R"(
            testTitle = "T";
            instructions_test = "a\nb";
            ExtraAnswersText = "";
            // preguntas
                questions = {
                    QuestionTest(
                    "q<br>1",
                    {
                       OptionTest("x", std::vector<float>{0.5, 1}),
                       OptionTest("y;|", std::vector<float>{2, 3})
                    },
                    10,
                    2,
                    1,
                    Vector3{1, 2, 0},
                    Textos{
                       "c"
                    },
                    1.5f
                    )
                };
            // resultados
                results = {
                    ResultTest(
                    "r1",
                    "d",
                    "u"
                    )
                    ,
                    ResultTest(
                    "r2",
                    Textos{
                      "e",
                      "f"
                    },
                    "v"
                    )
                };
            // frases_extras
                dic_frases_extras.clear();
                dic_frases_extras[KEY] = "k<br>l";
)" + std::string(93, '#') + "\n");
}

TEST_F(Sheet, ReadsWhatASpreadsheetMakesOfIt) {
  const std::string expected = TextToScript(BDDataToCSV2(small));
  // A spreadsheet may write a decimal comma, pad rows with empty cells and end lines with a
  // carriage return; none of it may change the result.
  EXPECT_EQ(TextToScript(blockWith("1.5f", "1,5f")), expected);
  EXPECT_EQ(TextToScript(blockWith("\n", ";;;\r\n")), expected);

  // A count that is not a number reads as zero, and an empty section loses its heading as well.
  const std::string empty = replaceAll(BDDataToCSV2(BD_DATA(1)), "preguntas;0", "preguntas;none");
  EXPECT_THAT(TextToScript(empty), testing::Not(HasSubstr("//")));
}

TEST_F(Sheet, ABadBlockSaysWhatIsWrongAndWhere) {
  // Lines count from START_TEST as 1: the texts are 2 to 4, the counts 5 to 7, the questions 8 and
  // 9, the results 10 and 11 and the extra text 12. Where two counts are edited together their sum
  // stays 5, so the total fits and the error must come from the row of the wrong kind.
  const struct {
    const char *from, *to, *error;
  } cases[] = {
      {";;;;;;;;testTitle;T", "T", "line 2: too short"},
      {"resultados;", "END_TEST;", "line 6: the block ends"},
      {"preguntas;2", "preguntas;9",
       "line 5: 9 questions, 2 results and 1 extra texts do not fit the 5 lines"},
      {"preguntas;2", "preguntas;-2", "line 5: 0 questions"},
      {"preguntas;2\nresultados;2", "preguntas;1\nresultados;3", "line 9: a question where"},
      {"resultados;2\nglosarios;1", "resultados;1\nglosarios;2", "line 11: too many fields"},
      {";1,2,0;c;1.5f", ";1,2,0;c", "line 8: too short"},
      {";1,2,0;", ";1,2;", "line 8: \"1,2\" is not three numbers"},
      {"$2,3", "", "line 8: 2 options but 1 scores"},
      {"$2,3", "$abort()", "line 8: \"abort()\" is not a number"},
      {"vector;", "matrix;", "line 8: \"matrix\" is no kind"},
      {"r1;d;u", "r1", "line 10: too short"},
      {"KEY", "\"KEY", "line 12: \"\"KEY\" is not a name"},
  };
  for (const auto& bad : cases)
    EXPECT_THAT([&] { TextToScript(blockWith(bad.from, bad.to)); },
                testing::ThrowsMessage<hoja::Error>(HasSubstr(bad.error)));
}

// The changes that the conversion is meant to make to a text.
void breaksToTags(std::string& text) { text = replaceAll(text, "\n", "<br>"); }
void tagsToBreaks(std::string& text) { text = replaceAll(text, "<br>", "\n"); }
void apostrophes(std::string& text) { text = replaceAll(text, "\"", "'"); }

void prose(std::string& text) {
  breaksToTags(text);
  apostrophes(text);
}

// Changes a single text or each text of a list; a slot that holds anything else stays as it is.
template <class Slot>
void eachText(Slot& slot, void (*change)(std::string&)) {
  if (auto* text = std::get_if<std::string>(&slot)) change(*text);
  if (auto* list = std::get_if<Textos>(&slot)) std::ranges::for_each(*list, change);
}

QuestionTest converted(QuestionTest question) {
  prose(question.question);
  for (OptionTest& option : question.options) breaksToTags(option.text);
  // Only a first extra that is a single text has its quotes changed; lists keep theirs.
  if (auto* text = std::get_if<std::string>(&question.extra)) apostrophes(*text);
  eachText(question.extra, tagsToBreaks);
  eachText(question.extra2, tagsToBreaks);
  // An extra survives only if the one before it is there. The order counts: without a first extra
  // the second is emptied, and that in turn empties the third.
  if (question.extra == Extra{}) question.extra2 = {};
  if (question.extra2 == Extra{}) question.extra3 = {};
  return question;
}

// The pictures are not touched, so they must come back exactly as they were.
ResultTest converted(ResultTest result) {
  prose(result.titulo);
  eachText(result.description, prose);
  prose(result.imgUrl);
  return result;
}

template <class Item>
void expectConverted(const std::vector<Item>& compiled, const std::vector<Item>& original, const char* what) {
  // A wrong size leaves this function at once, which keeps the index below in range.
  ASSERT_EQ(compiled.size(), original.size()) << what;
  for (auto [i, item] : indexed(original)) EXPECT_TRUE(compiled[i] == converted(item)) << what << ' ' << i;
}

TEST_F(Sheet, CompiledDefinitionsMakeTheTestsThatWereExported) {
  Datos_Globales::initTestBDDATA();
  // The awkward test joins the catalogue so that its compiled sample finds an original under its
  // id.
  Datos_Globales::registrar(crearTest<AwkwardTest>(1));
  const auto samples = compiledDefinitions();
  ASSERT_GT(samples.size(), 1U);
  for (const auto& compiled : samples) {
    BD_DATA& original =
        *Datos_Globales::map_tests_totales.at(Datos_Globales::claveDe(compiled->MY_INDEX_TEST, 1));
    SCOPED_TRACE(original.testTitle);
    // Instructions come back with real line breaks, while the extra texts keep the tags.
    tagsToBreaks(original.instructions_test);
    for (auto& entry : original.dic_frases_extras) breaksToTags(entry.second);
    EXPECT_EQ(compiled->testTitle, original.testTitle);
    EXPECT_EQ(compiled->instructions_test, original.instructions_test);
    EXPECT_EQ(compiled->ExtraAnswersText, original.ExtraAnswersText);
    EXPECT_EQ(compiled->dic_frases_extras, original.dic_frases_extras);
    expectConverted(compiled->questions, original.questions, "question");
    expectConverted(compiled->results, original.results, "result");
  }
}

}  // namespace
