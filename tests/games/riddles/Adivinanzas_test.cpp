/*
 * Checks the riddle table and its helpers without playing the game: how answers are wrapped and
 * stripped of accents, whether a riddle repeats or betrays its answer, and how the order and the
 * solved flags are dealt, stored and fitted to a table of another size.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "games/riddles/Adivinanzas.h"
#include "games/riddles/letras.h"
#include "platform/lists.h"
#include "platform/store.h"
#include "platform/unicode.h"
#include "support/TestDevice.h"

namespace {

using testing::ElementsAre;

TEST(RiddleText, LongAnswersWrapAtASpaceOrAHyphen) {
  EXPECT_THAT(ConvertirTexto("Incorrectamente", 14), ElementsAre("Incorrectame-", "nte"));
  // Fourteen characters already wrap at a limit of 14. The uncut example below has thirteen,
  // though fifteen bytes in UTF-8, so characters are what counts.
  EXPECT_THAT(ConvertirTexto("El diccionario", 14), ElementsAre("El ", "diccionario"));
  EXPECT_THAT(ConvertirTexto("Cartas de poker", 14), ElementsAre("Cartas de ", "poker"));
  EXPECT_THAT(ConvertirTexto("Año tras años", 14), ElementsAre("Año tras años"));
  EXPECT_EQ(QuitarAcentosYCaracteresRaros("Él soñó pingüinos"), "El soÑo pinguinos");
}

TEST(RiddleText, NoRiddleIsRepeatedOrGivesItsAnswerAway) {
  const auto plain = [](const std::string& text) { return utf8::upper(QuitarAcentosYCaracteresRaros(text)); };
  std::set<std::string> riddles;
  for (const Word& word : Adivinanzas::array_SP) {
    riddles.insert(word.descr);
    // Naming its answer is this one's joke.
    if (word.txts == "Incorrectamente") continue;
    // Only the last word is sought, so LA PALMA looks for PALMA and the article does no harm. The
    // word boundaries let longer words contain it.
    const std::regex answer("\\b" + split(plain(word.txts), " ").back() + "\\b");
    EXPECT_FALSE(std::regex_search(plain(word.descr), answer)) << word.descr;
  }
  EXPECT_EQ(riddles.size(), 90U);
}

TEST(RiddleProgress, TheFirstRunDealsAllButFiveAndStoresTheOrder) {
  const TestDevice device;
  const std::vector<int> order = crearTest<Adivinanzas>(1)->levels_flow;
  // The first five riddles keep their places; the rest are shuffled.
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 5), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_FALSE(std::ranges::is_sorted(order));
  EXPECT_EQ(platform::store().get<std::vector<int>>("levels_flow1"), order);
  EXPECT_EQ(platform::store().get<std::vector<bool>>("levels_acomplish1"), std::vector<bool>(90));
}

TEST(RiddleProgress, IsFittedToTheTableAndKeepsItsFlags) {
  const TestDevice device;
  constexpr bool x = true;
  constexpr bool o = false;
  const struct {
    const char* what;
    Progreso stored, fitted;
  } cases[] = {
      {"the table grew", {{x, o, x}, {2, 0, 1}}, {{x, o, x, o}, {2, 0, 1, 3}}},
      {"few flags", {{x}, {3, 2, 1, 0}}, {{x, o, o, o}, {3, 2, 1, 0}}},
      {"many flags", {{o, x, o, x, x}, {3, 2, 1, 0}}, {{o, x, o, x}, {3, 2, 1, 0}}},
      {"no order", {{x, x, o, x}, {}}, {{x, x, o, x}, {0, 1, 2, 3}}},
      {"a riddle twice", {{x, o, x, o}, {3, 2, 2, 0}}, {{x, o, x, o}, {3, 2, 1, 0}}},
      {"no such riddle", {{o, x, o, o}, {3, -7, 1, 0}}, {{o, x, o, o}, {3, 2, 1, 0}}},
      {"a longer order", {{x, o, o, o, x}, {3, 2, 1, 0, 4}}, {{x, o, o, o, x}, {3, 2, 1, 0, 4}}},
      {"a longer, mixed order", {{o, o, o, o, x}, {3, 4, 1, 0, 2}}, {{o, x, o, o, o}, {3, 2, 1, 0, 4}}},
  };
  for (auto [what, progress, fitted] : cases) {
    // Flags belong to positions in the order. In the last case the 4 lies outside a table of four,
    // so riddle 2 takes its place from the end and brings its flag along. Missing riddles fill bad
    // or repeated entries, and new positions start unsolved.
    progress.Completar(4);
    EXPECT_EQ(progress.levels_flow, fitted.levels_flow) << what;
    EXPECT_EQ(progress.levels_acomplish, fitted.levels_acomplish) << what;
  }
}

}  // namespace
