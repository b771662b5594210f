#include "platform/qt/items/Picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/qt/raster.h"
#include "platform/qt/tree.h"

namespace platform::qt {

Picture::Picture(QQuickItem* parent) : Control(parent, "picture") {
  setFlag(ItemHasContents);
  connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::setSource(const QString& source) {
  if (source == source_) return;
  source_ = source;
  sprite_ = loadSprite(source.toStdString());
  setImplicitSize(sprite_.size.x, sprite_.size.y);
  update();
  Q_EMIT sourceChanged();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  Control::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  Control::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  if (!sprite_ || !isVisible()) return nullptr;
  const QSizeF drawn = QSizeF(sprite_.size.x, sprite_.size.y)
                           .scaled(size(), covers_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  const qreal density = Zoom::of(this) * window()->effectiveDevicePixelRatio();
  QImage image = rasterise(QString::fromStdString(sprite_.path), (drawn * density).toSize(), color_);
  if (image.isNull()) return nullptr;
  if (mirrored_) image = image.mirrored(true, false);

  const QRectF whole(QPointF(width() - drawn.width(), height() - drawn.height()) / 2, drawn);
  const QRectF shown = whole & boundingRect();
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setRect(shown);
  node->setSourceRect(
      covers_ ? QRectF((shown.topLeft() - whole.topLeft()) * density, shown.size() * density) & image.rect()
              : QRectF(image.rect()));
  return node;
}

Zoom::Zoom(QQuickItem* parent) : QQuickItem(parent) {
  setTransformOrigin(TopLeft);
  connect(this, &QQuickItem::scaleChanged, this, [this] {
    forEachShown(this, [](QQuickItem* item) {
      if (item->flags().testFlag(ItemHasContents)) item->update();
    });
  });
}

qreal Zoom::of(const QQuickItem* item) {
  qreal zoom = 1;
  for (; item; item = item->parentItem())
    if (qobject_cast<const Zoom*>(item)) zoom *= item->scale();
  return zoom;
}

}  // namespace platform::qt
