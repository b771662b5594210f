#include "platform/qt/items/DrawingPad.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <algorithm>
#include <cmath>

#include "platform/qt/items/Picture.h"
#include "platform/qt/raster.h"

namespace platform::qt {

/// The pixels of the page, one for each of the window's: a patch repainted at any other scale leaves seams.
class DrawingPad::Sheet final : public QQuickPaintedItem {
 public:
  explicit Sheet(DrawingPad* pad) : QQuickPaintedItem(pad), pad_(*pad) { setTransformOrigin(TopLeft); }

  void paint(QPainter* painter) override { pad_.paint(*painter); }

 private:
  DrawingPad& pad_;
};

namespace {

/// How much of a pixel a line with `radius` on either side of its middle covers, where the pixel's centre is
/// `distance` from that middle.
float coverage(qreal distance, qreal radius) {
  return static_cast<float>(
      std::clamp(std::min(radius, distance + 0.5) - std::max(-radius, distance - 0.5), 0.0, 1.0));
}

qreal distanceTo(QPointF point, QPointF from, QPointF to) {
  const QPointF along = to - from;
  const qreal length = QPointF::dotProduct(along, along);
  const qreal t = length > 0 ? std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0) : 0;
  const QPointF off = point - (from + along * t);
  return std::hypot(off.x(), off.y());
}

/// `ink` and `under` are premultiplied.
QRgb blend(QRgb under, QRgb ink, float amount) {
  const auto weight = static_cast<unsigned>(std::lround(amount * 255));
  const auto channel = [&](int shift) {
    return ((((ink >> shift) & 0xFFU) * weight + ((under >> shift) & 0xFFU) * (255 - weight) + 127) / 255)
           << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

void DrawingPad::Stroke::add(QPointF point) {
  points.push_back(point);
  bounds |= QRectF(point, point).adjusted(-width, -width, width, width);
}

DrawingPad::DrawingPad(QQuickItem* parent) : Control(parent, "drawing"), sheet_(new Sheet(this)) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void DrawingPad::setSource(const QString& source) {
  page_ = loadSprite(source.toStdString());
  setImplicitSize(page_.size.x, page_.size.y);
  sheet_->update();
}

void DrawingPad::reset() {
  strokes_.clear();
  sheet_->update();
}

void DrawingPad::componentComplete() {
  Control::componentComplete();
  for (const QQuickItem* holder = parentItem(); holder; holder = holder->parentItem())
    if (qobject_cast<const Zoom*>(holder))
      connect(holder, &QQuickItem::scaleChanged, this, &DrawingPad::fitSheet);
  fitSheet();
}

void DrawingPad::geometryChange(const QRectF& now, const QRectF& before) {
  Control::geometryChange(now, before);
  fitSheet();
}

void DrawingPad::fitSheet() {
  // The page has moved under the finger, which must not draw a line to its new place.
  pen_.reset();
  const qreal zoom = Zoom::of(this);
  sheet_->setSize((size() * zoom).toSize());
  sheet_->setScale(1 / zoom);
  sheet_->update();
}

QTransform DrawingPad::pageToSheet() const {
  return QTransform::fromScale(sheet_->width() / page_.size.x, sheet_->height() / page_.size.y);
}

void DrawingPad::paint(QPainter& painter) {
  if (!page_) return;
  const QRect whole = sheet_->boundingRect().toAlignedRect();
  const QRect patch = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() & whole : whole;
  if (patch.isEmpty()) return;
  repainted_ = static_cast<qreal>(patch.width() * patch.height()) / (whole.width() * whole.height());
  QImage pixels =
      rasterise(source(), whole.size()).copy(patch).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ink(pixels, patch.topLeft());
  painter.drawImage(patch.topLeft(), pixels);
}

void DrawingPad::ink(QImage& patch, QPoint corner) const {
  const QTransform toPatch = pageToSheet() * QTransform::fromTranslate(-corner.x(), -corner.y());
  const QRectF shown = toPatch.inverted().mapRect(QRectF(patch.rect()));
  const qreal pixelsPerUnit = std::sqrt(toPatch.determinant());
  const int width = patch.width();
  // How much of each pixel the stroke being laid covers: the most that any of its pieces does, so that where
  // pieces overlap, at their joins or where the stroke turns back, the pixel still takes the ink once.
  std::vector<float> cover(static_cast<std::size_t>(width) * patch.height());
  const auto at = [&](int x, int y) -> float& { return cover[static_cast<std::size_t>(y) * width + x]; };
  for (const Stroke& stroke : strokes_) {
    if (!stroke.bounds.intersects(shown)) continue;
    const qreal radius = stroke.width / 2 * pixelsPerUnit;
    QRect covered;
    // A dot is a piece from its one point to itself.
    const std::size_t first = stroke.points.size() > 1 ? 1 : 0;
    for (std::size_t i = first; i < stroke.points.size(); ++i) {
      const QPointF from = toPatch.map(stroke.points[i - first]);
      const QPointF to = toPatch.map(stroke.points[i]);
      const qreal reach = radius + 1;
      const QRect box =
          QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect() & patch.rect();
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          at(x, y) = std::max(at(x, y), coverage(distanceTo(QPointF(x + 0.5, y + 0.5), from, to), radius));
      covered |= box;
    }
    const QRgb ink = qPremultiply(stroke.color.rgba());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(patch.scanLine(y));
      for (int x = covered.left(); x <= covered.right(); ++x) {
        if (at(x, y) > 0) row[x] = blend(row[x], ink, at(x, y));
        at(x, y) = 0;
      }
    }
  }
}

void DrawingPad::drawTo(QPointF position) {
  if (!page_) return;
  const QPointF point = pageToSheet().inverted().map(mapToItem(sheet_, position));
  if (pen_ == point) return;
  // A brush chosen by another finger while this one draws takes over from where the pen is.
  const bool goesOn = pen_ && !strokes_.empty() && strokes_.back().color == brush_color_ &&
                      strokes_.back().width == brush_width_;
  if (!goesOn) {
    strokes_.push_back({{}, brush_color_, brush_width_, {}});
    if (pen_) strokes_.back().add(*pen_);
  }
  strokes_.back().add(point);
  const qreal width = brush_width_;
  const QRectF piece =
      QRectF(pen_.value_or(point), point).normalized().adjusted(-width, -width, width, width);
  pen_ = point;
  const QRect patch = (pageToSheet().mapRect(piece) & sheet_->boundingRect()).toAlignedRect();
  // To Qt an empty patch means the whole sheet.
  if (!patch.isEmpty()) sheet_->update(patch);
}

void DrawingPad::liftPen() {
  pen_.reset();
  finger_.reset();
}

void DrawingPad::mousePressEvent(QMouseEvent* event) { drawTo(event->position()); }
void DrawingPad::mouseMoveEvent(QMouseEvent* event) { drawTo(event->position()); }
void DrawingPad::mouseUngrabEvent() { liftPen(); }
void DrawingPad::touchUngrabEvent() { liftPen(); }

void DrawingPad::mouseReleaseEvent(QMouseEvent* event) {
  drawTo(event->position());
  liftPen();
}

void DrawingPad::touchEvent(QTouchEvent* event) {
  if (event->type() == QEvent::TouchCancel) return liftPen();
  for (const QEventPoint& point : event->points()) {
    if (point.state() == QEventPoint::Pressed && !finger_) finger_ = point.id();
    if (point.id() != finger_) continue;
    drawTo(point.position());
    if (point.state() == QEventPoint::Released) liftPen();
  }
}

}  // namespace platform::qt
