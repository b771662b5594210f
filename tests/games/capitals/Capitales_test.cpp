/*
 * Checks the capitals game from its country tables to its result page. The player first puts five
 * continents in order, which is kept in the store, and the quiz then asks their countries in that
 * order until a wrong answer, the clock or the last country ends it. countryAsked() turns the
 * question on screen back into its table row, so the tests can answer without knowing what comes
 * next. playCapitales() has external linkage and plays the whole quiz without a mistake.
 */
#include "games/capitals/Capitales.h"

#include <set>

#include "engine/Datos_Globales.h"
#include "platform/store.h"
#include "playthrough/players.h"
#include "support/games.h"
#include "support/pages.h"

namespace {

using testing::ElementsAre;

// Has to stay spelled exactly as the game stores it, or the tests would read and write a different
// entry.
constexpr const char* kOrderKey = "index_escogidos_contienentes";

std::vector<int> storedOrder() { return platform::store().get<std::vector<int>>(kOrderKey); }

// Builds the question for each country of table 1, the Spanish one, and compares the whole text,
// so a name contained in another does not match. A country asked twice gives its first row both
// times.
CountryData countryAsked(Driver& driver) {
  const std::string question = driver.text("txt_pregunta");
  for (const auto& [continent, countries] : BD_Continents::map_continents_by_language.at(1))
    for (const CountryData& country : countries)
      if (question == "La capital de " + country.name + " es... ") return country;
  throw DriverError("no country fits " + question);
}

/// A placed continent also shows its number, so it is found by its name's label.
void tapShowing(Driver& driver, const std::string& label) {
  // Labels that are not continents, such as bt_default, match nothing here and get an ordinary tap
  // below.
  for (const Widget& name : driver.all("image_continents_text"))
    if (name.text == label) return driver.click(name.center());
  driver.tap(label);
}

void tapAndWait(Driver& driver, std::initializer_list<const char*> labels) {
  for (const char* label : labels) {
    tapShowing(driver, label);
    driver.wait(0.55);
  }
}

TEST(Capitales, TheTablesHoldTheSameCountriesButForOne) {
  BD_Continents::Init();
  // Keeps the row order, so the comparisons below check the order of the countries as well as
  // which ones there are.
  const auto flags = [](int language, int continent) {
    std::vector<std::string> keys;
    for (const CountryData& row : BD_Continents::map_continents_by_language.at(language).at(continent))
      keys.push_back(row.src_flag);
    return keys;
  };
  for (int continent = 0; continent < 5; ++continent) {
    std::vector<std::string> english = flags(0, continent);
    // std::erase returns how many it removed: Saint_Lucia must be found once in continent 0 and in
    // no other. Without it, the English rows must equal the Spanish ones.
    EXPECT_EQ(std::erase(english, "Saint_Lucia"), continent == 0 ? 1U : 0U);
    EXPECT_EQ(english, flags(1, continent));
    EXPECT_EQ(flags(2, continent), flags(1, continent));
  }
  EXPECT_EQ(BD_Continents::EN_Continents->array_asia[18].capital, "Jerusalem");
  EXPECT_EQ(BD_Continents::PT_Continents->array_asia[26].capital, "Jerusalém");

  // Only the Spanish table leaves two currencies out.
  for (int language = 0; language < 3; ++language) {
    std::set<std::string> withoutCurrency;
    for (const auto& [continent, rows] : BD_Continents::map_continents_by_language.at(language))
      for (const CountryData& row : rows)
        if (row.coin.empty() || row.coin == "-") withoutCurrency.insert(row.src_flag);
    const std::set<std::string> expected =
        language == 1 ? std::set<std::string>{"Botswana", "Niger"} : std::set<std::string>{};
    EXPECT_EQ(withoutCurrency, expected) << language;
  }
}

TEST(Capitales, HalvesOfAPercentGoToTheEvenNeighbour) {
  // 23 of 183 is 12.57 and rounds to 13. 23 of 184 is exactly 12.5 and goes down to 12, while 69
  // of 184 is 37.5 and goes up to 38.
  EXPECT_EQ(porcentajeDePaises(23, 183), 13);
  EXPECT_EQ(porcentajeDePaises(23, 184), 12);
  EXPECT_EQ(porcentajeDePaises(69, 184), 38);
}

TEST(Capitales, ContinueNeedsAFullOrderWhichOutlivesTheRun) {
  Driver driver;
  startGame(driver, TestIds::TEST_CAPITALES);
  tapAndWait(driver, {"bt_default"});
  // There is no wait here, so the reset comes while this tile is still moving.
  tapShowing(driver, "America");
  driver.tap("bt_reset");
  EXPECT_THAT(storedOrder(), testing::Each(-1));
  tapAndWait(driver, {"Asia", "America", "Europa", "África", "Oceania"});

  // Sends Europa home and leaves a gap in the third slot, so the click on continue must start
  // nothing.
  tapShowing(driver, "Europa");
  driver.click(driver.get("bt_continue").center());
  EXPECT_FALSE(driver.shown("preguntas")) << "started while a tile was sliding home";
  driver.wait(0.3);
  // Oceania leaves the last slot and takes the first free one, the third, and Europa gets the
  // last. The slots then hold Asia, America, Oceania, África and Europa, stored as 3, 0, 4, 2, 1.
  tapAndWait(driver, {"Oceania", "Oceania", "Europa"});
  EXPECT_THAT(storedOrder(), ElementsAre(3, 0, 4, 2, 1));

  driver.restart();
  startGame(driver, TestIds::TEST_CAPITALES);
  // The first tile already lies in the first slot although nothing was tapped in this run, so its
  // place came from the store.
  EXPECT_LT((driver.get("selected_continents").center() - driver.get("image_continents").center()).length(),
            1);
  EXPECT_EQ(driver.text("image_continents_text"), "Asia");
  driver.tap("bt_continue");
  EXPECT_EQ(countryAsked(driver).continent, Datos_Globales::INDEX_ASIA);
}

TEST(Capitales, ADamagedOrderIsReset) {
  // In turn: too short, a duplicate, an index above 4, a gap and too long. Each is replaced by
  // five empty slots, not repaired.
  for (const std::vector<int>& order : std::vector<std::vector<int>>{
           {0, 1, 2, 3}, {0, 1, 2, 3, 3}, {0, 1, 2, 3, 9}, {0, 1, -1, 3, 4}, {0, 1, 2, 3, 4, -1}}) {
    Driver driver;
    platform::store().set(kOrderKey, order);
    startGame(driver, TestIds::TEST_CAPITALES);
    EXPECT_THAT(storedOrder(), ElementsAre(-1, -1, -1, -1, -1));
    EXPECT_FALSE(driver.get("bt_continue").enabled);
  }
}

TEST(Capitales, AWrongAnswerOrTheClockEndsIt) {
  for (const bool answers : {true, false}) {
    Driver driver;
    startGame(driver, TestIds::TEST_CAPITALES);
    tapAndWait(driver, {"bt_default", "bt_continue"});
    for (int i = 0; i < 23; ++i) driver.tap(countryAsked(driver).capital);
    const CountryData country = countryAsked(driver);
    const std::vector<Widget> options = driver.all("list_opciones");
    const Widget& wrong = options[options[0].text == country.capital ? 1 : 0];
    // The question must still be open at 14.35 seconds. Without a tap, the next tenth of a second
    // takes it past its limit.
    driver.wait(14.35);
    ASSERT_FALSE(driver.shown("Resultados"));
    if (answers) driver.tap(wrong);
    driver.wait(0.1);
    // After a time-out there is no chosen capital to name, so the title is the question marks
    // alone.
    EXPECT_EQ(driver.text("txt_titulo_resultado"), (answers ? wrong.text : "") + "???");
    EXPECT_EQ(driver.text("txt_descripcion_resultado"),
              "La capital de " + country.name + " es " + country.capital + " \nPorcentaje: 13%");
    EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 23/183");
  }
}

TEST(Capitales, TheInstructionsRecommendTheGeographyApp) {
  Driver driver;
  driver.open(TestIds::TEST_CAPITALES);
  driver.wait(0.8);
  tapAndWait(driver, {"Geovant", "No", "Geovant", "Si"});
  EXPECT_THAT(driver.device.links, ElementsAre("market://details?id=com.example.kelvaro.geovant"));
}

}  // namespace

