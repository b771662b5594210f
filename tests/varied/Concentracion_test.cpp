/*
 * Plays the word and ink game by reading each question and finding the right button as a player
 * would. The tests measure how the turn shrinks with the score and how a game ends, by time or by
 * a wrong answer.
 */
#include "varied/Concentracion.h"

#include <algorithm>
#include <map>
#include <set>

#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"

namespace {

/// Goes by the inks as the labels draw them, and checks that only one button can be right.
void answer(Driver& driver, bool rightly) {
  static const std::map<std::string, std::string> inks = {
      {"ROJO", "#CA6161"}, {"AZUL", "#48A2BC"}, {"VERDE", "#81B055"}, {"MORADO", "#8A47B0"}};
  const std::vector<std::string> asked = split(driver.text("txt_pregunta"), ":");
  // "Palabra" asks for the written word; any other question asks for the ink, whatever the word
  // says.
  const auto fits = [&](const Widget& button) {
    const Color ink = button.node.get<ui::Text>("text").color();
    return asked.at(0) == "Palabra" ? button.text == asked.at(1) : ink.toHtml() == inks.at(asked.at(1));
  };
  EXPECT_EQ(std::ranges::count_if(driver.all("list_buttons"), fits), 1);
  tapWhere(driver, "list_buttons", [&](const Widget& button) { return fits(button) == rightly; });
}

TEST(Concentracion, EveryFifthAnswerShortensTheTurn) {
  // Every five answers take off 0.15 seconds: 4 leave 5.0, 5 leave 4.85 and 10 leave 4.7.
  for (const auto& [answers, seconds] : {std::pair{4, 5.0}, {5, 4.85}, {10, 4.7}}) {
    Driver driver;
    startGame(driver, TestIds::TEST_CONCENTRACION);
    for (int i = 0; i < answers; ++i) answer(driver, true);
    expectTimeOutAfter(driver, seconds);
    expectFirstScore(driver, answers);
    EXPECT_EQ(driver.text("txt_titulo_resultado"), "Se acabó el Tiempo!");
  }
  // At that rate 170 answers take off 34 × 0.15 = 5.1 seconds, more than the 5 there were.
  EXPECT_LT(segundosDeConcentracion(170), 0);
}

}  // namespace

void playConcentracion(Driver& driver) {
  expectSoundPage(driver, "game");
  std::set<std::string> firstButtons;
  for (int i = 0; i < 150; ++i) {
    const Widget word = driver.get("text");
    firstButtons.insert(word.text + word.color.toHtml());
    answer(driver, true);
  }
  EXPECT_EQ(firstButtons.size(), 16) << "every word comes in every ink";
  answer(driver, false);
  // Longer than a full turn, so a clock still running would show here.
  driver.wait(6);
  expectFirstScore(driver, 150);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Game Over");
  EXPECT_FALSE(driver.shown("bt_compartir"));
}
