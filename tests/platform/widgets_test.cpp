/*
 * Drives the toolkit as a user would, through touches, keys and pixels, and checks what widgets
 * show and which handlers run. Most tests mount a scrap of layout in a fresh window, attach
 * handlers that append to a shared list of events, act through the driver and compare the list,
 * whose order matters. Time passes through the driver's waits, so tweens, scrolling and delayed
 * calls are checked at chosen moments. Pages mounted in a loop are destroyed before the next,
 * since names and layout faults would otherwise mix.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/markup.h"
#include "platform/tween.h"
#include "support/Driver.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Toolkit : public testing::Test {
 protected:
  // The line break ends the anchors binding, so that content may begin with a property of the
  // wrapping Item, such as its objectName, as well as with children.
  ui::Node mount(const std::string& content) {
    return driver.mount("Item { anchors.fill: parent\n" + content + "}");
  }

  // One unit of the canvas is one pixel.
  Driver driver{{}, {600, 1040}};
  std::vector<std::string> events;
};

TEST(Markup, OnlyOurTagsCount) {
  // Known tags vanish and <br> becomes a line break. Unknown tags, entities and tags with a bad
  // value stay as typed, and a closing tag with nothing to close is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b><u>b</u><br><size=40>c</size><color=#007684>d</color><#f00>e", "ab\ncde"},
      {"1 < 2 > 0 <<b>3</b>>", "1 < 2 > 0 <3>"},
      {"<i>a</i><img src='file:///etc/passwd'>&amp;", "<i>a</i><img src='file:///etc/passwd'>&amp;"},
      {"<size=x><size=-3><size=99999999999><color=red><#12><b",
       "<size=x><size=-3><size=99999999999><color=red><#12><b"},
      {"</b></size></color>a", "a"}};
  for (const auto& [markup, shown] : cases) EXPECT_EQ(ui::withoutMarkup(markup), shown);

  // Colours nest: closing the red one returns to 007684 for "c", and closing that one leaves "d"
  // unstyled. The four runs are a, b, c and d.
  const auto runs = ui::parseMarkup("<#007684>a<color=#FF0000><b>b</b></color>c</color>d");
  ASSERT_EQ(runs.size(), 4U);
  EXPECT_TRUE(runs[1].bold);
  EXPECT_EQ(runs[2].color, Color::rgb(0x007684));
  EXPECT_FALSE(runs[3].styled());
}

TEST_F(Toolkit, TextLoadsNothingAndWhatAUserTypedIsNeverMarkup) {
  const auto label = mount("Label { objectName: 'label'; width: 600 }").get<ui::Text>("label");
  label.setText("<b>x</b><img src='nowhere.png'>");
  EXPECT_EQ(driver.text("label"), "x<img src='nowhere.png'>");
  // The same kind of tags that setText obeys must appear literally here.
  label.setPlainText("<b>x</b><br>");
  EXPECT_EQ(driver.text("label"), "<b>x</b><br>");
  driver.pixel({});
  EXPECT_THAT(driver.checkLayout(), IsEmpty());
}

TEST_F(Toolkit, TextShrinksToFitEvenWithAbsoluteSizes) {
  const auto label =
      mount("Label { objectName: 'label'; width: 300; height: 90; size: 60 }").get<ui::Text>("label");
  // A sentence that has to wrap, a tag asking for more than the label's own 60, and a single word
  // of 22 letters with no space to wrap at.
  for (const char* text : {"Una frase que no cabe a su tamaño", "<size=90>Grande</size> y otra cosa",
                           "Esternocleidomastoideo"}) {
    label.setText(text);
    EXPECT_THAT(driver.checkLayout(), IsEmpty()) << text;
  }
}

TEST_F(Toolkit, ATextThatMustShrinkTakesTheLargestSizeThatFits) {
  // The size at which a label shows a text, and whether all of it is then inside its box.
  const auto shown = [&](const std::string& text, int size, int smallest) {
    // The second label's binding reports on the first: the font size in use and whether the
    // content stays within the box, with half a pixel of slack. The test can then read the outcome
    // as text, such as "40 fits".
    const ui::Node page =
        mount("Label { id: label; width: 300; height: 120; size: " + std::to_string(size) +
              "; minSize: " + std::to_string(smallest) + "; text: '" + text +
              "' }\nLabel { objectName: 'reading'; y: 300; width: 600; plain: true; text: "
              "label.body.font.pixelSize + (label.body.contentHeight <= label.height + 0.5 && "
              "label.body.contentWidth <= label.body.width + 0.5 ? ' fits' : ' spills') }");
    std::string reading = driver.text("reading");
    // Without this, the next call would find two labels named "reading".
    page.destroy();
    return reading;
  };
  // A word too wide for the box is left out: held at a size, a label cuts it rather than spill.
  for (const char* text : {"Una frase que no cabe a su tamaño",
                           "Dos líneas que a su tamaño serían seis o siete, y que apenas caben",
                           "<size=90>Grande</size> y <b>otra</b> cosa"}) {
    const std::string chosen = shown(text, 60, 20);
    // Reads the leading number and stops at the space before "fits".
    const int size = std::stoi(chosen);
    EXPECT_EQ(chosen, std::to_string(size) + " fits") << text;
    EXPECT_LT(size, 60) << text;
    // Passing the same number as size and minSize leaves the label no room to shrink. If every
    // larger size up to 60 spills, the chosen one is the largest that fits.
    for (int larger = size + 1; larger <= 60; ++larger)
      EXPECT_EQ(shown(text, larger, larger), std::to_string(larger) + " spills") << text;
  }
}

TEST_F(Toolkit, LayoutCheckCatchesEachFault) {
  // Each layout must raise exactly one fault, so it has to be sound in all other respects. The
  // numbers sit just over a limit: 560 + 80 = 640 passes the 600-pixel width, and a text at y 1030
  // has 10 pixels left of the 1040. A control of 80 by 80 is large enough, one of 80 by 60 is not.
  const std::pair<const char*, const char*> cases[] = {
      {"Label { y: 300; width: 100; height: 30; text: 'mucho más texto del que cabe' }", "text clipped"},
      {"Label { size: 14; minSize: 14; text: 'a' }", "text too small"},
      {"Board { width: 300; height: 300; Label { text: 'a' } }", "text too small"},
      {"Label { y: 1030; text: 'a' }", "text out of view"},
      {"Label { text: 'uno' } Label { x: 10; text: 'dos' }", "overlaps"},
      {"Label { text: '年' }", "no glyph"},
      {"Tappable { x: 560; width: 80; height: 80 }", "off the canvas"},
      {"Tappable { width: 80; height: 60 }", "control too small"},
      {"Tappable { width: 80; height: 80 } Tappable { width: 90; height: 90 }", "control covered"},
      {"Picture { source: 'graphics/none' }", "no picture"},
      {"Rectangle { radius: 4 }", "use a Box"},
      {"Item { width: nothing.width }", "ReferenceError"}};
  for (const auto& [layout, fault] : cases) {
    const ui::Node page = mount(std::string("objectName: 'page'\n") + layout);
    EXPECT_THAT(driver.checkLayout(), ElementsAre(HasSubstr(fault))) << layout;
    page.destroy();
  }
}

TEST_F(Toolkit, AMissingOrMistakenNameSaysWhich) {
  const ui::Node page = mount("Label { objectName: 'txt' }");
  // The message must contain the name asked for, both when nothing has it and when the node is of
  // another type.
  EXPECT_THAT([&] { (void)page.get("bt_nada"); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("bt_nada")));
  EXPECT_THAT([&] { (void)page.get<ui::Button>("txt"); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("txt")));
}

TEST_F(Toolkit, AHandlerMayReplaceItselfAndDestroyItsButton) {
  const auto button = mount("Button { objectName: 'bt'; text: 'Hola' }").get<ui::Button>("bt");
  // The handler replaces itself while it runs and then reads its own capture, so the running
  // function and its note must outlive the replacement. The second handler goes further and
  // destroys its button before it records anything.
  button.onClick([this, button, note = std::string(100, 'a')] {
    button.onClick([this, button] {
      button.destroy();
      events.emplace_back("second");
    });
    events.push_back(note.substr(99));
  });
  // The driver finds the button first by its caption, then by its object name.
  driver.tap("Hola");
  driver.tap("bt");
  EXPECT_THAT(events, ElementsAre("a", "second"));
  EXPECT_THROW(driver.tap("bt"), DriverError);
  // A handle may outlive its button: calls through it do nothing, and it tests as false.
  button.setText("nadie");
  EXPECT_FALSE(button);
}

TEST_F(Toolkit, TwoFingersPressTwoButtonsAndADisabledOrAbandonedOneDoesNothing) {
  const ui::Node page = mount("Button { objectName: 'a' } Button { objectName: 'b'; x: 300 }");
  for (const char* name : {"a", "b"})
    page.get<ui::Button>(name).onClick([this, name] { events.emplace_back(name); });
  int pointer = 0;
  platform::onPointer([&](platform::PointerEvent) { ++pointer; });
  // Both fingers are down at once and the second lifts first. The events come as b, a because a
  // click belongs to the release, not the press.
  driver.touch(1, {30, 30});
  driver.touch(2, {330, 30});
  driver.lift(2);
  driver.lift(1);
  EXPECT_THAT(events, ElementsAre("b", "a"));
  driver.touch(1, {300, 600});
  driver.lift(1);
  EXPECT_EQ(pointer, 4) << "the first finger of each touch, down and up";

  // Pressed on one button and released over the other, the drag must click neither. With the tap
  // on the disabled button after it, the count stays at two.
  driver.drag({30, 30}, {330, 30}, 0.1);
  page.get("b").setInteractable(false);
  driver.tap("b");
  EXPECT_EQ(events.size(), 2U);
}

TEST_F(Toolkit, DraggingAListScrollsItWithoutTappingAndATapReachesItsEnd) {
  const ui::Node page = mount(
      "Scroll { anchors.fill: parent; Repeater { model: 40; Button { objectName: 'bt'; text: index; "
      "Layout.fillWidth: true } } }");
  // All forty buttons share one name, so each handler records its own caption to tell them apart.
  for (const auto& button : page.all<ui::Button>("bt"))
    button.onClick([this, button] { events.push_back(button.text()); });
  // Moves the finger up 600 pixels; the wait then lets the list come to rest before its position
  // is read.
  driver.drag({300, 850}, {300, 250}, 0.3);
  driver.wait(3);
  const float dragged = driver.get("bt").y;
  EXPECT_LT(dragged, -500);

  driver.touch(1, {300, 250});
  // Slides back down from 250 to 650, 400 pixels in steps of 50. The check asks for only half of
  // that.
  for (int y = 300; y < 700; y += 50) driver.slide(1, {300, static_cast<float>(y)});
  driver.lift(1);
  driver.wait(3);
  EXPECT_GT(driver.get("bt").y, dragged + 200);

  driver.tap("39");
  // A single event also shows that neither drag counted as a tap on a button it crossed.
  EXPECT_THAT(events, ElementsAre("39"));
}

TEST_F(Toolkit, ValuesTellOnlyOfTheUsersChanges) {
  const ui::Node page = mount(
      "Dropdown { objectName: 'list'; width: 300 } TextField { objectName: 'field'; y: 100; width: 300 } "
      "Toggle { objectName: 'toggle'; y: 200 }");
  const auto list = page.get<ui::Dropdown>("list");
  const auto field = page.get<ui::TextField>("field");
  const auto toggle = page.get<ui::Toggle>("toggle");
  // The handlers are attached before the values are set from code, so a notice sent for those
  // changes would show up in the events.
  list.onChange([&] { events.push_back(list.text()); });
  field.onChange([&] { events.push_back(field.text()); });
  toggle.onChange([&] { events.emplace_back(toggle.isOn() ? "on" : "off"); });
  platform::onKeyDown(platform::Key::Back, [&] { events.emplace_back("back"); });
  list.setOptions({"uno", "dos", "tres"});
  field.setText("antes");
  toggle.setOn(true);

  driver.tap("list");
  // The open list keeps taps from the toggle. The first Back closes the list and must not reach
  // the app's own handler, which is why "back" appears once, at the end.
  EXPECT_THROW(driver.tap("toggle"), DriverError);
  driver.key("Back");
  // Options count from 0, so 2 picks "tres".
  driver.choose("list", 2);
  driver.type("field", "después");
  driver.tap("toggle");
  driver.key("Back");
  EXPECT_THAT(events, ElementsAre("tres", "después", "off", "back"));
}

TEST_F(Toolkit, ATintMultipliesAndAStillCopyKeepsWhatWasShown) {
  const ui::Node page = mount(
      "Card { objectName: 'card'; x: 20; width: 200; height: 200; Picture { objectName: 'img'; source: "
      "'graphics/ui/icons/star'; width: 100; height: 100 } }");
  const ui::Node card = page.get("card");
  page.get("img").setColor(Color::rgb(0x007684));
  // The copy is taken between the two tints, so it must keep the first one.
  const ui::Node copy = card.copy(page);
  page.get("img").setColor(Color::black());
  copy.setOffset({300, 0});
  // The picture spans x 20 to 120, with its centre at 70. The copy's is 300 further right, and
  // (470, 150) lies on the copied card but outside its picture, where the tint must not reach.
  EXPECT_EQ(driver.pixel({70, 50}), Color::black());
  EXPECT_EQ(driver.pixel({370, 50}), Color::rgb(0x007684));
  EXPECT_EQ(driver.pixel({470, 150}), Color::white());
  // The copy's nodes can't be found by name, so lookups still reach the original alone.
  EXPECT_EQ(driver.all("img").size(), 1U);
}

TEST_F(Toolkit, TweensWaitEndOnTargetAndLetTheAppSleep) {
  const ui::Node page =
      mount("Item { objectName: 'a' } Item { objectName: 'b'; x: 400; Item { objectName: 'tile' } }");
  const ui::Node tile = page.get("tile");
  // The two times add up to 0.75 seconds. The waits look at 0.2, when the tile is still at 400, at
  // 0.7, just before the end, and at 0.75.
  ui::glide(tile, page.get("a"), {0.5, 0.25}, [&] { events.emplace_back("arrived"); });
  ui::punch(tile, 0.25F, 0.15);
  ui::shake(page, 4, 0.5);
  ui::scaleTo(page, 3, {1, 0.1}, [&] { events.emplace_back("cancelled"); }).cancel();
  driver.wait(0.2);
  EXPECT_EQ(tile.centerIn(page).x, 400);
  driver.wait(0.5);
  EXPECT_THAT(events, IsEmpty());
  driver.wait(0.05);
  EXPECT_THAT(events, ElementsAre("arrived"));
  // Exact equality is intended: movements must finish on their target, with no rounding left over
  // from the last step.
  EXPECT_EQ(tile.centerIn(page), Vec2{});
  EXPECT_EQ(page.offset(), Vec2{});
  EXPECT_EQ(tile.scale() * page.scale(), 1);
  // An infinite idle time means that nothing is scheduled any more, so the app needn't wake for
  // another frame.
  EXPECT_TRUE(std::isinf(platform::scheduler::idleTime()));
}

TEST_F(Toolkit, WhatAScreenStartedGoesWithIt) {
  const ui::Node page = mount("");
  const auto late = [this] { events.emplace_back("late"); };
  // Three ways in which work can outlast a screen: a delayed call, a key handler and a wrapped
  // answer that arrives late. All of them share one callback, so any event at all is a failure.
  platform::after(0.1, late);
  platform::onKeyDown(platform::Key::Up, late);
  const auto answer = platform::whileOnScreen(late);
  driver.screen(4);
  answer();
  driver.key("Up");
  driver.wait(1);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(page);
}

TEST_F(Toolkit, ForcedLandscapeTurnsOrLetterboxesAndGivesTheShapeBack) {
  driver.resize({412, 915});
  platform::forceLandscape();
  // The turn is checked after one frame has passed.
  driver.wait(Driver::kFrame);
  EXPECT_EQ(driver.windowSize().width, 915);
  EXPECT_EQ(platform::canvasSize().y, 600);

  // The window is upright again while landscape is still forced, so the 1040 by 600 canvas is
  // scaled by 520 / 1040 = 0.5 to 520 by 300. Centred in a height of 900, it covers y 300 to 600:
  // row 290 is in the black bar and row 310 on the canvas.
  driver.resize({520, 900});
  EXPECT_EQ(platform::canvasSize(), (Vec2{1040, 600}));
  EXPECT_EQ(driver.pixel({260, 290}), Color::black());
  EXPECT_NE(driver.pixel({260, 310}), Color::black());

  platform::autoRotate();
  driver.wait(Driver::kFrame);
  // The height is the 915 from before landscape was forced, not the 900 set in between.
  EXPECT_EQ(driver.windowSize().height, 915);
  EXPECT_FALSE(platform::isLandscape());
}

}  // namespace
