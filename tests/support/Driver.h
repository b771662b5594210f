#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "support/TestDevice.h"

struct WindowSize {
  int width = 360;
  int height = 640;
};

/// The sizes at which every screen must work.
inline constexpr WindowSize kWindowSizes[] = {{360, 640}, {412, 915}, {768, 1024},
                                              {640, 360}, {915, 412}, {1024, 768}};

/// A widget as it is shown now. The box is in window pixels.
struct Widget {
  std::string name;
  /// button, text, picture, slider, toggle, dropdown, field, modal or group.
  std::string kind;
  /// Without markup; a button's is its label.
  std::string text;
  std::string picture;
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool enabled = true;
  /// How full a slider is, the entry chosen in a drop-down, or 1 for a toggle that is on.
  float value = 0;
  Color color;
  ui::Node node;

  [[nodiscard]] Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

struct DriverError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Runs the real screens with no display, on a virtual clock. What cannot be done throws a `DriverError`.
/// Every input is followed by one frame.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Driver(DeviceOptions options = {}, WindowSize size = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  /// As the app starts.
  void launch();
  void screen(int index);
  /// Runs the start-up, makes that test current and loads its screen.
  void open(int test);
  /// Ends the run and begins the next on the same data, with no screen yet.
  void restart();
  /// Puts a layout given as QML text on the screen, for tests of the toolkit itself.
  ui::Node mount(const std::string& qml);

  /// By name or by a button's whole label; of several, the first that nothing covers.
  void tap(const std::string& nameOrLabel);
  void tap(const Widget& widget);
  void click(Vec2 at);
  void drag(Vec2 from, Vec2 to, double seconds);
  void press(Vec2 at);
  void move(Vec2 to);
  void release(Vec2 at);
  void touch(int finger, Vec2 at);
  void slide(int finger, Vec2 to);
  void lift(int finger);
  /// Back, Left, Right, Up, Down, Enter or a letter.
  void key(const std::string& name);
  /// Replaces the text of a field.
  void type(const std::string& name, const std::string& text);
  void type(const Widget& field, const std::string& text);
  void choose(const std::string& name, int index);
  void wait(double seconds);
  void resize(WindowSize size);

  /// Repaints what has changed, as the app would after a frame. The driver draws only when asked.
  void draw();
  void shot(const std::string& file);
  /// The colour drawn at a point of the window.
  Color pixel(Vec2 at);
  /// The colours at many points, read from one picture of the window.
  std::vector<Color> pixels(const std::vector<Vec2>& at);
  /// How many pixels the repaints so far have left other than a repaint of the whole window makes them.
  int stalePixels();
  static int picturesRasterised();

  [[nodiscard]] int currentScreen() const;
  [[nodiscard]] WindowSize windowSize() const;
  /// Running totals, which leave out what was found in a cache.
  [[nodiscard]] static int picturesDrawn();
  [[nodiscard]] std::size_t layoutsLoaded() const;
  /// Waits on the real clock until the layouts read ahead are read, as the intro's two seconds let them be.
  void awaitReadAhead();
  [[nodiscard]] bool readiedAhead() const;
  /// The widgets shown, scrolled-away ones included, in the layout's order.
  std::vector<Widget> dump();
  /// Those of them that take input now: under a modal layer, only its own.
  std::vector<Widget> controls();
  std::vector<Widget> all(const std::string& name);
  Widget get(const std::string& name);
  bool shown(const std::string& name) { return !all(name).empty(); }
  std::string text(const std::string& name) { return get(name).text; }
  std::vector<std::string> texts(const std::string& name);
  /// Whether a press on its centre would reach it, as things are scrolled now.
  bool reachable(const Widget& widget);
  /// A long text shown in pieces: from the top, the height of each and whether it is laid out yet.
  std::vector<std::pair<float, bool>> textPieces(const Widget& text);
  /// Scrolls such a text to that offset from its top, and draws a frame.
  void scrollText(const Widget& text, float offset);

  /// What is wrong with the screen as it stands, and the warnings that Qt has given since the last call.
  std::vector<std::string> checkLayout();
  std::vector<std::string> takeWarnings();

  TestDevice device;
  std::function<void()> afterFrame;
  /// Runs before each tap on a widget, whoever asks for it.
  std::function<void(const Widget&)> beforeTap;

 private:
  struct Impl;
  void frame();

  std::unique_ptr<Impl> impl_;
};
