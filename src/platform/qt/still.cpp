/*
 * Copies a tree of items by recursion: `likeness` makes a counterpart with the same looks, then
 * `stillCopy` adds geometry, opacity and clipping and descends into the visible children. Values
 * are read once and written as constants, so later changes of the source do not reach the copy.
 */
#include "platform/qt/still.h"

#include <QQmlProperty>
#include <vector>

#include "platform/qt/Stage.h"
#include "platform/qt/items/Box.h"
#include "platform/qt/items/Picture.h"
#include "platform/qt/tree.h"

namespace platform::qt {
namespace {

void copyProperties(QQuickItem* from, QQuickItem* to, const std::vector<const char*>& names) {
  for (const char* name : names) QQmlProperty::write(to, name, QQmlProperty::read(from, name));
}

QQuickItem* likeness(QQuickItem* source, QQuickItem* parent) {
  const auto make = [parent](const char* type) {
    return Stage::current().create(Stage::current().primitive(type), parent);
  };
  QQuickItem* copy = nullptr;
  if (source->inherits("QQuickRectangle")) {
    copy = make("Rectangle");
    copyProperties(source, copy, {"color"});
  } else if (qobject_cast<Box*>(source)) {
    copy = new Box(parent);
    copyProperties(source, copy, {"color", "radius", "borderColor", "borderWidth"});
  } else if (source->inherits("QQuickText")) {
    copy = make("Text");
    // Set before the wrap mode and the text, so that lines break at the final width from the
    // start.
    copy->setSize(source->size());
    copyProperties(
        source, copy,
        {"font", "color", "wrapMode", "horizontalAlignment", "verticalAlignment", "textFormat", "text"});
  } else if (qobject_cast<Picture*>(source)) {
    copy = new Picture(parent);
    copyProperties(source, copy, {"source", "color", "mirrored", "covers"});
  } else {
    // Other items draw nothing in the copy but still place, scale and clip their children.
    copy = qobject_cast<Zoom*>(source) ? new Zoom(parent) : new QQuickItem(parent);
  }
  return copy;
}

}  // namespace

QQuickItem* stillCopy(QQuickItem* source, QQuickItem* parent) {
  QQuickItem* copy = likeness(source, parent);
  // The offset lives in a transform that `position()` leaves out, so it is added in here.
  const Vec2 offset = nodeOf(source).offset();
  copy->setPosition(source->position() + QPointF(offset.x, offset.y));
  copy->setSize(source->size());
  copy->setTransformOrigin(source->transformOrigin());
  copy->setScale(source->scale());
  copy->setRotation(source->rotation());
  copy->setOpacity(source->opacity());
  copy->setClip(source->clip());
  // `z` is not copied, so the order of creation alone has to keep the siblings' stacking.
  for (QQuickItem* child : paintOrder(source))
    if (child->isVisible()) stillCopy(child, copy);
  return copy;
}

}  // namespace platform::qt
