#pragma once

#include <QColor>
#include <QQuickItem>

namespace platform::qt {

/// A rounded rectangle. Qt's own is pieced together by the software renderer, which leaves seams and ragged
/// corners on a scaled canvas.
class Box : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(QColor borderColor MEMBER border_color_ NOTIFY borderChanged)
  Q_PROPERTY(qreal borderWidth MEMBER border_width_ NOTIFY borderChanged)

 public:
  explicit Box(QQuickItem* parent = nullptr);

 Q_SIGNALS:
  void colorChanged();
  void radiusChanged();
  void borderChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QColor color_ = Qt::white;
  qreal radius_ = 0;
  QColor border_color_ = Qt::black;
  qreal border_width_ = 0;
};

}  // namespace platform::qt
