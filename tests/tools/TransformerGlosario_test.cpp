/*
 * Presses the keys of the export screen: D appends the whole catalogue to all.csv, and F converts
 * that sheet and appends the definitions to all.txt. The checks then compare the status text, the
 * log and the files in the device's folder. F reads what D has written, so the order of the
 * presses matters.
 */
#include <filesystem>

#include "app/export/pantalla.h"
#include "engine/Datos_Globales.h"
#include "platform/lists.h"
#include "support/commands.h"
#include "support/pages.h"

using testing::HasSubstr;

namespace {

// The two paths are built from the driver's folder, so the driver must stay declared before them.
struct ExportScreen : testing::Test {
  ExportScreen() { runCommand(driver, "screen export"); }

  void expectFailure(const std::string& reason) {
    EXPECT_THAT(driver.text("txt_estado"), HasSubstr(reason));
    EXPECT_THAT(driver.device.logs, testing::Contains(HasSubstr(reason)));
    // Holds only while no F has succeeded earlier in the same test.
    EXPECT_FALSE(platform::readFile(definitions));
  }

  Driver driver;
  const std::string sheet = driver.device.folder() + "/all.csv";
  const std::string definitions = driver.device.folder() + "/all.txt";
};

TEST_F(ExportScreen, ExportsAndConvertsTheWholeCatalogueAndOnlyEverAppends) {
  ASSERT_TRUE(platform::appendFile(sheet, "a note before the first block\n"));
  const std::vector<BD_DATA*>& tests = Datos_Globales::tests_en_orden;
  driver.key("D");
  EXPECT_EQ(driver.text("txt_estado"), "Tests appended to all.csv: " + std::to_string(tests.size()));
  // The sheet now holds the catalogue twice, so F reports double the number.
  driver.key("D");
  driver.key("F");
  ASSERT_EQ(driver.text("txt_estado"),
            "Definitions appended to all.txt: " + std::to_string(2 * tests.size()));
  expectSoundPage(driver, "converted");

  const std::string text = platform::readFile(definitions).value();
  const auto blocks = split(text, std::string(93, '#') + "\n");
  // A rule closes each block, so the split leaves one more piece after the last rule.
  ASSERT_EQ(blocks.size(), 2 * tests.size() + 1);
  for (int i = 0; i < 2 * count(tests); ++i) {
    const BD_DATA& test = *tests[i % count(tests)];
    SCOPED_TRACE(test.testTitle);
    const auto times = [&](const char* piece) { return split(blocks[i], piece).size() - 1; };
    EXPECT_THAT(blocks[i], HasSubstr("testTitle = \"" + replaceAll(test.testTitle, "\n", "<br>") + "\";"));
    EXPECT_EQ(times("QuestionTest("), test.questions.size());
    EXPECT_EQ(times("ResultTest("), test.results.size());
    EXPECT_EQ(times("dic_frases_extras["), test.dic_frases_extras.size());
  }

  driver.key("F");
  // The second F converts the same sheet again and must leave the earlier text in front.
  EXPECT_TRUE(platform::readFile(definitions) == text + text);
}

TEST_F(ExportScreen, AFailedPressAppendsNothingAndSaysWhy) {
  driver.key("F");
  expectFailure("all.csv is missing");

  // A directory under the file's name makes the write fail.
  std::filesystem::create_directory(sheet);
  driver.key("D");
  expectFailure("all.csv cannot be written");
  std::filesystem::remove(sheet);

  driver.key("D");
  std::filesystem::create_directory(definitions);
  driver.key("F");
  expectFailure("all.txt cannot be written");
  std::filesystem::remove(definitions);

  const auto goodLines = std::ranges::count(platform::readFile(sheet).value(), '\n');
  ASSERT_TRUE(platform::appendFile(sheet, "START_TEST\n;;;;;;;;testTitle;Cut short\n"));
  driver.key("F");
  // START_TEST is line goodLines + 1 and the title + 2, so the missing rest is noticed at + 3.
  expectFailure("all.csv, line " + std::to_string(goodLines + 3) + ": the block ends");
  expectSoundPage(driver, "failed");
}

TEST_F(ExportScreen, IsNotAmongTheScreensThatPlayersHave) {
  EXPECT_EQ(driver.currentScreen(), SCENE_EXPORT);
  EXPECT_FALSE(pantallas().contains(SCENE_EXPORT));
}

}  // namespace
