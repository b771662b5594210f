/*
 * Drives the focused text field with real Qt events. Keys go to the window's key handling as a
 * press and a release, while text goes straight to the field as an input method event. Each kind
 * of input ends by waiting a frame through the driver, so the app has reacted before the next one
 * arrives. The field is looked up anew each time, and it is an error if the focus is on nothing
 * that takes text.
 */
#include "support/Keyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "platform/qt/Stage.h"
#include "platform/qt/tree.h"
#include "platform/unicode.h"
#include "support/inspect.h"

using namespace platform::qt;

namespace {

QQuickItem* editor() {
  QQuickItem* item = Stage::current().window().activeFocusItem();
  if (!takesText(item)) throw DriverError("no field has the keyboard");
  return item;
}

// Committing text removes the unfinished text first, which is how a `write` replaces what
// `compose` left in the field.
void sendText(const std::string& unfinished, const std::string& finished) {
  QInputMethodEvent event(QString::fromStdString(unfinished), {});
  event.setCommitString(QString::fromStdString(finished));
  QCoreApplication::sendEvent(editor(), &event);
}

}  // namespace

void Keyboard::press(const std::string& keys) {
  for (const std::string& name : split(keys, " ")) {
    // Qt parses the name, so "Shift+Right" gives one combination of key and modifiers.
    const QKeyCombination key = QKeySequence(QString::fromStdString(name))[0];
    if (key.key() == Qt::Key_unknown) throw DriverError("there is no key \"" + name + '"');
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      qt_handleKeyEvent(&Stage::current().window(), type, key.key(), key.keyboardModifiers());
    driver_.wait(Driver::kFrame);
  }
}

void Keyboard::write(const std::string& text) {
  sendText("", text);
  driver_.wait(Driver::kFrame);
}

void Keyboard::compose(const std::string& text) {
  sendText(text, "");
  driver_.wait(Driver::kFrame);
}

void Keyboard::paste(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  press("Ctrl+V");
}

bool Keyboard::cursorInView() const {
  driver_.wait(Driver::kFrame);
  settle(Stage::current().canvas());
  const QRectF cursor = editor()->mapRectToScene(editor()->property("cursorRectangle").toRectF());
  // The root has no parent and is checked even if it does not clip, because it stands for the
  // window's own edge.
  for (const QQuickItem* frame = editor(); frame; frame = frame->parentItem())
    if ((frame->clip() || !frame->parentItem()) && !inspect::sceneBox(frame).contains(cursor)) return false;
  return true;
}
