#pragma once

#include <QColor>
#include <QImage>
#include <vector>

namespace platform::qt {

struct Raster {
  QString path;
  QSize pixels;
  QColor tint = Qt::white;
};

/// A packaged picture drawn at a size in pixels and multiplied by a tint. Recent results are cached.
QImage rasterise(const QString& path, QSize pixels, const QColor& tint = Qt::white);

/// Draws side by side those of the pictures that are not in the cache, so that `rasterise` finds them there.
void rasteriseAll(const std::vector<Raster>& rasters);

/// How many pictures have been drawn, as opposed to found in the cache.
int rasterisedCount();

}  // namespace platform::qt
