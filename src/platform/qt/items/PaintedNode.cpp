#include "platform/qt/items/PaintedNode.h"

#include <QPainter>
#include <QQuickWindow>

namespace platform::qt {

bool PaintedNode::worksIn(const QQuickWindow* window) {
  return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void PaintedNode::render(const RenderState* state) {
  auto* painter = static_cast<QPainter*>(
      window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
  // The region is empty for an item that has been scrolled out of view.
  if (state->clipRegion()->isEmpty()) return;
  painter->setClipRegion(*state->clipRegion());
  painter->setTransform(matrix()->toTransform());
  painter->setOpacity(inheritedOpacity());
  paint_(*painter);
}

}  // namespace platform::qt
