#include "platform/qt/items/DrawingPad.h"

#include <QPainter>
#include <QQuickPaintedItem>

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

QRectF DrawingPad::Segment::bounds() const {
  return QRectF(line.p1(), line.p2()).normalized().adjusted(-width, -width, width, width);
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
  segments_.clear();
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
  const QRectF whole = sheet_->boundingRect();
  const QRectF patch = painter.hasClipping() ? painter.clipBoundingRect() & whole : whole;
  repainted_ = patch.width() * patch.height() / (whole.width() * whole.height());
  painter.drawImage(whole, rasterise(source(), whole.size().toSize()));

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(pageToSheet(), true);
  const QRectF changed = pageToSheet().inverted().mapRect(patch);
  for (const Segment& segment : segments_) {
    if (!segment.bounds().intersects(changed)) continue;
    painter.setPen(QPen(segment.color, segment.width, Qt::SolidLine, Qt::RoundCap));
    if (segment.line.isNull())
      painter.drawPoint(segment.line.p1());
    else
      painter.drawLine(segment.line);
  }
}

void DrawingPad::drawTo(QPointF position) {
  if (!page_) return;
  const QPointF point = pageToSheet().inverted().map(mapToItem(sheet_, position));
  if (pen_ == point) return;
  segments_.push_back({{pen_.value_or(point), point}, brush_color_, brush_width_});
  pen_ = point;
  const QRect patch =
      (pageToSheet().mapRect(segments_.back().bounds()) & sheet_->boundingRect()).toAlignedRect();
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
