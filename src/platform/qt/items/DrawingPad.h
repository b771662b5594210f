#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "platform/pictures.h"
#include "platform/qt/items/Control.h"

class QPainter;

namespace platform::qt {

/// A page to draw on with the mouse or one finger. Strokes are kept as lines in the units of the page's
/// picture, so they stay sharp and in place at whatever size the page is shown. Each stroke is laid on the
/// page at once, as the ground that its pieces cover together, so it has one ink all along however much its
/// pieces overlap.
class DrawingPad : public Control {
  Q_OBJECT
  /// The blank page, which fills the item and gives it its implicit size.
  Q_PROPERTY(QString source READ source WRITE setSource)
  Q_PROPERTY(QColor brushColor MEMBER brush_color_)
  Q_PROPERTY(qreal brushWidth MEMBER brush_width_)
  Q_PROPERTY(qreal repainted READ repainted)

 public:
  explicit DrawingPad(QQuickItem* parent = nullptr);

  [[nodiscard]] QString source() const { return QString::fromStdString(page_.path); }
  void setSource(const QString& source);
  [[nodiscard]] qreal repainted() const { return repainted_; }
  void reset();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;

 private:
  class Sheet;

  struct Stroke {
    /// One point for a dot.
    std::vector<QPointF> points;
    QColor color;
    qreal width;
    /// What the stroke may touch, with room for the edge's shading.
    QRectF bounds;

    void add(QPointF point);
  };

  void fitSheet();
  [[nodiscard]] QTransform pageToSheet() const;
  void paint(QPainter& painter);
  void ink(QImage& patch, QPoint corner) const;
  void drawTo(QPointF position);
  void liftPen();

  Sheet* sheet_;
  Sprite page_;
  QColor brush_color_ = Qt::black;
  qreal brush_width_ = 1;
  std::vector<Stroke> strokes_;
  /// Where the stroke under way has got to.
  std::optional<QPointF> pen_;
  std::optional<int> finger_;
  qreal repainted_ = 0;
};

}  // namespace platform::qt
