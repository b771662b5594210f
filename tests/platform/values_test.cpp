/*
 * Pins down the platform's plain helpers by exact results: UTF-8 text, Spanish ordering, number
 * formatting, colours and picture lookup. The tests share no state, so each can be read and run
 * alone.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/color.h"
#include "platform/pictures.h"
#include "platform/unicode.h"

TEST(Text, IsCountedCutAndCasedByCharacter) {
  // The four characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10.
  EXPECT_EQ(utf8::length("añ€😀"), 4);
  EXPECT_THAT(utf8::characters("añ€😀"), testing::ElementsAre("a", "ñ", "€", "😀"));
  EXPECT_EQ(utf8::substr("mañana", 2, 2), "ña");
  EXPECT_EQ(utf8::substr("sí", 9), "");
  EXPECT_EQ(utf8::upper("¿pingüino ÷ ñu?"), "¿PINGÜINO ÷ ÑU?");
  EXPECT_EQ(utf8::lower("ÁRBOL × Ñ"), "árbol × ñ");
  // A stray continuation byte, a lead byte without its continuation and an impossible byte each
  // become one U+FFFD; the z after the cut sequence survives.
  EXPECT_EQ(utf8::decode("a\x80\xC3z\xFF"), U"a\uFFFD\uFFFDz\uFFFD");
  // UTF-16's surrogates, which UTF-8 never holds, and the characters on either side of them.
  EXPECT_EQ(utf8::decode("\xED\xA0\x80\xED\xBF\xBF\xED\x9F\xBF\xEE\x80\x80"), U"\uFFFD\uFFFD\uD7FF\uE000");
}

TEST(Text, SortsAsASpanishDictionary) {
  std::vector<std::string> words = {"Pardo", "Áureo", "ñu",  "Opaco", "nube",    "Bruno", "árbol", "Albo",
                                    "Nata",  "año",   "ano", "Ano",   "Bermejo", "Zeta",  "único", "uva"};
  std::vector<std::string> sorted = words;
  utf8::sortInSpanish(sorted);
  // The bulk sort and the comparator are separate entry points and must agree on the order.
  std::ranges::sort(words, utf8::lessInSpanish);
  EXPECT_THAT(words, testing::ElementsAre("Albo", "ano", "Ano", "año", "árbol", "Áureo", "Bermejo", "Bruno",
                                          "Nata", "nube", "ñu", "Opaco", "Pardo", "único", "uva", "Zeta"));
  EXPECT_EQ(sorted, words);
}

TEST(Numbers, HaveSevenDigitsAndNoTrailingZeros) {
  EXPECT_EQ(formatNumber(7), "7");
  EXPECT_EQ(formatNumber(0.2345F), "0.2345");
  EXPECT_EQ(formatNumber(2.F / 3), "0.6666667");
  EXPECT_EQ(formatNumber(-0.0), "0");
}

TEST(Colors, ComeFromHtmlAndHsv) {
  EXPECT_EQ(Color::parse("#8ed16B"), Color::rgb(0x8ED16B));
  // The last one has a sign where a digit belongs, which a general number parser could accept.
  for (const char* bad : {"", "8ED16B", "#8ED16", "#8ED16G", "#-ED16B"})
    EXPECT_FALSE(Color::parse(bad)) << bad;
  EXPECT_EQ(Color::hsv(0, 1, 1).toHtml(), "#FF0000");
  // The value 0.8 gives 204, or CC; halving it for the saturation gives 102, or 66, for red.
  EXPECT_EQ(Color::hsv(0.5F, 0.5F, 0.8F).toHtml(), "#66CCCC");
}

TEST(Pictures, AreFoundByPathOrAsTheFirstOfASheet) {
  const platform::Sprite one = platform::loadSprite("graphics/Tests/Generico/resultado1");
  EXPECT_EQ(one.size, (Vec2{240, 240}));
  EXPECT_EQ(platform::loadSprite("graphics/Tests/Generico"), one);
  for (const char* none : {"", "graphics/Tests/Generico/resultado", "../settings.json", "/etc/passwd"})
    EXPECT_FALSE(platform::loadSprite(none)) << none;
}
