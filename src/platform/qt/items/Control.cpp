/*
 * Runs the handlers registered for a control's events, and turns mouse and touch input into
 * presses and clicks. Both kinds of input go through press and release, with abandon as the way
 * out when the grab is lost. A click needs a press that is still held and a release inside the
 * item; sliding out only changes the down state, which returns on sliding back.
 */
#include "platform/qt/items/Control.h"

#include <QQuickWindow>

#include "platform/qt/tree.h"
#include "platform/screens.h"

namespace platform::qt {

// An event without a handler does nothing, as its entry in the map is an empty function.
void Control::notify(const QString& event) {
  if (screenIsLeaving()) return;
  // A copy runs, so that the handler may replace itself.
  if (const auto action = handlers_[event]) action();
}

void Control::reveal() { scrollIntoView(this); }

Tappable::Tappable(QQuickItem* parent) : Control(parent, "button") {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void Tappable::click() {
  Q_EMIT clicked();
  notify("click");
}

void Tappable::press(QPointF position) {
  // A tap elsewhere ends the typing in a field.
  if (QQuickItem* typing = window()->activeFocusItem(); takesText(typing)) typing->setFocus(false);
  press_point_ = position;
  held_ = true;
  setDown(true);
  notify("press");
}

void Tappable::release(QPointF position) {
  // Worked out before abandon clears held_, while the click comes after it, so handlers find the
  // control already up.
  const bool tapped = held_ && contains(position);
  abandon();
  if (tapped) click();
}

void Tappable::abandon() {
  held_ = false;
  finger_ = -1;
  setDown(false);
}

void Tappable::setDown(bool down) {
  if (std::exchange(down_, down) != down) Q_EMIT downChanged();
}

void Tappable::mousePressEvent(QMouseEvent* event) { press(event->position()); }
void Tappable::mouseMoveEvent(QMouseEvent* event) { setDown(held_ && contains(event->position())); }
void Tappable::mouseReleaseEvent(QMouseEvent* event) { release(event->position()); }
void Tappable::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void Tappable::mouseUngrabEvent() { abandon(); }
void Tappable::touchUngrabEvent() { abandon(); }

void Tappable::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) return abandon();
  // With another finger down Qt delivers a press twice, even if the first delivery switched the control off.
  if (!isEnabled() || !isVisible()) return;
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Pressed && !held_) {
      // Set before press, whose handler may disable the control: abandon then clears the finger
      // too. A mouse press leaves it at -1.
      finger_ = point.id();
      press(point.position());
    } else if (point.id() == finger_ && point.state() == QEventPoint::Released) {
      release(point.position());
    } else if (point.id() == finger_) {
      setDown(contains(point.position()));
    }
  }
}

// A modal keeps the wheel from the items beneath it; other kinds let it through.
void Tappable::wheelEvent(QWheelEvent* event) { event->setAccepted(kind() == "modal"); }

void Tappable::itemChange(ItemChange change, const ItemChangeData& data) {
  // A control hidden or disabled while held drops its press, so the later release makes no click.
  if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue) abandon();
  Control::itemChange(change, data);
}

}  // namespace platform::qt
