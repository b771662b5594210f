#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>

#include "platform/ui.h"

struct ui::Node::Impl {
  QPointer<QQuickItem> item;
};

/// Walks and measures the tree of items.
namespace platform::qt {

ui::Node nodeOf(QQuickItem* item);
QQuickItem* itemOf(const ui::Node& node);

/// The kind of a theme control, or "" for any other item.
QString kindOf(const QQuickItem* item);
bool takesText(const QQuickItem* item);
bool scrolls(const QQuickItem* item);
/// Whether any of it lies within the window and the clipping items around it.
bool inView(const QQuickItem* item);

/// The children from the lowest drawn to the highest.
QList<QQuickItem*> paintOrder(const QQuickItem* item);

/// Visits `root` and everything shown inside it, parents first.
void forEachShown(QQuickItem* root, const std::function<void(QQuickItem*)>& visit);

/// The modal layer that is drawn over all others, or none.
QQuickItem* topModal(QQuickItem* root);

/// Lays out now what would otherwise wait for the next drawn frame.
void settle(QQuickItem* root);

void scrollIntoView(QQuickItem* item);

}  // namespace platform::qt
