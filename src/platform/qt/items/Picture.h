#pragma once

#include <QColor>
#include <optional>

#include "platform/pictures.h"
#include "platform/qt/items/Control.h"
#include "platform/qt/raster.h"

namespace platform::qt {

/// A packaged picture, centred with its proportions kept, and drawn at the size at which it reaches the
/// glass. The implicit size is the picture's own.
class Picture : public Control {
  Q_OBJECT
  Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
  /// Multiplies the picture.
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
  Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY lookChanged)
  /// Fills the item, losing what sticks out.
  Q_PROPERTY(bool covers MEMBER covers_ NOTIFY lookChanged)
  /// Showing no picture is one of its normal states.
  Q_PROPERTY(bool optional MEMBER optional_)

 public:
  explicit Picture(QQuickItem* parent = nullptr);
  ~Picture() override;

  [[nodiscard]] QString source() const { return source_; }
  void setSource(const QString& source);
  [[nodiscard]] const Sprite& sprite() const { return sprite_; }
  [[nodiscard]] bool missing() const { return !sprite_ && !(optional_ && source_.isEmpty()); }
  /// Asks for the picture to be drawn again with the frame.
  void redraw();

 Q_SIGNALS:
  void sourceChanged();
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  /// A picture that is scrolled or slid away costs nothing until it comes into view.
  void drawOnceInView();
  static void drawPending();
  /// What the picture is drawn from at the size at which it reaches the glass.
  [[nodiscard]] std::optional<Raster> raster() const;
  [[nodiscard]] QSizeF drawnSize() const;

  QString source_;
  Sprite sprite_;
  QColor color_ = Qt::white;
  bool mirrored_ = false;
  bool covers_ = false;
  bool optional_ = false;
};

/// An item whose `scale` is there to stay, unlike a tween's: the pictures inside are drawn for it.
class Zoom : public QQuickItem {
  Q_OBJECT

 public:
  explicit Zoom(QQuickItem* parent = nullptr);

  /// The product of the zooms around an item.
  static qreal of(const QQuickItem* item);
};

}  // namespace platform::qt
