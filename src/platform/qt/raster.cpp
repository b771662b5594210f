#include "platform/qt/raster.h"

#include <QCache>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <mutex>

#include "platform/qt/resources.h"

namespace platform::qt {
namespace {

constexpr qsizetype kCacheBytes = qsizetype{10} << 20;

// The graphics-card renderer asks for pictures from a thread of its own.
std::mutex mutex;
int drawn = 0;

void multiply(QImage& image, const QColor& tint) {
  const QRgb by = qPremultiply(tint.rgba());
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = row; pixel != row + image.width(); ++pixel)
      *pixel = qRgba(qRed(*pixel) * qRed(by) / 255, qGreen(*pixel) * qGreen(by) / 255,
                     qBlue(*pixel) * qBlue(by) / 255, qAlpha(*pixel) * qAlpha(by) / 255);
  }
}

/// Qt hands pieces of every larger shape to its thread pool and waits for them, which takes longer than the
/// painting. It does not when the painter is itself in the pool.
QImage draw(const QString& file, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    const QSemaphoreReleaser releaser(done);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(file).render(&painter);
  });
  done.acquire();
  return image;
}

}  // namespace

QImage rasterise(const QString& path, QSize pixels, const QColor& tint) {
  if (pixels.isEmpty()) return {};
  const std::scoped_lock lock(mutex);
  static QCache<QString, QImage> cache(kCacheBytes);
  const QString key =
      QString("%1 %2 %3 %4").arg(path).arg(pixels.width()).arg(pixels.height()).arg(tint.rgba());
  if (const QImage* cached = cache.object(key)) return *cached;

  mountResources();
  QImage image = draw(":/pictures/" + path + ".svg", pixels);
  if (tint != Qt::white) multiply(image, tint);
  ++drawn;
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

int rasterisedCount() {
  const std::scoped_lock lock(mutex);
  return drawn;
}

}  // namespace platform::qt
