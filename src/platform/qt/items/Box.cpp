/*
 * Draws a rounded rectangle with an optional border into Qt's scene graph. A change of colour,
 * radius, border, size or visibility asks for an update, and updatePaintNode then deletes the old
 * node and builds a new one from a Shape, a copy of the item's values. PaintedNode::worksIn picks
 * the way: PiecedShape fills whole pixels through a QPainter and shares its corner discs between
 * boxes, while stretchedNode cuts a small painted texture into nine patches.
 */
#include "platform/qt/items/Box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <array>
#include <map>
#include <mutex>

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
    // A pen runs along the middle of its line, so the outline moves in by half the border to keep
    // the border inside the rectangle. With radius 10 and border 4 the path is inset by 2 with
    // corners of 8, and the outer edge still turns at 10.
    const qreal inset = border_width / 2;
    const qreal corner = std::max(0.0, radius - inset);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border_width > 0 ? QPen(border_color, border_width) : QPen(Qt::NoPen));
    painter.setBrush(color);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), corner, corner);
  }
};

/// For the software renderer, which fills plain rectangles far quicker than a smooth outline: a tall box is
/// put on whole pixels and made of three of them and the quarters of a disc.
class PiecedShape {
 public:
  explicit PiecedShape(const Shape& shape) : shape_(shape) {}

  void operator()(QPainter& painter) {
    constexpr int kTall = 32;
    const QTransform to_glass = painter.deviceTransform();
    const QRectF exact = to_glass.mapRect(shape_.rect);
    // A QRect includes its last pixel, hence the minus one: 10.4 to 50.6 becomes pixels 10 to 50,
    // 41 wide.
    const QRect box(exact.topLeft().toPoint(), exact.bottomRight().toPoint() - QPoint(1, 1));
    if (to_glass.isRotating() || shape_.border_width > 0 || box.height() < kTall)
      return shape_.paint(painter);

    const int r =
        std::min({qRound(shape_.radius * std::abs(to_glass.m11())), box.width() / 2, box.height() / 2});
    // A null image is 0 wide, so square corners ask for no disc.
    if (disc_.width() != 2 * r) disc_ = discOf(r, shape_.color);
    // Cancels the painter's transform, so that the coordinates below are device pixels.
    painter.setTransform(to_glass.inverted(), true);
    const int right = box.x() + box.width() - r;
    const int bottom = box.y() + box.height() - r;
    // The pieces must not overlap, or a translucent colour would be laid twice.
    painter.fillRect(box.x(), box.y() + r, box.width(), box.height() - 2 * r, shape_.color);
    if (r == 0) return;
    for (const auto& [y, from] : {std::pair(box.y(), 0), std::pair(bottom, r)}) {
      painter.drawImage(box.x(), y, disc_, 0, from, r, r);
      painter.fillRect(box.x() + r, y, box.width() - 2 * r, r, shape_.color);
      painter.drawImage(right, y, disc_, r, from, r, r);
    }
  }

 private:
  /// A grid of buttons has as many boxes as buttons, and few corners: each is painted once.
  static QImage discOf(int radius, const QColor& color) {
    constexpr std::size_t kMostKept = 256;
    static std::mutex guard;
    static std::map<std::pair<int, quint64>, QImage> discs;
    const std::lock_guard lock(guard);
    // Copies of a QImage share its pixels by reference count, so discs still held by a PiecedShape
    // outlive the clearing.
    if (discs.size() >= kMostKept) discs.clear();
    QImage& disc = discs[{radius, static_cast<quint64>(color.rgba64())}];
    if (disc.isNull()) {
      disc = QImage(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
      if (disc.isNull()) return disc;
      disc.fill(Qt::transparent);
      QPainter painter(&disc);
      Shape{disc.rect(), static_cast<qreal>(radius), color, {}, 0}.paint(painter);
    }
    return disc;
  }

  Shape shape_;
  QImage disc_;
};

/// For a graphics card: the shape painted as small as its corners allow, with its middle stretched.
QSGNode* stretchedNode(QQuickWindow* window, Shape shape, qreal density) {
  const QSizeF size = shape.rect.size();
  const qreal edge =
      std::min({std::max(shape.radius, shape.border_width), size.width() / 2, size.height() / 2});
  const int corner = qCeil(edge * density);
  // Radius 10 at density 1.5 gives corners of 15 pixels in an image of 33. Of the three pixels
  // between them only the middle one is stretched, so linear filtering meets the same colour on
  // either side.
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
      // The patches share one texture, so a single one may own it, or it would be freed more than
      // once.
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
  // These signals are inherited from QQuickItem, so their pointers have another type and cannot
  // join the list above.
  for (const auto change : {&Box::widthChanged, &Box::heightChanged, &Box::visibleChanged})
    connect(this, change, this, &Box::update);
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  if (size().isEmpty() || !isVisible()) return nullptr;
  // Opposite corners may at most meet: radius 50 on a box of 100 by 20 becomes 10.
  const Shape shape{boundingRect(), std::min({radius_, width() / 2, height() / 2}), color_, border_color_,
                    border_width_};
  if (PaintedNode::worksIn(window())) return new PaintedNode(window(), shape.rect, PiecedShape(shape));
  return stretchedNode(window(), shape, Zoom::of(this) * window()->effectiveDevicePixelRatio());
}

}  // namespace platform::qt