void playCapitales(Driver& driver) {
  // Two continents are placed to check the page half filled. bt_default then sets the order 0 to
  // 4, which the loop below depends on.
  tapAndWait(driver, {"Asia", "Europa"});
  expectSoundPage(driver, "order");
  tapAndWait(driver, {"bt_default", "bt_continue"});

  std::set<std::string> asked;
  // Continent and number of rows: 32 + 50 + 46 + 43 + 12 makes the 183 questions.
  for (auto [continent, rows] : std::map<int, int>{{0, 32}, {1, 50}, {2, 46}, {3, 43}, {4, 12}})
    for (int row = 0; row < rows; ++row) {
      const CountryData country = countryAsked(driver);
      ASSERT_EQ(country.continent, continent);
      asked.insert(country.name);
      // size() counts bytes, so an accented letter counts as two. The longest names are the ones
      // that strain the layout.
      if (country.name.size() > 24) expectSoundPage(driver, country.src_flag);
      driver.tap(country.capital);
    }
  EXPECT_EQ(asked.size(), 182U) << "only Israel is asked twice";
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "???");
  EXPECT_THAT(driver.text("txt_descripcion_resultado"), testing::EndsWith("Porcentaje: 100%"));
  EXPECT_EQ(driver.text("txt_your_score"), "Tu puntaje: 183/183");
  EXPECT_EQ(driver.text("txt_best_score"), "Mejor puntaje: 183");
  // A question runs out in less than this, so a clock left running would strike during the wait.
  driver.wait(15);
}
