/*
 * Carries out the calls of `Node` and its typed variants on live Qt Quick items. A node refers to
 * its item weakly, so calls first resolve it with `itemOf`; for a vanished item, property reads
 * give zero or empty values and writes do nothing. Properties go through `write` and `read`, while
 * questions of geometry go through `measured`, which settles the layout first. A missing widget, a
 * wrong kind or a property that cannot be written throws `std::logic_error`. New items come from
 * the current `Stage`.
 */
#include "platform/ui.h"

#include <QColor>
#include <QFont>
#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlProperty>
#include <stdexcept>

#include "platform/qt/Stage.h"
#include "platform/qt/items/Control.h"
#include "platform/qt/items/DrawingPad.h"
#include "platform/qt/items/FittedText.h"
#include "platform/qt/items/Picture.h"
#include "platform/qt/still.h"
#include "platform/qt/tree.h"

namespace ui {

using namespace platform::qt;

namespace {

QString qstring(std::string_view text) { return QString::fromUtf8(QByteArrayView(text)); }

Vec2 vec(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

// Moves an item by a transform, leaving its `x` and `y` to the layout. The item is its QObject
// parent, which lets `of` find it among the children and deletes it along with the item.
class Shift final : public QQuickTransform {
 public:
  explicit Shift(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

  static Shift* of(const QQuickItem* item) {
    for (QObject* child : item->children())
      if (auto* shift = dynamic_cast<Shift*>(child)) return shift;
    return nullptr;
  }

  [[nodiscard]] Vec2 by() const { return by_; }
  void setBy(Vec2 by) {
    by_ = by;
    // Makes the item apply the transform again; a new `by_` alone would not move it.
    update();
  }
  void applyTo(QMatrix4x4* matrix) const override { matrix->translate(by_.x, by_.y); }

 private:
  Vec2 by_;
};

/// Unlike a plain write, this also ends the layout's binding on the property.
void write(const Node& node, const char* property, const QVariant& value) {
  QQuickItem* item = itemOf(node);
  if (item && !QQmlProperty::write(item, property, value))
    throw std::logic_error("cannot write \"" + std::string(property) + "\" of \"" +
                           item->objectName().toStdString() + '"');
}

// An invalid QVariant converts to 0, false or an empty text, which is what getters return for an
// empty node or an unknown property.
QVariant read(const Node& node, const char* property) {
  const QQuickItem* item = itemOf(node);
  return item ? item->property(property) : QVariant();
}

/// The item, laid out for the content that it has now.
QQuickItem* measured(const Node& node) {
  QQuickItem* item = itemOf(node);
  // Settles the whole canvas, not just this item, since its size and place can depend on the
  // layouts around it.
  if (item) settle(Stage::current().canvas());
  return item;
}

// Searches depth first, each parent before its children, and stops once `most` are found. A
// negative `most` sets no limit, as the size never equals it.
void collect(const QQuickItem* root, const QString& name, int most, QList<QQuickItem*>& found) {
  for (QQuickItem* child : root->childItems()) {
    if (found.size() == most) return;
    if (child->objectName() == name) found.append(child);
    collect(child, name, most, found);
  }
}

}  // namespace

std::vector<std::shared_ptr<Node::Impl>> Node::find(std::string_view name, std::string_view kind,
                                                    int most) const {
  QList<QQuickItem*> found;
  if (const QQuickItem* root = itemOf(*this)) collect(root, qstring(name), most, found);
  // Thrown also for an empty node, so a returned list has at least one entry.
  if (found.isEmpty()) throw std::logic_error("the layout has no widget \"" + std::string(name) + '"');
  std::vector<std::shared_ptr<Impl>> widgets;
  for (QQuickItem* item : found) {
    if (!kind.empty() && kindOf(item) != qstring(kind))
      throw std::logic_error("the widget \"" + std::string(name) + "\" is not a " + std::string(kind));
    widgets.push_back(nodeOf(item).impl_);
  }
  return widgets;
}

Node::operator bool() const { return itemOf(*this) != nullptr; }
// Compares items, not `Impl` objects, since `nodeOf` makes a new one at each call. Two empty nodes
// are equal.
bool Node::operator==(const Node& other) const { return itemOf(*this) == itemOf(other); }

void Node::setName(std::string_view name) const { write(*this, "objectName", qstring(name)); }
void Node::show(bool shown) const { write(*this, "visible", shown); }
bool Node::visible() const { return read(*this, "visible").toBool(); }
void Node::setAlpha(float alpha) const { write(*this, "opacity", alpha); }
void Node::setInteractable(bool interactable) const { write(*this, "enabled", interactable); }
bool Node::interactable() const { return read(*this, "enabled").toBool(); }

Color Node::color() const {
  const auto color = read(*this, "color").value<QColor>();
  // `rgb()` leaves out the alpha, which is added back on a scale of 0 to 1: 51 becomes 0.2.
  return Color::rgb(color.rgb()).withAlpha(static_cast<float>(color.alpha()) / 255);
}

Vec2 Node::position() const {
  const QQuickItem* item = measured(*this);
  return item ? vec(item->position()) : Vec2{};
}

void Node::setPosition(Vec2 position) const {
  write(*this, "x", position.x);
  write(*this, "y", position.y);
}

Vec2 Node::offset() const {
  const Shift* shift = *this ? Shift::of(itemOf(*this)) : nullptr;
  return shift ? shift->by() : Vec2{};
}

void Node::setOffset(Vec2 offset) const {
  QQuickItem* item = itemOf(*this);
  if (!item) return;
  // The first offset creates the transform and later ones reuse it, because a second transform
  // would add to the first.
  Shift* shift = Shift::of(item);
  (shift ? shift : new Shift(item))->setBy(offset);
}

Vec2 Node::size() const {
  const QQuickItem* item = measured(*this);
  return item ? vec({item->width(), item->height()}) : Vec2{};
}

void Node::setSize(Vec2 size) const {
  const QQuickItem* holder = itemOf(parent());
  // A Qt Quick layout sets the width and height of its children itself and would overwrite them,
  // so there the implicit size is given as the wish.
  const bool laidOut = holder && holder->inherits("QQuickLayout");
  write(*this, laidOut ? "implicitWidth" : "width", size.x);
  write(*this, laidOut ? "implicitHeight" : "height", size.y);
}

float Node::scale() const { return read(*this, "scale").toFloat(); }
void Node::setScale(float scale) const { write(*this, "scale", scale); }

// The centre passes through all transforms between the two items, offsets and scales included.
// With an empty `other` the result is in scene coordinates.
Vec2 Node::centerIn(const Node& other) const {
  const QQuickItem* item = measured(*this);
  return item ? vec(item->mapToItem(itemOf(other), item->boundingRect().center())) : Vec2{};
}

Node Node::parent() const { return *this ? nodeOf(itemOf(*this)->parentItem()) : Node(); }

// A Repeater is itself a child item beside those it creates; it is left out so that indices count
// real content.
std::vector<Node> Node::children() const {
  std::vector<Node> nodes;
  if (const QQuickItem* item = itemOf(*this))
    for (QQuickItem* child : item->childItems())
      if (!child->inherits("QQuickRepeater")) nodes.push_back(nodeOf(child));
  return nodes;
}

void Node::setParent(const Node& parent) const {
  if (*this && parent) itemOf(*this)->setParentItem(itemOf(parent));
}

// The index counts among the siblings without this node. Moving A to 1 in A, B, C leaves B, C and
// puts A before C: B, A, C. A negative index means first, one past the end means last.
void Node::setOrder(int index) const {
  std::vector<Node> others = parent().children();
  std::erase(others, *this);
  if (others.empty()) return;
  if (index < std::ssize(others))
    itemOf(*this)->stackBefore(itemOf(others[std::max(index, 0)]));
  else
    itemOf(*this)->stackAfter(itemOf(others.back()));
}

// Climbs from the item to just below `within` and lifts each ancestor on the way, since `z` only
// orders siblings. An item at 0 among siblings at 0 and 3 goes to 1 and then to 4. An empty
// `within` lets the climb reach the root.
void Node::raise(const Node& within) const {
  for (QQuickItem* item = itemOf(*this); item && item != itemOf(within) && item->parentItem();
       item = item->parentItem())
    for (const QQuickItem* sibling : item->parentItem()->childItems())
      if (sibling != item && sibling->z() >= item->z()) item->setZ(sibling->z() + 1);
}

void Node::reveal() const {
  if (QQuickItem* item = measured(*this)) scrollIntoView(item);
}

Node Node::copy(const Node& parent) const {
  QQuickItem* source = measured(*this);
  if (!source || !parent) return {};
  // Made apart and then moved in, since `parent` may lie inside what is being copied.
  QQuickItem* still = stillCopy(source, Stage::current().overlay());
  QQuickItem* holder = itemOf(parent);
  still->setParentItem(holder);
  // `setParentItem` changes only where it is drawn. This hands over ownership too, so that the
  // copy is deleted with its holder.
  still->setParent(holder);
  still->setProperty("floats", true);
  // Zooms of 2 at the source and 0.5 at the holder make the scale four times as large. This comes
  // before the centring, because a new scale can move the centre.
  still->setScale(still->scale() * Zoom::of(source->parentItem()) / Zoom::of(holder));
  const QPointF center = source->boundingRect().center();
  // Both centres are taken in the holder's coordinates: with the source at (100, 50) and the copy
  // at (30, 20), the copy moves by (70, 30).
  still->setPosition(still->position() + source->mapToItem(holder, center) -
                     still->mapToItem(holder, center));
  return nodeOf(still);
}

void Node::destroy() const {
  QQuickItem* item = itemOf(*this);
  if (!item) return;
  // One of its own handlers may be running.
  item->setVisible(false);
  // The item lives on until the event loop deletes it, and without its name `find` no longer
  // matches it.
  item->setObjectName({});
  item->deleteLater();
  // Empties at once every node that shares this `Impl`. Nodes with an `Impl` of their own stay set
  // until the deletion.
  impl_->item.clear();
}

void Node::set(const char* property, bool value) const { write(*this, property, value); }
void Node::set(const char* property, int value) const { write(*this, property, value); }
void Node::set(const char* property, double value) const { write(*this, property, value); }
void Node::set(const char* property, const std::string& value) const {
  write(*this, property, qstring(value));
}
void Node::set(const char* property, Vec2 value) const { write(*this, property, QSizeF(value.x, value.y)); }

void Node::set(const char* property, Color value) const {
  write(*this, property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
}

void Node::set(const char* property, const std::vector<std::string>& value) const {
  QStringList list;
  for (const std::string& text : value) list.append(qstring(text));
  write(*this, property, list);
}

double Node::number(const char* property) const { return read(*this, property).toDouble(); }
std::string Node::string(const char* property) const {
  return read(*this, property).toString().toStdString();
}

// Does nothing for an empty node or an item that is not a `Control`.
void Node::handle(const char* event, Action action) const {
  if (auto* widget = qobject_cast<Control*>(itemOf(*this))) widget->handle(event, std::move(action));
}

// Both setters write `plain` first, so that it already has its new value when the text changes.
void Captioned::setText(const std::string& markup) const {
  set("plain", false);
  set("text", markup);
}

void Captioned::setPlainText(const std::string& text) const {
  set("plain", true);
  set("text", text);
}

Vec2 Button::pressPoint() const { return vec(read(*this, "pressPoint").toPointF()); }
int Text::fontSize() const {
  // Measured first, so that the font is read after the layout has settled.
  const auto* label = qobject_cast<FittedText*>(measured(*this));
  return label ? label->body()->property("font").value<QFont>().pixelSize() : 0;
}

float Text::preferredWidth() const {
  const QQuickItem* item = measured(*this);
  return item ? static_cast<float>(item->implicitWidth()) : 0;
}

void TextField::edit() const {
  if (QQuickItem* item = itemOf(*this)) QMetaObject::invokeMethod(item, "edit");
}

void Dropdown::setOptions(const std::vector<std::string>& options) const {
  // Reset before the list changes, so that an index from a longer old list does not meet a shorter
  // new one.
  setValue(0);
  set("options", options);
}

void Drawing::setBrush(Color color, float width) const {
  set("brushColor", color);
  set("brushWidth", width);
}

void Drawing::reset() const {
  if (auto* pad = qobject_cast<DrawingPad*>(itemOf(*this))) pad->reset();
}

// Gives null when `component` holds no QML component or the parent is empty.
std::shared_ptr<Node::Impl> Template::instantiate(const Node& parent) const {
  auto* component = read(*this, "component").value<QQmlComponent*>();
  if (!component || !parent) return nullptr;
  return std::make_shared<Impl>(Impl{Stage::current().create(*component, itemOf(parent))});
}

void preload(std::string_view path) { Stage::current().preload(qstring(path)); }

Node load(std::string_view path, const Node& parent) {
  if (!parent) return {};
  return nodeOf(Stage::current().create(Stage::current().layout(qstring(path)), itemOf(parent)));
}

}  // namespace ui
