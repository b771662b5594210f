/*
 * Plays the user and the system for the app's real screens: input goes to the window as Qt events,
 * and time moves only as frames are run. Each run lives in an Impl, which holds the stage and the
 * animation clock and is replaced on a restart, while the device and its data stay. Queries first
 * bring the layout up to date, then read widgets from the canvas. Qt's warnings collect in one
 * list for the whole process until someone takes them.
 */
#include "support/Driver.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QTest>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/arranque.h"
#include "app/export/pantalla.h"
#include "engine/Datos_Globales.h"
#include "platform/clock.h"
#include "platform/qt/Stage.h"
#include "platform/qt/raster.h"
#include "platform/qt/tree.h"
#include "support/Application.h"
#include "support/inspect.h"

using namespace platform::qt;

namespace {

// Kept at file scope because Qt's message handler is a plain function and cannot carry a driver
// with it.
std::vector<std::string> warnings;

// Qt ends the process once the handler returns from a fatal message, so that one is printed at
// once; a list would be lost.
void noteWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.push_back("warning: " + message.toStdString());
}

/// Puts Qt's own animations, such as a flick, on the virtual clock.
class VirtualAnimations final : public QAnimationDriver {
 public:
  VirtualAnimations() { install(); }
  // Rounds the running total, not each frame, so that no error builds up: three frames of 1/60
  // second read 17, 33 and 50 ms.
  [[nodiscard]] qint64 elapsed() const override { return qRound64(seconds_ * 1000); }
  void pass(double seconds) {
    // Time that passes while nothing is animated is not counted; start() sets the clock back to
    // zero for the next run of animations.
    if (!isRunning()) return;
    seconds_ += seconds;
    advance();
  }

 private:
  void start() override {
    seconds_ = 0;
    QAnimationDriver::start();
  }

  double seconds_ = 0;
};

// Letters work in either case, since Qt's codes for them are the capital ASCII ones: "a" and "A"
// both give Qt::Key_A.
Qt::Key keyNamed(const std::string& name) {
  static const std::map<std::string, Qt::Key> keys = {{"Back", Qt::Key_Back},   {"Left", Qt::Key_Left},
                                                      {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},
                                                      {"Down", Qt::Key_Down},   {"Enter", Qt::Key_Return}};
  if (keys.contains(name)) return keys.at(name);
  // The cast matters because isalpha is undefined for a negative char, such as a byte of an
  // accented letter.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return static_cast<Qt::Key>(std::toupper(name[0]));
  throw DriverError("there is no key \"" + name + '"');
}

}  // namespace

struct Driver::Impl {
  explicit Impl(WindowSize size) : stage(pantallasConExportacion(), {size.width, size.height}) {
    stage.window().show();
    stage.window().requestActivate();
    // Showing and activating the window leave events behind; they are handled here, before the
    // first input.
    QCoreApplication::processEvents();
  }

  /// The canvas, laid out for the window as it is now.
  QQuickItem* canvas() {
    // A new window size reaches the content item only through an event, which must be handled
    // before the layout can settle.
    if (resized()) QCoreApplication::processEvents();
    settle(stage.canvas());
    return stage.canvas();
  }

  bool resized() { return stage.window().contentItem()->size() != stage.window().size(); }

  void mouse(QEvent::Type type, Vec2 at) {
    canvas();
    // A move keeps the buttons of the last press or release, so it counts as a drag between the
    // two and as hovering otherwise.
    if (type != QEvent::MouseMove) buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const QPointF point(at.x, at.y);
    qt_handleMouseEvent(&stage.window(), point, stage.window().mapToGlobal(point), buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, Qt::NoModifier,
                        static_cast<int>(platform::realTime() * 1000) + 1);
  }

  void finger(int id, QEventPoint::State state, Vec2 at) {
    // Made on first use, when a driver has already created the application, and then shared by
    // every later driver.
    static QPointingDevice* const glass = QTest::createTouchDevice();
    canvas();
    // A touch event tells of all the fingers on the glass. With fingers 0 and 1 down, releasing 1
    // sends 0 as a move to where it already is and 1 as a release.
    fingers[id] = QPointF(at.x, at.y).toPoint();
    auto event = QTest::touchEvent(&stage.window(), glass, false);
    for (const auto& [other, point] : fingers) {
      if (other != id || state == QEventPoint::Updated)
        event.move(other, point, &stage.window());
      else if (state == QEventPoint::Pressed)
        event.press(id, point, &stage.window());
      else
        event.release(id, point, &stage.window());
    }
    event.commit(false);
    // The window holds touch moves back until it draws.
    if (state == QEventPoint::Updated) stage.window().grabWindow();
    // Forgotten only after the event is sent, because the loop above needs the finger to report
    // its release.
    if (state == QEventPoint::Released) fingers.erase(id);
  }

