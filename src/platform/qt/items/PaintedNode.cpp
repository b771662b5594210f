#include "platform/qt/items/PaintedNode.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QThread>
#include <ranges>
#include <vector>

namespace platform::qt {
namespace {

/// The transform that the renderer gives what an item draws, as Qt makes it: each item's own to single
/// precision, and these multiplied from the window down to double precision.
QTransform rendererTransform(const QQuickItem* item) {
  std::vector<const QQuickItem*> chain;
  for (; item; item = item->parentItem()) chain.push_back(item);
  QTransform whole;
  for (const QQuickItem* one : std::views::reverse(chain)) {
    QMatrix4x4 own;
    if (one->x() != 0 || one->y() != 0) own.translate(one->x(), one->y());
    if (one->scale() != 1 || one->rotation() != 0) {
      const QPointF origin = one->transformOriginPoint();
      own.translate(origin.x(), origin.y());
      if (one->scale() != 1) own.scale(one->scale(), one->scale());
      if (one->rotation() != 0) own.rotate(one->rotation(), 0, 0, 1);
      own.translate(-origin.x(), -origin.y());
    }
    whole = own.toTransform() * whole;
  }
  return whole;
}

}  // namespace

bool PaintedNode::worksIn(const QQuickWindow* window) {
  return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void PaintedNode::render(const RenderState* state) {
  auto* painter = static_cast<QPainter*>(
      window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
  // The region is empty for an item that has been scrolled out of view.
  if (state->clipRegion()->isEmpty()) return;
  painter->setClipRegion(*state->clipRegion());
  painter->setTransform(transform());
  painter->setOpacity(inheritedOpacity());
  paint_(*painter);
}

QTransform PaintedNode::transform() const {
  const QTransform rounded = matrix()->toTransform();
  // The items are read only on their own thread, where they stand as they were given to the renderer. Where
  // the transform made from them does not round to the renderer's, one of them has more than a position, a
  // scale and a turn, and the renderer's is taken.
  if (!item_ || QThread::currentThread() != item_->thread()) return rounded;
  const QTransform exact = rendererTransform(item_);
  return QMatrix4x4(exact) == *matrix() ? exact : rounded;
}

}  // namespace platform::qt
