/*
 * Sends text commands to one driver and compares the JSON text of the answers. The commands share
 * the driver's state, so their order matters: the first ones lead to the screen that the dump
 * describes.
 */
#include <gmock/gmock.h>

#include "support/commands.h"

namespace {

TEST(Drive, AnswersEachCommandAndReportsSoundsOnce) {
  Driver driver;
  for (const char* command : {"open 68", "wait 0.8", "size 640 360", "tap Continuar", "wait 0.5"})
    EXPECT_EQ(runCommand(driver, command).text(), R"({"ok":true})") << command;

  const std::string dump = runCommand(driver, "dump").text();
  EXPECT_THAT(dump, testing::StartsWith(R"({"ok":true,"screen":3,"widgets":[)"));
  EXPECT_THAT(dump, testing::HasSubstr(
                        R"({"name":"bt_menu","kind":"button","text":"","picture":"graphics/ui/icons/back",)"
                        R"("x":14,"y":10,"w":46,"h":48,"enabled":true})"));
  EXPECT_THAT(dump, testing::EndsWith(R"("sounds":["sfx_swap_in","sfx_boton"],"links":[]})"));
  // The dump above already handed over the sounds, so the next one lists none.
  EXPECT_THAT(runCommand(driver, "dump")["sounds"].items(), testing::IsEmpty());

  // Only the start of each answer is compared, which leaves the error's wording free.
  for (const char* bad :
       {"dance", "open 3", "screen 99", "tap bt_continuar", "tap", "wait", "wait -1", "size 0 5", "key Space",
        "click 3", "type bt_menu a", "choose bt_menu 0", "shot /nowhere/a.png"})
    EXPECT_THAT(runCommand(driver, bad).text(), testing::StartsWith(R"({"ok":false,"error":")")) << bad;
}

}  // namespace
