/*
 * Tests a game in which each word shown must be called new or repeated. The deck is first drawn to
 * its end without a screen, then whole games are played by a Reader, whose list of words gives the
 * right answer and also the text expected in the result comment.
 */
#include "games/timed/Memoria.h"

#include <set>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

/// Remembers every word that it has read.
struct Reader {
  Driver& driver;
  std::vector<std::string> seen = {};

  // Reading changes the answer: a new word is stored at once, so a second call on the same word
  // returns false. Call it once per word shown.
  bool readsANewWord() {
    const std::string word = driver.get("txt_word").node.as<ui::Text>().text();
    if (contains(seen, word)) return false;
    seen.push_back(word);
    return true;
  }
};

TEST(Memoria, DealsEachWordAsNewOnceAndRepeatsAboutHalfTheTime) {
  int repeats = 0;
  for (unsigned seed = 0; seed < 40; ++seed) {
    const TestDevice device({.seed = seed});
    MazoDePalabras deck(split(crearTest<Memoria>(1)->dic_frases_extras.at(Memoria::ARRAY_PALABRAS), ","));
    std::set<std::string> seen;
    while (deck.Sacar()) {
      // `insert` reports false for a word already in the set, which is just when the deck must
      // call it repeated.
      ASSERT_EQ(deck.repetida(), !seen.insert(deck.palabra()).second) << deck.palabra();
      repeats += deck.repetida();
    }
    EXPECT_EQ(seen.size(), 100);
  }
  // Forty decks with 100 new words each make 4000 new draws, so about as many repeats means half
  // of all draws.
  EXPECT_NEAR(repeats, 4000, 300);
}

TEST(Memoria, RunningOutOfWordsIsAWin) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_MEMORIA);
  Reader reader{driver};
  int answers = 0;
  for (; !ManagerGameplay::manager->terminado(); ++answers)
    driver.key(reader.readsANewWord() ? "Right" : "Left");
  // A key pressed after the end must not add to the score, which is compared with `answers` below.
  driver.key("Left");
  driver.wait(12);
  EXPECT_EQ(reader.seen.size(), 100);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"), "Lo ha logrado!!!");
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: " + std::to_string(answers));
  EXPECT_EQ(ManagerGameplay::manager->extraResultComment,
            "PALABRAS USADAS:\n" + join(reader.seen, "\n") + "\n");
}

TEST(Memoria, ATimeOutListsTheWordLeftUnanswered) {
  Driver driver;
  startGame(driver, Datos_Globales::TEST_MEMORIA);
  Reader reader{driver};
  reader.readsANewWord();
  // A vertical swipe answers nothing, so the word stays open until the time is up.
  swipe(driver, {0, -1});
  driver.wait(10);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            "Se acabó el Tiempo!, La respuesta correcta era : NUEVA");
  // The open word ends the list without a line break, whereas a won game puts one after each word.
  EXPECT_EQ(ManagerGameplay::manager->extraResultComment, "PALABRAS USADAS:\n" + reader.seen[0]);
}

}  // namespace

void playMemoria(Driver& driver) {
  expectSoundPage(driver, "game");
  Reader reader{driver};
  for (int i = 0; i < 27; ++i) swipe(driver, {reader.readsANewWord() ? 1.F : -1.F, 0});
  // Kept in a variable because the expected text needs it after the word has been stored as seen.
  const bool fresh = reader.readsANewWord();
  swipe(driver, {fresh ? -1.F : 1.F, 0});
  driver.wait(12);
  EXPECT_EQ(driver.text("txt_descripcion_resultado"),
            std::string("La respuesta correcta era : ") + (fresh ? "NUEVA" : "REPETIDA"));
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 27");
}
