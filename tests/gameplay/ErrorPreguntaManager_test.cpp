/*
 * Fills in and submits the error report form and checks when it may be sent and what it leaves in
 * the analytics file. The fixture's send() works on a form that is already open, and events()
 * reads the device's file back as one flat list. The tests compare that list with what the form
 * was given, so a field that is lost, altered or reported twice shows up.
 */
#include "gameplay/ManagerGameplay.h"
#include "platform/files.h"
#include "platform/json.h"
#include "support/games.h"
#include "support/pages.h"
#include "support/shell.h"

namespace {

using testing::ElementsAre;

struct ErrorReport : testing::Test {
  // Position 0 of the dropdown is the blank entry, so kind has to be 1 or more. The form is closed
  // at the end, and a second report has to open it again.
  void send(int kind, const std::string& text) {
    driver.choose("dropdown_tipo_error", kind);
    driver.type("input_info_adicional", text);
    driver.tap("Enviar");
    EXPECT_EQ(driver.text("popup_title"), "Notificar Error");
    driver.tap("Ok");
    EXPECT_FALSE(driver.shown("bt_enviar"));
  }

  /// The name, key and value of each line of the analytics file.
  [[nodiscard]] std::vector<std::string> events() const {
    // Each line becomes its name followed by its keys and values, so an event with one pair gives
    // three strings. A file that cannot be read counts as empty text and gives an empty list.
    std::vector<std::string> fields;
    for (const auto& line :
         split(platform::readFile(driver.device.folder() + "/analytics.jsonl").value_or(""), "\n")) {
      if (line.empty()) continue;
      const platform::Json event = platform::Json::parse(line).value();
      fields.push_back(event["event"].as<std::string>().value());
      for (const auto& [key, value] : event["values"].members())
        fields.insert(fields.end(), {key, value.as<std::string>().value()});
    }
    return fields;
  }

  Driver driver;
};

TEST_F(ErrorReport, NeedsAKindAndATextAndOpensBlankEachTime) {
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  driver.tap("bt_error");
  const auto canSend = [&] { return driver.get("bt_enviar").enabled; };
  driver.choose("dropdown_tipo_error", 1);
  EXPECT_FALSE(canSend());
  driver.type("input_info_adicional", "x");
  EXPECT_TRUE(canSend());
  driver.choose("dropdown_tipo_error", 0);
  EXPECT_FALSE(canSend());
  driver.choose("dropdown_tipo_error", 2);
  driver.type("input_info_adicional", "");
  EXPECT_FALSE(canSend());
  // Both fields are filled again before leaving, so blank fields on return prove a reset.
  driver.type("input_info_adicional", "x");

  driver.tap("Regresar");
  driver.tap("bt_error");
  EXPECT_EQ(driver.text("dropdown_tipo_error"), "Tipo de error (obligatorio)");
  EXPECT_EQ(driver.text("input_info_adicional"), "");
  EXPECT_FALSE(canSend());
  expectSoundPage(driver, "report");
  EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(ErrorReport, BeforeAnyTestItNamesTheProductAndKeepsWhateverWasTyped) {
  // Quotes, a line break, markup, a backslash, braces and accents are characters that writing JSON
  // could alter.
  const std::string typed = "Dice \"año\",\n<b>no</b> \\ {otra} línea";
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  driver.tap("bt_error");
  send(1, typed);
  EXPECT_THAT(events(), ElementsAre("Misspelling", "SP - Sondara", typed));
}

TEST_F(ErrorReport, NamesTheTestFromItsResultPageAndLaterFromTheSettings) {
  startGame(driver, Datos_Globales::TEST_AB);
  // Taken while the test is loaded, because the second report is sent after its result page has
  // been left.
  const std::string key = "SP - " + Datos_Globales::ACTUAL_BD_DATA->testTitle;
  ManagerGameplay::manager->MostrarResultados();
  driver.wait(1);
  driver.tap("bt_reportar_errores");
  send(3, "x");

  driver.tap("bt_salir");
  driver.key("Back");
  driver.screen(Datos_Globales::SCENE_SETTINGS);
  driver.tap("bt_error");
  send(2, "y");
  EXPECT_THAT(events(), ElementsAre("Other", key, "x", "Incorrect option", key, "y"));
}

}  // namespace
