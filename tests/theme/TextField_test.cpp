/*
 * Works a one-line and a multi-line field inside a scrolling form through simulated keys,
 * clipboard, mouse and touch, then compares the stored text, the callbacks and the cursor's place
 * with what a user would expect. Each test gets its own driver and form, and also fails if
 * warnings are left at its end.
 */
#include <gmock/gmock.h>

#include "support/Keyboard.h"

namespace {

class TextFieldTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(driver.takeWarnings(), testing::IsEmpty()); }

  Driver driver;
  Keyboard keyboard{driver};
  // The spacers make the form taller than the windows the tests resize to, so reaching a field can
  // need scrolling.
  const ui::Node form = driver.mount(R"(Scroll {
      anchors.fill: parent
      TextField { objectName: "line"; text: "inicial" }
      Item { implicitHeight: 800 }
      TextField { objectName: "notes"; multiline: true; minHeight: 84; maxHeight: 274 }
      Item { implicitHeight: 800 }
  })");
  const ui::TextField line = form.get<ui::TextField>("line");
  const ui::TextField notes = form.get<ui::TextField>("notes");
};

TEST_F(TextFieldTest, KeepsWhatIsTypedOrPasted) {
  // Qt's QTextDocument::toPlainText() turns no-break spaces into plain ones and U+2028 into a
  // newline, so these texts show whether the field keeps the originals. Typing has to replace the
  // content, as each round leaves its text there twice.
  for (const std::string text : {"  ¿Ñandú o pingüino? ", "10\u00A0km\u202F!", "uno\u2028dos\ntres\n", "a\tb",
                                 "👩‍👩‍👧 🎉", "<b>x</b> <img src=y> &amp;", "\"\\n\\\"", ""}) {
    driver.type("notes", text);
    EXPECT_EQ(notes.text(), text);
    keyboard.press("Ctrl+A Del");
    keyboard.paste(text);
    EXPECT_EQ(notes.text(), text);
    keyboard.press("Ctrl+A Ctrl+X");
    EXPECT_EQ(notes.text(), "");
    keyboard.press("Ctrl+V Ctrl+V");
    EXPECT_EQ(notes.text(), text + text);
  }
}

TEST_F(TextFieldTest, AnEditChangesNothingAroundIt) {
  int changes = 0;
  notes.onChange([&] { ++changes; });
  notes.setText("a\r\nb\u2029c\u00A0d\re🎉");
  driver.tap("notes");
  EXPECT_EQ(changes, 0);
  // Two steps right pass the "a" and then "\r\n" as one break, so the "x" lands before the "b".
  // Backspace must remove the whole emoji, which is two UTF-16 units.
  keyboard.press("Ctrl+Home Right Right");
  keyboard.write("x");
  keyboard.press("Ctrl+End Backspace");
  EXPECT_EQ(notes.text(), "a\r\nxb\u2029c\u00A0d\re");
  EXPECT_EQ(changes, 2);
}

TEST_F(TextFieldTest, ADeadKeyCountsOnlyWithItsLetter) {
  driver.type("line", "caf");
  keyboard.compose("´");
  EXPECT_EQ(line.text(), "caf");
  keyboard.write("é");
  EXPECT_EQ(line.text(), "café");
}

TEST_F(TextFieldTest, TypingReplacesWhatTheKeysOrTheMouseSelect) {
  driver.tap("line");
  keyboard.press("End Shift+Left Shift+Left");
  keyboard.write("o");
  EXPECT_EQ(line.text(), "inicio");
  const Widget box = driver.get("line");
  driver.wait(1);
  // The short text ends before the middle of the box, so this drag selects all of it.
  driver.drag({box.x + 5, box.center().y}, box.center(), 0.2);
  keyboard.write("fin");
  EXPECT_EQ(line.text(), "fin");

  notes.setText("uno\ndos\ntres");
  const Widget lines = driver.get("notes");
  driver.wait(1);
  driver.drag({lines.x + 5, lines.y + 20}, {lines.center().x, lines.y + lines.h - 20}, 0.2);
  keyboard.write("nada");
  EXPECT_EQ(notes.text(), "nada");
}

TEST_F(TextFieldTest, UndoNeverBringsBackAnEarlierText) {
  driver.type("notes", "a\u00A0b");
  keyboard.press("Return Ctrl+Z");
  EXPECT_EQ(notes.text(), "a\u00A0b");
  // This differs from the earlier text only in its plain space, so an undo that reached past
  // setText() would show.
  notes.setText("a b");
  keyboard.press("Ctrl+Z Ctrl+End");
  keyboard.write("c");
  EXPECT_EQ(notes.text(), "a bc");
}

TEST_F(TextFieldTest, EnterSubmitsOrBreaksTheLineAndTabMovesOn) {
  int submitted = 0;
  line.onSubmit([&] { ++submitted; });
  driver.touch(0, driver.get("line").center());
  driver.lift(0);
  keyboard.write("es");
  // The first Return submits the one-line field; after Tab, both Return and Shift+Return break a
  // line in the other.
  keyboard.press("Return Tab Return Shift+Return");
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(line.text(), "iniciales");
  EXPECT_EQ(notes.text(), "\n\n");
  EXPECT_TRUE(keyboard.cursorInView());
}

TEST_F(TextFieldTest, TheCursorStaysInViewAsTheTextGrowsAndTheScreenTurns) {
  driver.tap("notes");
  for (int i = 0; i < 12; ++i) {
    keyboard.write("Una línea más, y bastante larga\n");
    ASSERT_TRUE(keyboard.cursorInView()) << i;
  }
  // Twelve long lines need more than maxHeight, so the field stops growing and has to scroll
  // inside itself.
  EXPECT_EQ(notes.size().y, 274);
  for (const WindowSize size : {WindowSize{640, 360}, {360, 640}, {360, 320}, {915, 412}}) {
    driver.resize(size);
    EXPECT_TRUE(keyboard.cursorInView()) << size.width << 'x' << size.height;
  }
  keyboard.paste(std::string(20000, 'm'));
  EXPECT_TRUE(keyboard.cursorInView());
  // Scrolls the form away from the focused field, so the next key has to bring the cursor back.
  form.set("contentY", 0);
  keyboard.press("Ctrl+Home");
  EXPECT_TRUE(keyboard.cursorInView());
}

TEST_F(TextFieldTest, AFingerScrollsTheFormAndAClickBringsAHalfHiddenFieldIn) {
  const Vec2 start = driver.get("notes").center();
  const float before = driver.get("notes").y;
  driver.touch(0, start);
  for (int up = 10; up <= 100; up += 10) driver.slide(0, {start.x, start.y - static_cast<float>(up)});
  driver.lift(0);
  driver.wait(3);
  EXPECT_LT(driver.get("notes").y, before);

  // Leaves the field's top 60 pixels above the view; as it is at least 84 high, the click at y = 5
  // still hits it.
  form.set("contentY", notes.position().y + 60);
  driver.click({start.x, 5});
  EXPECT_TRUE(keyboard.cursorInView());
}

}  // namespace
