#pragma once

#include <QSGRenderNode>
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

  static bool worksIn(const QQuickWindow* window);

  void render(const RenderState* state) override;
  [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering; }
  [[nodiscard]] QRectF rect() const override { return rect_; }

 private:
  QQuickWindow* window_;
  QRectF rect_;
  Paint paint_;
};

}  // namespace platform::qt