  // Declared before the stage so that it is installed before the stage exists and outlives it.
  VirtualAnimations animations;
  Stage stage;
  Qt::MouseButtons buttons;
  std::map<int, QPoint> fingers;
};

// The handler goes in before the stage is built, so warnings from loading are caught. Here, in
// restart() and in the destructor, reiniciarProceso runs while no stage exists.
Driver::Driver(DeviceOptions options, WindowSize size) : device(std::move(options)) {
  ensureApplication();
  qInstallMessageHandler(noteWarning);
  reiniciarProceso();
  impl_ = std::make_unique<Impl>(size);
}

// The handler is removed last, so that warnings given while the screens are torn down are caught
// too. Those that no test took are printed.
Driver::~Driver() {
  impl_.reset();
  reiniciarProceso();
  for (const std::string& warning : takeWarnings()) fprintf(stderr, "%s\n", warning.c_str());
  qInstallMessageHandler(nullptr);
}

// Forced landscape is lifted before the size is read, and the size is read before the stage goes,
// so the next run opens in a window of the same size.
void Driver::restart() {
  impl_->stage.setLandscapeForced(false);
  const WindowSize size = windowSize();
  impl_.reset();
  reiniciarProceso();
  device.restart();
  impl_ = std::make_unique<Impl>(size);
}

// The clock moves first, so that animations and screens see the new time. Layout follows if the
// frame changed the window's size, and afterFrame sees the finished result.
void Driver::frame() {
  device.advance(kFrame);
  impl_->animations.pass(kFrame);
  impl_->stage.frame();
  if (impl_->resized()) impl_->canvas();
  QCoreApplication::sendPostedEvents();
  // No event loop runs here, so objects passed to deleteLater() go only when this event type is
  // asked for by name.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (afterFrame) afterFrame();
}

void Driver::launch() {
  // -1 means that no screen has been loaded in this run, so a fresh driver is not restarted
  // needlessly.
  if (currentScreen() != -1) restart();
  screen(Datos_Globales::SCENE_INTRO);
}

void Driver::screen(int index) {
  if (!pantallasConExportacion().contains(index))
    throw DriverError("there is no screen " + std::to_string(index));
  impl_->stage.setLandscapeForced(false);
  // The first screen of a run is not recorded as a change.
  if (currentScreen() == -1 && !Datos_Globales::juego_inicializado)
    platform::loadScreen(index);
  else
    Datos_Globales::changeScene(index, true);
  frame();
}

void Driver::open(int test) {
  Datos_Globales::Init(true, true);
  if (!Datos_Globales::buscar(test)) throw DriverError("there is no test " + std::to_string(test));
  // Set before the screen loads, and only once the number is known to belong to a test.
  Datos_Globales::ACTUAL_TEST = test;
  screen(Datos_Globales::pantallaDe(test));
}

ui::Node Driver::mount(const std::string& qml) {
  QQmlComponent component(&impl_->stage.engine());
  component.setData(
      QByteArray::fromStdString("import QtQuick\nimport QtQuick.Layouts\nimport Sondara\n" + qml), QUrl());
  return nodeOf(impl_->stage.create(component, impl_->stage.canvas()->findChild<QQuickItem*>("page")));
}

// Any widget matches by name, but only buttons, toggles and drop-downs match by text, so a plain
// text with the same words is passed over. Each match is scrolled into view in turn until one can
// be reached.
void Driver::tap(const std::string& nameOrLabel) {
  std::vector<Widget> matches = dump();
  std::erase_if(matches, [&](const Widget& widget) {
    const bool labelled = widget.kind == "button" || widget.kind == "toggle" || widget.kind == "dropdown";
    // An empty string matches nothing; otherwise it would pick the first widget without a name.
    return nameOrLabel.empty() || (widget.name != nameOrLabel && !(labelled && widget.text == nameOrLabel));
  });
  if (matches.empty()) throw DriverError('"' + nameOrLabel + "\" is not shown");
  for (const Widget& widget : matches) {
    widget.node.reveal();
    if (reachable(widget)) return tap(widget);
  }
  throw DriverError('"' + nameOrLabel + "\" is covered or out of the window");
}

