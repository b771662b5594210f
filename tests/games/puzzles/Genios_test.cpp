/*
 * Solves a grid of four people and eight jobs from the clues on screen, so the tests hold no
 * solution of their own. deduce() turns the pages and gives an owner for each column, mark() taps
 * the matching cells, and bt_continuar sends the grid. The tests check that the clues leave a
 * single answer, when sending is allowed, and how time becomes a score.
 */
#include <algorithm>
#include <set>

#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/scores.h"

namespace {

/// The person who has the job of each column.
using Owners = std::vector<int>;

/// The places of the labels that a clue mentions.
std::vector<int> mentioned(Driver& driver, const std::string& labels) {
  const std::string clue = driver.text("txt_pregunta");
  const std::vector<Widget> widgets = driver.all(labels);
  std::vector<int> places;
  for (const auto& [i, label] : indexed(widgets))
    if (clue.find(label.text) != std::string::npos) places.push_back(i);
  return places;
}

/// Reads every page, and keeps the answers in which the people of each clue are all different.
Owners deduce(Driver& driver) {
  std::vector<Owners> answers;
  // Each person holds two jobs. The list must start sorted, because next_permutation() stops when
  // it wraps round to sorted order; the equal pairs leave 8! / 2^4 = 2520 arrangements.
  Owners owners = {0, 0, 1, 1, 2, 2, 3, 3};
  do answers.push_back(owners);
  while (std::ranges::next_permutation(owners).found);

  for (int page = 0; page < 11; ++page) {
    const std::vector<int> names = mentioned(driver, "list_txt_names");
    const std::vector<int> jobs = mentioned(driver, "list_txt_jobs");
    std::erase_if(answers, [&](const Owners& answer) {
      std::set<int> people(names.begin(), names.end());
      // insert() reports false for a person already in the set. A clue with person 0 and job 3
      // thus drops the answers where answer[3] is 0.
      return !std::ranges::all_of(jobs, [&](int job) { return people.insert(answer[job]).second; });
    });
    driver.tap("bt_siguiente");
  }
  EXPECT_EQ(answers.size(), 1U);
  return answers.at(0);
}

Widget cell(Driver& driver, int person, int job) {
  // Cells run row by row, eight jobs to a person: person 2 with job 3 is cell 19.
  return driver.all("list_botones_eleccion").at(person * 8 + job);
}

void mark(Driver& driver, const Owners& owners) {
  for (const auto& [job, person] : indexed(owners)) driver.tap(cell(driver, person, job));
}

float storedBest() {
  BD_DATA& test = *Datos_Globales::ACTUAL_BD_DATA;
  test.LoadData();
  return test.bestscore;
}

TEST(Genios, TheCluesAsShownHaveOneAnswerAndItWins) {
  std::set<Owners> seen;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    Driver driver({.seed = seed});
    startGame(driver, Datos_Globales::TEST_GENIOS);
    const Owners owners = deduce(driver);
    mark(driver, owners);
    driver.tap("bt_continuar");
    EXPECT_EQ(driver.text("txt_aciertos"), "Aciertos:\n8/8") << "seed " << seed;
    seen.insert(owners);
  }
  EXPECT_GT(seen.size(), 3U);
}

TEST(Genios, OnlyEightChosenCellsCanBeSentAndAMissShowsTheSolution) {
  Driver driver;
  APIs::Init(APIs::GOOGLEPLAY);
  startGame(driver, Datos_Globales::TEST_GENIOS);
  const Owners owners = deduce(driver);
  mark(driver, owners);
  const Widget wrong = cell(driver, (owners[0] + 1) % 4, 0);
  // A cell goes through three states, one of which counts as chosen. The first tap makes nine and
  // blocks sending, the next two leave eight, and the fourth chooses the wrong cell again for the
  // 7/8 below.
  for (const bool canSend : {false, true, true, false}) {
    driver.tap(wrong);
    EXPECT_EQ(driver.get("bt_continuar").enabled, canSend);
  }
  driver.tap(cell(driver, owners[0], 0));
  driver.tap("bt_continuar");
  EXPECT_EQ(driver.text("txt_aciertos"), "Aciertos:\n7/8");
  EXPECT_EQ(cell(driver, owners[0], 0).color, Color::rgb(0x72BA2B));
  EXPECT_EQ(wrong.node.color(), Color::rgb(0xADADAD));
  EXPECT_FALSE(wrong.node.interactable());
  expectSoundPage(driver, "missed");
  driver.tap("bt_continuar");
  driver.wait(1);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "RETO INCOMPLETO!");
  EXPECT_EQ(storedBest(), 0);
  EXPECT_EQ(reportedScore(driver, Datos_Globales::TEST_GENIOS), std::nullopt);
  expectSoundPage(driver, "result");
}

TEST(Genios, TheBestScoreIsTheShareOfTimeLeftWhenTheGridWasSent) {
  Driver driver;
  // The figures fit 1000 x (1 - seconds / 960): 480.2 gives 499.8, expected as 500. At 700 seconds
  // the share is about 271, so the stored 500 stays.
  for (const auto& [seconds, best] : {std::pair{1000.0, 0}, {480.2, 500}, {700.0, 500}, {96.2, 900}}) {
    APIs::Init(APIs::GOOGLEPLAY);
    startGame(driver, Datos_Globales::TEST_GENIOS);
    const double start = platform::realTime() - 0.55;
    mark(driver, deduce(driver));
    // Deducing and marking may use up time, so only the remainder is added.
    driver.device.advance(start + seconds - platform::realTime());
    driver.tap("bt_continuar");
    // A minute spent on the sent grid must not lower the score.
    driver.device.advance(60);
    driver.tap("bt_continuar");
    EXPECT_EQ(driver.text("txt_titulo_resultado"), "RETO COMPLETO!");
    EXPECT_EQ(storedBest(), best) << seconds;
    EXPECT_EQ(reportedScore(driver, Datos_Globales::TEST_GENIOS),
              best > 0 ? std::optional(best) : std::nullopt)
        << seconds;
    driver.restart();
  }
}

}  // namespace

void playGenios(Driver& driver) {
  driver.tap("bt_siguiente");
  expectSoundPage(driver, "help");
  mark(driver, deduce(driver));
  driver.tap("bt_continuar");
  driver.wait(0.2);
  expectSoundPage(driver, "sent");
  driver.tap("bt_continuar");
  EXPECT_EQ(ManagerGameplay::manager->resultadoUrl, "cm");
}
