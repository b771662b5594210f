/*
 * Checks the daily horoscope, whose draw of a card, a topic and a side for each of twelve signs is
 * kept in the store. The first tests go through the screens and show when a draw is replaced and
 * which place a sign reads. The fixture tests create the horoscope directly, to damage the stored
 * arrays and to count many draws.
 */
#include "varied/fortune/Horoscopo.h"

#include <set>

#include "platform/store.h"
#include "playthrough/players.h"
#include "support/FreshProcess.h"
#include "support/games.h"
#include "support/pages.h"
#include "varied/fortune/Tarot.h"
#include "varied/fortune/lectura.h"

using testing::AllOf;
using testing::Each;
using testing::SizeIs;

namespace {

constexpr const char* kCards = "array_horoscopos_diarios2";
constexpr const char* kTopics = "array_eleccion_temas2";
constexpr const char* kSides = "array_eleccion_positivo2";

std::string consult(Driver& driver, const std::string& sign) {
  startGame(driver, Datos_Globales::TEST_HOROSCOPO);
  driver.tap(sign);
  return driver.text("txt_descripcion_resultado");
}

TEST(Horoscopo, ADrawLastsUntilTheFirstStartOfAnotherDay) {
  Driver driver({.date = {2026, 3, 9}});
  const std::string leo = consult(driver, "Leo");
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Leo\n09/03/2026");
  EXPECT_NE(consult(driver, "Virgo"), leo);
  const auto cards = platform::store().get<std::vector<int>>(kCards);

  driver.restart();
  EXPECT_EQ(consult(driver, "Leo"), leo);
  // With the app still running, the new date shows in the title but the draw stays; only the
  // restart below replaces it.
  driver.device.setDate({2026, 3, 10});
  EXPECT_EQ(consult(driver, "Leo"), leo);
  EXPECT_EQ(driver.text("txt_titulo_resultado"), "Leo\n10/03/2026");

  driver.restart();
  const std::string next = consult(driver, "Leo");
  EXPECT_NE(platform::store().get<std::vector<int>>(kCards), cards);
  driver.restart();
  EXPECT_EQ(consult(driver, "Leo"), next);
}

TEST(Horoscopo, ASignReadsItsOwnPlaceOfTheStoredDraw) {
  Driver driver;
  // Opens the horoscope once so that its draw is stored before the known values overwrite it.
  consult(driver, "Acuario");
  platform::store().set(kCards, std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 77});
  platform::store().set(kTopics, std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
  std::vector<bool> sides(12, true);
  // The last place differs in all three arrays, so Capricornio must read index 11 and Acuario
  // index 0.
  sides.back() = false;
  platform::store().set(kSides, sides);
  driver.restart();
  const std::string first = consult(driver, "Acuario");
  const std::string last = consult(driver, "Capricornio");
  EXPECT_EQ(first, componerLectura(Tarot::array_cartas_tarot[0], TEMA_MATERIAL, true));
  EXPECT_EQ(last, componerLectura(Tarot::array_cartas_tarot[77], TEMA_SALUD, false));
}

using HoroscopoDraw = FreshProcess;

TEST_F(HoroscopoDraw, IsMadeAgainWhenTheStoredOneIsDamaged) {
  // The damages are values of a wrong type, arrays that do not have twelve entries, and entries
  // out of range: cards run from 0 to 77 and topics are 1 or 2.
  const std::pair<const char*, platform::Store::Value> damages[] = {
      {kCards, std::string("not an array")},
      {kTopics, 1},
      {kSides, true},
      {kCards, std::vector{3, 4}},
      {kTopics, std::vector<int>(11, 1)},
      {kSides, std::vector<bool>{}},
      {kCards, std::vector<int>(12, -1)},
      {kCards, std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 78}},
      {kTopics, std::vector<int>(12, 0)},
      {kTopics, std::vector<int>(12, 3)}};
  // Stores a good draw first, so that each case spoils a single array.
  crearTest<Horoscopo>(1);
  for (const auto& [key, damage] : damages) {
    SCOPED_TRACE(key + testing::PrintToString(damage));
    platform::store().set(key, damage);
    relaunch();
    const auto test = crearTest<Horoscopo>(1);
    const std::vector<int>& cards = test->array_index_horoscopo_diarios;
    // A set of twelve also proves that no card is given to two signs.
    EXPECT_THAT(std::set(cards.begin(), cards.end()),
                AllOf(SizeIs(12), Each(AllOf(testing::Ge(0), testing::Lt(78)))));
    EXPECT_THAT(test->array_eleccion_temas, AllOf(SizeIs(12), Each(testing::AnyOf(1, 2))));
    EXPECT_THAT(test->array_eleccion_positivo, SizeIs(12));
    relaunch();
    // The repaired draw must have been stored, or another launch would draw again.
    EXPECT_EQ(crearTest<Horoscopo>(1)->array_index_horoscopo_diarios, cards) << "the new draw is kept";
  }
}

TEST_F(HoroscopoDraw, IsUprightThreeTimesInFourAndEvenBetweenTopics) {
  long upright = 0;
  long material = 0;
  // A hundred dates with twelve signs make 1200 draws, so about 900 should be upright and 600
  // material. The margin of 70 is about four standard deviations, wide enough for chance.
  for (int year = 2000; year < 2100; ++year) {
    device.setDate({year, 1, 1});
    const auto test = crearTest<Horoscopo>(1);
    upright += std::ranges::count(test->array_eleccion_positivo, true);
    material += std::ranges::count(test->array_eleccion_temas, TEMA_MATERIAL);
  }
  EXPECT_NEAR(upright, 900, 70);
  EXPECT_NEAR(material, 600, 70);
}

}  // namespace

void playHoroscopo(Driver& driver) {
  expectSoundPage(driver, "signs");
  driver.tap("Escorpio");
  EXPECT_EQ(driver.get("img_resultados").color.toHtml(), "#007684");
  EXPECT_FALSE(driver.shown("bt_compartir"));
}