// A Widget is a snapshot, so visibility is asked of the node again, and the centre is measured
// after scrolling instead of taken from the stored box.
void Driver::tap(const Widget& widget) {
  if (!widget.node.visible()) throw DriverError('"' + widget.name + "\" is not shown");
  widget.node.reveal();
  if (!reachable(widget)) throw DriverError('"' + widget.name + "\" is covered or out of the window");
  // Called only when the tap is sure to be sent.
  if (beforeTap) beforeTap(widget);
  const QPointF center = inspect::sceneBox(itemOf(widget.node)).center();
  click({static_cast<float>(center.x()), static_cast<float>(center.y())});
}

// Press and release fall into one frame, unlike press() followed by release(), which take two.
void Driver::click(Vec2 at) {
  impl_->mouse(QEvent::MouseButtonPress, at);
  release(at);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  impl_->mouse(QEvent::MouseButtonPress, from);
  // At 60 frames a second, 0.1 seconds make six moves, the last exactly on the target; zero
  // seconds still make one. The release adds a frame.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int step = 1; step <= steps; ++step)
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  release(to);
}

void Driver::press(Vec2 at) {
  impl_->mouse(QEvent::MouseButtonPress, at);
  frame();
}

void Driver::move(Vec2 to) {
  impl_->mouse(QEvent::MouseMove, to);
  frame();
}

void Driver::release(Vec2 at) {
  impl_->mouse(QEvent::MouseButtonRelease, at);
  frame();
}

void Driver::touch(int finger, Vec2 at) {
  impl_->finger(finger, QEventPoint::Pressed, at);
  frame();
}

void Driver::slide(int finger, Vec2 to) {
  impl_->finger(finger, QEventPoint::Updated, to);
  frame();
}

// Releases the finger where it last was; one that is not down makes at() throw.
void Driver::lift(int finger) {
  const QPoint at = impl_->fingers.at(finger);
  impl_->finger(finger, QEventPoint::Released, {static_cast<float>(at.x()), static_cast<float>(at.y())});
  frame();
}

// An unknown name throws before anything is sent. Only letters carry text, in the case given, so
// that a field can take them.
void Driver::key(const std::string& name) {
  const Qt::Key code = keyNamed(name);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    qt_handleKeyEvent(&impl_->stage.window(), type, code, Qt::NoModifier,
                      name.size() == 1 ? QString(name.c_str()) : QString());
  frame();
}

void Driver::type(const std::string& name, const std::string& text) { type(get(name), text); }

// The tap gives the field focus, and the text then goes to whatever item holds it, so that item is
// checked first.
void Driver::type(const Widget& field, const std::string& text) {
  if (field.kind != "field") throw DriverError('"' + field.name + "\" is not a text field");
  tap(field);
  QQuickItem* editor = impl_->stage.window().activeFocusItem();
  if (!takesText(editor)) throw DriverError('"' + field.name + "\" takes no text");
  // With everything selected, what follows replaces the old text instead of adding to it.
  QMetaObject::invokeMethod(editor, "selectAll");
  if (text.empty()) {
    qt_handleKeyEvent(&impl_->stage.window(), QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  } else {
    // Text arrives as from an input method: the whole string at once, accents included, with no
    // key for each letter.
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(editor, &event);
  }
  frame();
}

// The index is checked against the options before the list is opened. Entries are found by a name
// they all share, so no other drop-down may be open.
void Driver::choose(const std::string& name, int index) {
  const Widget dropdown = get(name);
  if (dropdown.kind != "dropdown") throw DriverError('"' + name + "\" is not a drop-down");
  if (index < 0 || index >= itemOf(dropdown.node)->property("options").toStringList().size())
    throw DriverError('"' + name + "\" has no entry " + std::to_string(index));
  tap(dropdown);
  const std::vector<Widget> entries = all("dropdown_entry");
  if (entries.empty()) throw DriverError('"' + name + "\" does not open");
  tap(entries.at(index));
}

void Driver::wait(double seconds) {
  // Rounds up to whole frames: 0.11 seconds are 6.6 frames and run 7. The small amount taken off
  // keeps a division that lands just above 6 from becoming 7. Zero runs none.
  for (long frames = std::lround(std::ceil(seconds / kFrame - 1e-6)); frames > 0; --frames) frame();
}

// Lays the canvas out again but runs no frame, so the clock stands still.
void Driver::resize(WindowSize size) {
  impl_->stage.window().resize(size.width, size.height);
  impl_->canvas();
}

void Driver::draw() {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&impl_->stage.window(), &request);
}

void Driver::shot(const std::string& file) {
  impl_->canvas();
  if (!impl_->stage.window().grabWindow().save(QString::fromStdString(file), "PNG"))
    throw DriverError("cannot write " + file);
}

