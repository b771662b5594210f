#include "platform/qt/items/Box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <array>

#include "platform/qt/items/PaintedNode.h"
#include "platform/qt/items/Picture.h"

namespace platform::qt {
namespace {

struct Shape {
  QRectF rect;
  qreal radius;
  QColor color;
  QColor border_color;
  qreal border_width;

  void paint(QPainter& painter) const {
    const qreal inset = border_width / 2;
    const qreal corner = std::max(0.0, radius - inset);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border_width > 0 ? QPen(border_color, border_width) : QPen(Qt::NoPen));
    painter.setBrush(color);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), corner, corner);
  }
};

/// For a graphics card: the shape painted as small as its corners allow, with its middle stretched.
QSGNode* stretchedNode(QQuickWindow* window, Shape shape, qreal density) {
  const QSizeF size = shape.rect.size();
  const qreal edge =
      std::min({std::max(shape.radius, shape.border_width), size.width() / 2, size.height() / 2});
  const int corner = qCeil(edge * density);
  const int side = 2 * corner + 3;
  const qreal zoom = edge > 0 ? corner / edge : 1;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    shape.rect.setSize(QSizeF(side, side) / zoom);
    shape.paint(painter);
  }

  auto* root = new QSGNode;
  QSGTexture* texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
  const std::array<qreal, 4> xs = {0, edge, size.width() - edge, size.width()};
  const std::array<qreal, 4> ys = {0, edge, size.height() - edge, size.height()};
  const std::array<int, 3> from = {0, corner + 1, side - corner};
  const std::array<int, 3> span = {corner, 1, corner};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      QSGImageNode* patch = window->createImageNode();
      patch->setTexture(texture);
      patch->setOwnsTexture(row == 2 && column == 2);
      patch->setFiltering(QSGTexture::Linear);
      patch->setRect(QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])));
      patch->setSourceRect(from[column], from[row], span[column], span[row]);
      root->appendChildNode(patch);
    }
  return root;
}

}  // namespace

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  for (const auto change : {&Box::colorChanged, &Box::radiusChanged, &Box::borderChanged})
    connect(this, change, this, &Box::update);
  for (const auto change : {&Box::widthChanged, &Box::heightChanged, &Box::visibleChanged})
    connect(this, change, this, &Box::update);
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  if (size().isEmpty() || !isVisible()) return nullptr;
  const Shape shape{boundingRect(), std::min({radius_, width() / 2, height() / 2}), color_, border_color_,
                    border_width_};
  if (PaintedNode::worksIn(window()))
    return new PaintedNode(window(), shape.rect, [shape](QPainter& painter) { shape.paint(painter); });
  return stretchedNode(window(), shape, Zoom::of(this) * window()->effectiveDevicePixelRatio());
}

}  // namespace platform::qt
