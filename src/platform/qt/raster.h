#pragma once

#include <QColor>
#include <QImage>

namespace platform::qt {

/// A packaged picture drawn at a size in pixels and multiplied by a tint. Recent results are cached.
QImage rasterise(const QString& path, QSize pixels, const QColor& tint = Qt::white);

/// How many pictures have been drawn, as opposed to found in the cache.
int rasterisedCount();

}  // namespace platform::qt
