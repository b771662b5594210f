/*
 * Checks the JSON type in both directions. Values are written and parsed back, typed reads are
 * tried on fields that do not fit, broken characters are replaced, and malformed text is refused.
 * Parsing gives an optional, so the tests call value() where the text has to be sound.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::Json;

TEST(Json, WritesKeysInOrderAndReadsThemBack) {
  const std::string text = "¿\"sí\"\\\n\x01?";
  // 0.1F has to come out as 0.1, the short text that gives the same float back, and not with the
  // digits of its double value.
  const std::vector scores{0.1F, 100000.F, std::numeric_limits<float>::max()};
  const Json record = Json::Object{{"z", text},
                                   {"scores", scores},
                                   {"flags", std::vector{true, false}},
                                   {"a", Json::Array{Json::Object{{"n", -3}}, Json::Object{}}},
                                   {"endless", std::numeric_limits<float>::infinity()}};
  EXPECT_EQ(record.text(), R"({"z":"¿\"sí\"\\\n\u0001?","scores":[0.1,100000,3.4028235e+38],)"
                           R"("flags":[true,false],"a":[{"n":-3},{}],"endless":null})");

  const Json read = Json::parse(record.text()).value();
  EXPECT_EQ(read.text(), record.text());
  EXPECT_EQ(read["z"].as<std::string>(), text);
  EXPECT_EQ(read["scores"].as<std::vector<float>>(), scores);
  EXPECT_EQ(read["a"].items().at(0)["n"].as<int>(), -3);
}

TEST(Json, AFieldKeepsItsValueUnlessTheRecordHasOneThatFits) {
  const Json record =
      Json::parse(R"( { "text": "7", "half": 0.5, "huge": 1e300, "mixed": [1, "2"], "n": 1, "n": 2E1 } )")
          .value();
  // A value that no field holds, so a failed read that wrote to its target would show.
  int number = 5;
  for (const char* key : {"absent", "text", "half", "huge", "mixed"})
    EXPECT_FALSE(record[key].read(number)) << key;
  std::vector list{9};
  // The first item fits and the second does not: the list must not be left half replaced.
  EXPECT_FALSE(record["mixed"].read(list));
  EXPECT_EQ(number, 5);
  EXPECT_EQ(list, std::vector{9});
  // 1e300 fits a double but is beyond the largest float, about 3.4e38.
  EXPECT_EQ(record["huge"].as<float>(), std::nullopt);
  EXPECT_TRUE(record["text"]["deeper"].isNull());
  // The key occurs twice, as 1 and as 2E1; the later one counts, and its exponent form still reads
  // as the integer 20.
  EXPECT_EQ(record["n"].as<int>(), 20);
}

TEST(Json, EscapesAndBrokenCharactersBecomeValidText) {
  const auto read = [](const char* text) { return Json::parse(text).value().as<std::string>(); };
  EXPECT_EQ(read(R"("\u00f1\/\ud83d\ude00")"), "ñ/😀");
  // A high surrogate without its low half, and a low one alone, each become U+FFFD, while the A
  // between them is kept.
  EXPECT_EQ(read(R"("\ud83d\u0041\ude00")"), "\uFFFDA\uFFFD");
  EXPECT_EQ(read("\"a\xff\""), "a\uFFFD");
  EXPECT_EQ(Json("a\xff").text(), "\"a\uFFFD\"");
}

TEST(Json, RefusesWhatIsMalformed) {
  for (const char* text : {"", "nul", "[1,]", "[,1]", "[1 2]", "{a:1}", R"({"a" 1})", R"({"a":1,})", "1 1",
                           "01", "1.", "-", "+1", "1e", "1e999", "NaN", "\"a\nb\"", R"("\x")", R"("\u12g4")"})
    EXPECT_FALSE(Json::parse(text)) << text;

  const std::string whole = R"({"a":[1.5e2,true,"\ud83d\ude00"]})";
  // The text is one object, complete only at its last brace, so each shorter prefix must fail.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) EXPECT_FALSE(Json::parse(whole.substr(0, cut))) << cut;

  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::parse(nested(64)));
  // Nesting has a bound, so that a deep text is refused before it can exhaust the stack.
  EXPECT_FALSE(Json::parse(nested(1000000)));
}

}  // namespace