Color Driver::pixel(Vec2 at) { return pixels({at}).front(); }

// One picture serves all the points, as grabbing the window is the costly part. Points are rounded
// to whole pixels and must lie inside the window.
std::vector<Color> Driver::pixels(const std::vector<Vec2>& at) {
  impl_->canvas();
  const QImage window = impl_->stage.window().grabWindow();
  std::vector<Color> colors;
  colors.reserve(at.size());
  for (const Vec2 point : at) colors.push_back(Color::rgb(window.pixel(QPointF(point.x, point.y).toPoint())));
  return colors;
}

// Compares the window as the partial repaints left it with one painted in full. Hiding the canvas
// for one draw and showing it again makes all of it count as changed.
int Driver::stalePixels() {
  QQuickWindow& window = impl_->stage.window();
  // A deep copy, so that the draws below cannot touch it.
  const QImage patched = window.grabWindow().copy();
  impl_->stage.canvas()->setOpacity(0);
  draw();
  impl_->stage.canvas()->setOpacity(1);
  const QImage whole = window.grabWindow();
  int stale = 0;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) stale += whole.pixel(x, y) == patched.pixel(x, y) ? 0 : 1;
  return stale;
}

int Driver::picturesRasterised() { return rasterisedCount(); }

int Driver::currentScreen() const { return impl_->stage.screen(); }

int Driver::picturesDrawn() { return rasterisedCount(); }

std::size_t Driver::layoutsLoaded() const { return impl_->stage.layoutsLoaded(); }

// Reading ahead goes on in real time, which running frames would not move on. Posted events are
// sent in between, and the limit turns a hang into an error.
void Driver::awaitReadAhead() {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (impl_->stage.readingAhead()) {
    if (std::chrono::steady_clock::now() > limit) throw DriverError("a layout read ahead took a minute");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QCoreApplication::sendPostedEvents();
  }
}

bool Driver::readiedAhead() const { return impl_->stage.readiedAhead(); }

WindowSize Driver::windowSize() const {
  return {impl_->stage.window().width(), impl_->stage.window().height()};
}

std::vector<Widget> Driver::dump() { return inspect::widgets(impl_->canvas()); }

std::vector<Widget> Driver::controls() { return inspect::controls(impl_->canvas()); }

std::vector<Widget> Driver::all(const std::string& name) {
  std::vector<Widget> widgets = dump();
  std::erase_if(widgets, [&](const Widget& widget) { return widget.name != name; });
  return widgets;
}

std::vector<std::string> Driver::texts(const std::string& name) {
  std::vector<std::string> list;
  for (const Widget& widget : all(name)) list.push_back(widget.text);
  return list;
}

// Takes the first in layout order when several share the name, and throws when there is none,
// where all() returns an empty list.
Widget Driver::get(const std::string& name) {
  const std::vector<Widget> widgets = all(name);
  if (widgets.empty()) throw DriverError('"' + name + "\" is not shown");
  return widgets.front();
}

bool Driver::reachable(const Widget& widget) {
  return widget.node && inspect::reachable(impl_->canvas(), itemOf(widget.node));
}

// A text that is not split has no holder and gives an empty list. The repeater that makes the
// pieces is a child of the holder too and is skipped; a piece still without text is one not laid
// out yet.
std::vector<std::pair<float, bool>> Driver::textPieces(const Widget& text) {
  std::vector<std::pair<float, bool>> pieces;
  const auto* holder = platform::qt::itemOf(text.node)->property("pieceHolder").value<QQuickItem*>();
  for (const QQuickItem* piece : holder ? holder->childItems() : QList<QQuickItem*>())
    if (!piece->inherits("QQuickRepeater"))
      pieces.emplace_back(piece->height(), !piece->property("text").toString().isEmpty());
  return pieces;
}

// Sets the offset directly, with no drag, so no flick carries it further.
void Driver::scrollText(const Widget& text, float offset) {
  platform::qt::itemOf(text.node)
      ->property("pieceView")
      .value<QQuickItem*>()
      ->setProperty("contentY", offset);
  frame();
}

// The canvas is laid out first, so warnings raised by that layout are in the result. They are
// taken from the list and so reported once.
std::vector<std::string> Driver::checkLayout() {
  std::vector<std::string> faults = inspect::layoutFaults(impl_->canvas());
  for (std::string& warning : takeWarnings()) faults.push_back(std::move(warning));
  return faults;
}

std::vector<std::string> Driver::takeWarnings() { return std::exchange(warnings, {}); }
