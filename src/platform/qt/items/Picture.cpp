/*
 * Rasterises pictures at the device pixels that they cover and puts them into the scene graph. A
 * change of look, source, size, visibility or zoom goes through redraw(), which queues the picture
 * in a set shared by all windows and asks for an update. Before a window synchronises,
 * drawPending() rasterises the queued pictures in view as one batch. After that updatePaintNode()
 * takes its picture off the queue and wraps the image in a node. A picture out of view gets no
 * node and checks again with each frame.
 */
#include "platform/qt/items/Picture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <set>

#include "platform/qt/items/PaintedNode.h"
#include "platform/qt/raster.h"
#include "platform/qt/tree.h"

namespace platform::qt {
namespace {

/// Rounded up, so that pictures which stand edge to edge leave no gap.
QSize wholePixels(QSizeF size) { return {qCeil(size.width() - 0.01), qCeil(size.height() - 0.01)}; }

/// Unless a tween scales or turns it, the image is copied pixel for pixel, which is sharper than resampling
/// it and several times quicker.
void paint(QPainter& painter, const QRectF& target, const QImage& image, const QRect& source) {
  const QTransform to_glass = painter.deviceTransform();
  const QPointF corner = to_glass.map(target.topLeft());
  // How far the target's size on the glass is from the image's. A target 100.3 pixels wide with a
  // source of 101 misses by 0.7 and is copied; under a tween's scale of 1.2 it misses by 19.36 and
  // is resampled.
  const QPointF misfit =
      to_glass.map(target.bottomRight()) - corner - QPointF(source.width(), source.height());
  if (to_glass.isRotating() || std::max(std::abs(misfit.x()), std::abs(misfit.y())) > 1) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, source);
  } else {
    // Cancels the painter's transform, so that the next call counts in device pixels and one image
    // pixel lands on one of the glass.
    painter.setTransform(to_glass.inverted(), true);
    painter.drawImage(corner.toPoint(), image, source);
  }
}

/// The pictures that will be asked for their look when the frame is drawn.
std::set<Picture*>& pending() {
  static std::set<Picture*> pictures;
  return pictures;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : Control(parent, "picture") {
  setFlag(ItemHasContents);
  pending().insert(this);
  connect(this, &Picture::lookChanged, this, &Picture::redraw);
}

// The set holds bare pointers, so a picture left in it would be followed by drawPending() after
// its death.
Picture::~Picture() { pending().erase(this); }

void Picture::redraw() {
  pending().insert(this);
  update();
}

// A screen that comes into view shows many pictures at once, and the cores can draw them side by side.
void Picture::drawPending() {
  std::vector<Raster> rasters;
  for (const Picture* picture : pending())
    if (picture->isVisible() && inView(picture))
      if (auto raster = picture->raster()) rasters.push_back(*std::move(raster));
  rasteriseAll(rasters);
}

std::optional<Raster> Picture::raster() const {
  if (!sprite_ || !window()) return std::nullopt;
  // Device pixels per item unit. At a zoom of 0.5 and a pixel ratio of 1.5 it is 0.75, so a
  // picture drawn at 50 by 30 asks for 38 by 23 pixels.
  const qreal density = Zoom::of(this) * window()->effectiveDevicePixelRatio();
  return Raster{QString::fromStdString(sprite_.path), wholePixels(drawnSize() * density), color_};
}

// In an item of 100 by 100, a sprite of 200 by 100 is drawn at 100 by 50, or at its full 200 by
// 100 if it covers.
QSizeF Picture::drawnSize() const {
  return QSizeF(sprite_.size.x, sprite_.size.y)
      .scaled(size(), covers_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
}

void Picture::setSource(const QString& source) {
  if (source == source_) return;
  source_ = source;
  sprite_ = loadSprite(source.toStdString());
  // Can resize the item and so reach geometryChange() at once, which is why the new sprite is
  // already in place.
  setImplicitSize(sprite_.size.x, sprite_.size.y);
  redraw();
  Q_EMIT sourceChanged();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  Control::geometryChange(now, before);
  if (now.size() != before.size()) redraw();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  Control::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) redraw();
  // The mark on the window keeps this to one connection, however many pictures enter it.
  // Qt::UniqueConnection cannot do that for a static function.
  if (change == ItemSceneChange && data.window && !data.window->property("drawsPending").toBool()) {
    data.window->setProperty("drawsPending", true);
    // The signal may come from the render thread. Called directly, the batch is done before the
    // nodes are made; a queued call would come too late.
    connect(data.window, &QQuickWindow::beforeSynchronizing, data.window, &Picture::drawPending,
            Qt::DirectConnection);
  }
}

void Picture::drawOnceInView() {
  if (isVisible() && !inView(this)) return;
  // Relies on sender(), so this must run only as a slot of the window's signal. A hidden picture
  // stops waiting too, since itemChange() redraws it once it is shown.
  disconnect(sender(), nullptr, this, nullptr);
  redraw();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Done before any return, so that the request counts as settled even if nothing is drawn; a
  // later redraw() queues the picture again.
  pending().erase(this);
  delete old;
  if (!sprite_ || !isVisible()) return nullptr;
  if (!inView(this)) {
    connect(window(), &QQuickWindow::afterAnimating, this, &Picture::drawOnceInView, Qt::UniqueConnection);
    return nullptr;
  }
  const QSizeF drawn = drawnSize();
  const qreal density = Zoom::of(this) * window()->effectiveDevicePixelRatio();
  // Has a value here: the sprite was checked above, and an item being synchronised has a window.
  const Raster wanted = *raster();
  QImage image = rasterise(wanted.path, wanted.pixels, wanted.tint);
  if (image.isNull()) return nullptr;
  if (mirrored_) image = image.mirrored(true, false);

  // Centred, so a covering picture starts outside the item. Drawn at 200 by 100 in an item of 100
  // by 100, it starts at x = -50; at a density of 2 the source is then cut from pixel 100 on, 200
  // pixels wide.
  const QRectF whole(QPointF(width() - drawn.width(), height() - drawn.height()) / 2, drawn);
  const QRectF shown = whole & boundingRect();
  const QRect source =
      QRect(((shown.topLeft() - whole.topLeft()) * density).toPoint(), wholePixels(shown.size() * density)) &
      image.rect();
  if (PaintedNode::worksIn(window())) {
    // Moved onto whole pixels, the image may stick out a little.
    const qreal slack = 2 / density;
    return new PaintedNode(window(), shown.adjusted(-slack, -slack, slack, slack),
                           [=](QPainter& painter) { paint(painter, shown, image, source); });
  }
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setRect(shown);
  node->setSourceRect(source);
  return node;
}

Zoom::Zoom(QQuickItem* parent) : QQuickItem(parent) {
  setTransformOrigin(TopLeft);
  connect(this, &QQuickItem::scaleChanged, this, [this] {
    forEachShown(this, [](QQuickItem* item) {
      // A picture needs new pixels at the new scale, and only redraw() also queues it for the
      // batch; update() alone would not.
      if (auto* picture = qobject_cast<Picture*>(item))
        picture->redraw();
      else if (item->flags().testFlag(ItemHasContents))
        item->update();
    });
  });
}

qreal Zoom::of(const QQuickItem* item) {
  qreal zoom = 1;
  // Starts with the item itself and passes over the scale of anything but a Zoom: two zooms of 0.5
  // with an item scaled to 1.2 between them give 0.25.
  for (; item; item = item->parentItem())
    if (qobject_cast<const Zoom*>(item)) zoom *= item->scale();
  return zoom;
}

}  // namespace platform::qt
