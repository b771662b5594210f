#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSGRenderNode>
#include <QTransform>
#include <functional>

class QPainter;
class QQuickWindow;

namespace platform::qt {

/// For the software renderer: paints straight onto the window, in the item's units and within `rect`.
class PaintedNode final : public QSGRenderNode {
 public:
  using Paint = std::function<void(QPainter&)>;

  PaintedNode(QQuickWindow* window, const QRectF& rect, Paint paint)
      : window_(window), rect_(rect), paint_(std::move(paint)) {}
  /// Paints in the units of `item`, this node's item, as precisely as the renderer draws the letters of a
  /// text. The transform that it hands a node like this one is rounded to single precision, which puts the
  /// odd letter a 64th of a pixel aside, and so draws its edges otherwise.
  PaintedNode(QQuickWindow* window, const QQuickItem* item, const QRectF& rect, Paint paint)
      : window_(window), item_(item), rect_(rect), paint_(std::move(paint)) {}

  static bool worksIn(const QQuickWindow* window);

  void render(const RenderState* state) override;
  [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering; }
  [[nodiscard]] QRectF rect() const override { return rect_; }

 private:
  [[nodiscard]] QTransform transform() const;

  QQuickWindow* window_;
  QPointer<const QQuickItem> item_;
  QRectF rect_;
  Paint paint_;
};

}  // namespace platform::qt
