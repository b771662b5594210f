/*
 * Links nodes to Qt Quick items and answers questions about the item tree: what is shown, what
 * lies on top and what is in view. It also forces pending layout and scrolls items into sight.
 * Measurements are right only once the layout is settled, so callers that need exact geometry run
 * `settle` first.
 */
#include "platform/qt/tree.h"

#include <algorithm>

#include "platform/qt/items/Control.h"

namespace platform::qt {
namespace {

/// The least change of a scroll position that shows the span from `first` to `last`, or its start.
qreal scrolledTo(qreal position, qreal first, qreal last, qreal view, qreal content) {
  // With a view of 200 at position 0, the span 300 to 340 gives 140, which just shows its end. The
  // span 300 to 600 does not fit, and the outer `min` gives its start, 300.
  const qreal wanted = std::min(std::max(position, last - view), first);
  return std::clamp(wanted, 0.0, std::max(0.0, content - view));
}

}  // namespace

// A null item still gets an `Impl`, and `itemOf` then returns null, just as it does once the item
// has been deleted.
ui::Node nodeOf(QQuickItem* item) { return ui::Node(std::make_shared<ui::Node::Impl>(ui::Node::Impl{item})); }

QQuickItem* itemOf(const ui::Node& node) { return node.impl() ? node.impl()->item.data() : nullptr; }

QString kindOf(const QQuickItem* item) {
  const auto* widget = qobject_cast<const Control*>(item);
  return widget ? widget->kind() : QString();
}

bool takesText(const QQuickItem* item) {
  return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool scrolls(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

bool inView(const QQuickItem* item) {
  QRectF box = item->mapRectToScene(item->boundingRect());
  // The topmost item stands for the window, so it bounds the box even when it does not clip.
  for (const QQuickItem* holder = item->parentItem(); holder; holder = holder->parentItem())
    if (holder->clip() || !holder->parentItem()) box &= holder->mapRectToScene(holder->boundingRect());
  return !box.isEmpty();
}

QList<QQuickItem*> paintOrder(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  return children;
}

void forEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
  if (!root->isVisible()) return;
  visit(root);
  for (QQuickItem* child : root->childItems()) forEachShown(child, visit);
}

QQuickItem* topModal(QQuickItem* root) {
  if (!root->isVisible()) return nullptr;
  QQuickItem* top = kindOf(root) == "modal" ? root : nullptr;
  // Later children are drawn higher, so the last find wins, and a modal inside another beats the
  // outer one.
  for (QQuickItem* child : paintOrder(root))
    if (QQuickItem* inner = topModal(child)) top = inner;
  return top;
}

void settle(QQuickItem* root) {
  // A text's height follows from its width, and the layouts around it from that: repeat until nothing moves.
  constexpr int kMostPasses = 20;
  std::size_t before = 0;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    std::size_t shape = 1;
    forEachShown(root, [&shape](QQuickItem* item) {
      item->ensurePolished();
      shape = qHashMulti(shape, item->x(), item->y(), item->width(), item->height(), item->implicitHeight());
    });
    // Stops after a pass that leaves the geometry as the one before did, so at least two passes
    // normally run. The limit ends layouts that never come to rest.
    if (std::exchange(before, shape) == shape) return;
  }
}

void scrollIntoView(QQuickItem* item) {
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (!scrolls(view)) continue;
    const auto number = [view](const char* name) { return view->property(name).toReal(); };
    // Mapped anew for each view, because scrolling an inner one has already moved the item within
    // the outer ones.
    const QRectF box =
        item->mapRectToItem(view->property("contentItem").value<QQuickItem*>(), item->boundingRect());
    view->setProperty("contentX", scrolledTo(number("contentX"), box.left(), box.right(), view->width(),
                                             number("contentWidth")));
    view->setProperty("contentY", scrolledTo(number("contentY"), box.top(), box.bottom(), view->height(),
                                             number("contentHeight")));
  }
}

}  // namespace platform::qt
