/*
 * Checks that a popup runs the action of the button tapped and no other. Each action appends a
 * word to one string, so a single comparison at the end covers which ones ran and in what order.
 */
#include "widgets/PopupApplication.h"

#include "support/pages.h"

using testing::ElementsAre;

namespace {

TEST(PopupApplication, RunsTheActionOfTheAnswerGiven) {
  Driver driver;
  driver.screen(4);
  std::string ran;
  const auto note = [&ran](const char* what) { return [&ran, what] { ran += what; }; };

  for (const char* answer : {"Luego", "Nunca", "Valorar"}) {
    PopupApplication::showRatedMessage("Sondara", "¿Te gusta?", "Valorar", "Luego", "Nunca", note("rate "),
                                       note("later "), note("never "));
    expectSoundPage(driver, "rate");
    driver.tap(answer);
  }
  for (const char* answer : {"Si", "No"}) {
    PopupApplication::showComfirmMessage("", "¿Seguro?", "Si", "No", note("yes "), note("no "));
    driver.tap(answer);
  }
  // Both answers carry the same word, so either one running on Back would show in the string.
  PopupApplication::showComfirmMessage("", "¿Seguro?", "Si", "No", note("closed"), note("closed"));
  driver.key("Back");
  EXPECT_EQ(driver.currentScreen(), 4);
  PopupApplication::showMessage("", "Gone with its screen", "Ok", note("dropped"));
  // Loading the screen again, even the same one, discards the open popup without running its
  // action.
  driver.screen(4);
  PopupApplication::showMessage("", "Hecho", "Ok", {}, "https://sondara.example/gracias");
  driver.tap("Ok");

  EXPECT_EQ(ran, "later never rate yes no ");
  EXPECT_THAT(driver.device.links,
              ElementsAre(PopupApplication::gameLink(), "https://sondara.example/gracias"));
}

}  // namespace
