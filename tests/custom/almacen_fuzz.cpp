// Whatever a slot holds, it loads as a test that is safe to use, and no stored text is lost.
#include <gmock/gmock.h>

#include "custom/almacen.h"
#include "platform/json.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/store.h"
#include "support/TestDevice.h"

namespace {

using platform::Json;
using platform::randomIndex;
using platform::randomInt;
using platform::randomItem;

// Valid JSON that is awkward for a typed field: wrong types, lists of odd length or order, and
// numbers at the edges. For example, 2147483648 is one more than a 32-bit int holds, -1e308 fits a
// double but not a float, 1e-46 is below the smallest float, and two scores of 3e38 add up to
// infinity. The last two are half a surrogate pair and a null character.
const std::vector<std::string> kValues = {
    "null",        "true",       "0",  "-1",   "2147483648", "3e38",   "-1e308",     "1e-46",
    "0.5",         "[]",         "{}", "[{}]", "[[]]",       "[null]", "[9,1,5,-3]", "[1,2,3,4,5,6,7]",
    R"("\ud83d")", R"("\u0000")"};
// Pieces that break the syntax or the encoding when put into the text: stray punctuation, a cut
// escape, a number too big for a double, incomplete UTF-8, a null byte and nesting 5000 deep. The
// null byte is written as a character list because a plain literal would end at it and give an
// empty string.
const std::vector<std::string> kScraps = {"\"", "\\",    "\\u",  ",",        ":",    "]",
                                          "}",  "1e999", "\xFF", "\xF0\x9F", {'\0'}, std::string(5000, '[')};

/// Damages the text itself, as a torn write would.
std::string torn(std::string text) {
  // Needs a text that is not empty. The index lies inside the text, so the calls below cannot
  // throw for a position past the end, and a cut at 0 yields an empty text.
  const int at = randomIndex(text);
  switch (randomInt(0, 4)) {
    case 0: return text.substr(0, at);
    case 1: return text.erase(at, randomInt(1, 60));
    case 2: return text.insert(at, randomItem(kScraps));
    case 3: return text.insert(at, text.substr(randomIndex(text), 80));
    default: return text.replace(at, 1, 1, static_cast<char>(randomInt(0, 255)));
  }
}

/// Keeps it valid JSON, but replaces one value or changes the length of one list.
Json twisted(const Json& json) {
  // Works on copies and rebuilds each level on the way back up. Now and then an object is not
  // entered: it then has no items below and is replaced as a whole.
  if (Json::Object members = json.members(); !members.empty() && randomInt(0, 19) > 0) {
    auto* member = &members[randomIndex(members)];
    // Most of what can go wrong lies within the lists.
    for (int tries = 0; tries < 4 && !member->second.isArray(); ++tries)
      member = &members[randomIndex(members)];
    // The recursion ends at a value with neither members nor items, or when a list is picked to be
    // changed itself.
    member->second = twisted(member->second);
    return members;
  }
  Json::Array items = json.items();
  // A plain value always ends here, while a list that has items does so just some of the time.
  if (items.empty() || randomInt(0, 5) == 0) return Json::parse(randomItem(kValues)).value();
  if (Json& item = items[randomIndex(items)]; randomInt(0, 2) > 0)
    item = twisted(item);
  else
    items.resize(randomInt(0, 8), Json(item));
  // A resized list may be empty or hold up to eight entries, filled up with copies of the picked
  // one, which goes past the limit of six options.
  return items;
}

// Checks what the player relies on: enough results, at least one question, one to six options, and
// a score in each option. A failed ASSERT leaves just this function, so the caller's loop looks at
// HasFailure.
void expectSafeToUse(const PERSONALIZADO_DATA& test) {
  ASSERT_GE(count(test.results), 4);
  ASSERT_FALSE(test.questions.empty());
  // The sum runs on over all questions, so large scores can push it to infinity, and even then one
  // of the test's own results must be chosen.
  std::vector<float> score = {0};
  for (const QuestionTest2& question : test.questions) {
    ASSERT_THAT(count(question.options), testing::AllOf(testing::Ge(1), testing::Le(6)));
    for (const OptionTest2& option : question.options) score[0] += option.score.at(0);
    EXPECT_TRUE(contains(test.results, test.GetResultFromScore(score)));
  }
  // Writing the loaded test and reading it again must change nothing, or each save would alter the
  // slot a little more.
  EXPECT_EQ(almacen::desdeJson(almacen::aJson(test)), test);
}

TEST(AlmacenFuzz, AnyStoredTextLoadsSafelyOrIsKeptAside) {
  constexpr int kRounds = 600;
  const TestDevice device;
  PersonalizadoDefault seed;
  seed.testTitle = "\"Mío\" \\ 🎉\n";
  seed.questions.resize(2);
  const std::string sound = almacen::aJson(seed);
  const Json tree = Json::parse(sound).value();
  int accepted = 0;
  // Stops at the first failing round, and the trace then shows the text that caused it.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const std::string text =
        round % 3 == 0 ? torn(sound) : twisted(round % 3 == 1 ? tree : twisted(tree)).text();
    SCOPED_TRACE(text);
    const int slot = round % almacen::RANURAS;
    // Slots count from 0 but their keys from 1, so slot 0 is stored under testPersonalizado1v2.
    platform::store().set("testPersonalizado" + std::to_string(slot + 1) + "v2", text);
    const PERSONALIZADO_DATA test = almacen::cargar(slot);
    expectSafeToUse(test);
    // Saving overwrites the slot's own key. A text that was not accepted must therefore already
    // have been put under another key, which is what the check below looks for.
    almacen::guardar(slot, test);
    // Equality means that the text itself was read as the loaded test. Otherwise the load fell
    // back to something else.
    if (almacen::desdeJson(text) == test)
      ++accepted;
    else
      EXPECT_THAT(platform::store().values(),
                  testing::Contains(testing::Pair(testing::_, platform::Store::Value(text))));
  }
  // Both outcomes must have been met often for the run to mean anything.
  EXPECT_GT(accepted, kRounds / 10);
  // Of 600 rounds, more than 60 and fewer than 540 must be accepted, so a generator that damages
  // too little or too much fails the test.
  EXPECT_LT(accepted, kRounds * 9 / 10);
}

}  // namespace
