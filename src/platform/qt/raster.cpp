#include "platform/qt/raster.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QResource>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <mutex>
#include <numeric>
#include <vector>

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

QString keyOf(const Raster& raster) {
  return QString("%1 %2 %3 %4")
      .arg(raster.path)
      .arg(raster.pixels.width())
      .arg(raster.pixels.height())
      .arg(raster.tint.rgba());
}

void draw(const Raster& raster, QImage& image) {
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QSvgRenderer(":/pictures/" + raster.path + ".svg").render(&painter);
  painter.end();
  if (raster.tint != Qt::white) multiply(image, raster.tint);
}

/// Letters cost a thread far more than shapes do: it reads the typeface afresh at each size that it meets.
/// Asked under `mutex`.
bool drawsLetters(const QString& path) {
  static QHash<QString, bool> known;
  const auto found = known.constFind(path);
  if (found != known.constEnd()) return *found;
  return known[path] = QResource(":/pictures/" + path + ".svg").uncompressedData().contains("<text");
}

QCache<QString, QImage>& cache() {
  static QCache<QString, QImage> images(kCacheBytes);
  return images;
}

/// Qt hands pieces of every larger shape to its thread pool and waits for them, which takes longer than the
/// painting. It does not when the painter is itself in the pool.
std::vector<QImage> drawInPool(const std::vector<Raster>& rasters) {
  mountResources();
  // Made here, since memory that a thread of the pool takes stays with that thread's heap once freed.
  std::vector<QImage> images;
  for (const Raster& raster : rasters)
    images.emplace_back(raster.pixels, QImage::Format_ARGB32_Premultiplied);
  // The longest drawings are begun first, so that none of them waits behind the short ones.
  std::vector<std::size_t> order(rasters.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_partition(order, [&](std::size_t i) { return drawsLetters(rasters[i].path); });
  QSemaphore done;
  for (const std::size_t i : order) {
    QThreadPool::globalInstance()->start([&, i] {
      const QSemaphoreReleaser releaser(done);
      draw(rasters[i], images[i]);
    });
  }
  done.acquire(static_cast<int>(rasters.size()));
  drawn += static_cast<int>(rasters.size());
  return images;
}

}  // namespace

QImage rasterise(const QString& path, QSize pixels, const QColor& tint) {
  if (pixels.isEmpty()) return {};
  const std::scoped_lock lock(mutex);
  const Raster raster{path, pixels, tint};
  const QString key = keyOf(raster);
  if (const QImage* cached = cache().object(key)) return *cached;
  QImage image = drawInPool({raster}).front();
  cache().insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

void rasteriseAll(const std::vector<Raster>& rasters) {
  const std::scoped_lock lock(mutex);
  std::vector<Raster> missing;
  QStringList keys;
  for (const Raster& raster : rasters) {
    const QString key = keyOf(raster);
    if (raster.pixels.isEmpty() || keys.contains(key) || cache().contains(key)) continue;
    missing.push_back(raster);
    keys.append(key);
  }
  if (missing.size() < 2) return;
  std::vector<QImage> images = drawInPool(missing);
  for (std::size_t i = 0; i < images.size(); ++i)
    cache().insert(keys[static_cast<qsizetype>(i)], new QImage(images[i]), images[i].sizeInBytes());
}

int rasterisedCount() {
  const std::scoped_lock lock(mutex);
  return drawn;
}

}  // namespace platform::qt
