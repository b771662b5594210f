/*
 * Taps through a quiz question by question, reading the active test's own data to check the page
 * counter and to choose a button.
 */
#include <algorithm>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/pages.h"

/// Answers rightly where a wrong answer would end the test, so that every question is seen.
void answerQuestions(Driver& driver) {
  const BD_DATA& test = *Datos_Globales::ACTUAL_BD_DATA;
  for (int i = 0; i < std::min(test.total_question, count(test.questions)); ++i) {
    ASSERT_EQ(driver.text("txt_paginacion"),
              std::to_string(i + 1) + "/" + std::to_string(test.total_question));
    expectSoundPage(driver, "question" + std::to_string(i + 1));
    const std::vector<OptionTest>& options = test.questions[i].options;
    const std::vector<Widget> buttons = driver.all("opciones");
    ASSERT_EQ(buttons.size(), options.size());
    const auto right = std::ranges::max_element(options, {}, &OptionTest::score) - options.begin();
    // Button and option share an index. Without a high score the choice rotates: on the fourth
    // question with three buttons, 3 % 3 taps the first.
    driver.tap(buttons[test.useHighscore ? right : i % count(buttons)]);
    driver.wait(test.useShowCorrectAnswer ? 1.55 : 0.55);
  }
}
