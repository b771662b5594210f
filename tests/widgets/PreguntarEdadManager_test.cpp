/*
 * Checks the age question from the calculation of full years to the answer kept in the store. The
 * page tests pick a birthday through three dropdowns, first from the menu and then from the
 * settings.
 */
#include "widgets/PreguntarEdadManager.h"

#include "support/pages.h"
#include "support/shell.h"

namespace {

using platform::Date;

TEST(AgeQuestion, CountsFullYears) {
  // A birthday on 29 February counts from the 28th in a common year, so 2025-02-28 gives 13. In
  // the leap year 2024 the 28th is still a day early and gives 11.
  const struct {
    Date today, birthday;
    int age;
  } cases[] = {
      {{2026, 3, 14}, {2013, 3, 14}, 13}, {{2026, 3, 14}, {2013, 3, 15}, 12},
      {{2026, 1, 1}, {2025, 12, 31}, 0},  {{2025, 2, 28}, {2012, 2, 29}, 13},
      {{2025, 2, 27}, {2012, 2, 29}, 12}, {{2024, 2, 28}, {2012, 2, 29}, 11},
  };
  for (const auto& [today, birthday, age] : cases)
    EXPECT_EQ(PreguntarEdadManager::GetAge(today, birthday), age)
        << today.year << '-' << today.month << '-' << today.day;
}

TEST(AgeQuestion, OnlyAWholeDateThatExistsLetsTheUserContinue) {
  Driver driver;
  driver.screen(Datos_Globales::SCENE_MENU);
  driver.tap("dropdown_ano");
  const std::vector<Widget> years = driver.all("dropdown_entry");
  // The first entry is the heading, followed by 100 years from 1926 to 2025.
  ASSERT_EQ(years.size(), 101);
  EXPECT_EQ(years[1].text, "1926");
  EXPECT_EQ(years[100].text, "2025");
  expectSoundPage(driver, "years");
  driver.tap("1926");
  EXPECT_FALSE(driver.get("bt_continuar").enabled);

  // April has 30 days and 2001 is no leap year; 2000, used further down, is one.
  for (const Date date : {Date{2001, 4, 31}, Date{2001, 2, 29}}) {
    chooseBirthday(driver, date);
    EXPECT_FALSE(driver.get("bt_continuar").enabled);
    EXPECT_NE(driver.text("txt_fecha_imposible"), "");
    EXPECT_FALSE(Datos_Globales::aceptacion_edad);
  }
  expectSoundPage(driver, "impossible");

  chooseBirthday(driver, {2000, 2, 29});
  EXPECT_TRUE(driver.get("bt_continuar").enabled);
  EXPECT_EQ(driver.text("txt_fecha_imposible"), "");
  // Entry 0 is the heading, so choosing it blanks the day and the date is incomplete again.
  driver.choose("dropdown_dia", 0);
  EXPECT_FALSE(driver.get("bt_continuar").enabled);
}

TEST(AgeQuestion, FromTheSettingsItStartsBlankAndEachAnswerReplacesTheLast) {
  Driver driver({.date = {2026, 3, 14}});
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  // On 14 March 2026, a birthday on 15 March 2013 gives 12 and one on the 14th gives 13, the two
  // sides of the limit. The same driver is kept, so the second answer must overwrite the first.
  for (const auto& [day, child] : {std::pair{15, true}, std::pair{14, false}}) {
    driver.tap("bt_age_stettings");
    EXPECT_EQ(driver.text("dropdown_dia") + driver.text("dropdown_mes") + driver.text("dropdown_ano"),
              "DíaMesAño");
    chooseBirthday(driver, {2013, 3, day});
    driver.tap("Continuar");
    EXPECT_FALSE(driver.shown("Background"));
    EXPECT_EQ(platform::store().find<bool>("es_menor_a_13_anos"), child);
  }
}

}  // namespace
