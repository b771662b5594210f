#pragma once

#include <QQuickItem>

namespace platform::qt {

/// Rebuilds the boxes, texts and pictures shown in `source` as plain items under `parent`, with no names,
/// bindings or input. A texture of the item would not do: it is taken at the next drawn frame, and by then
/// the caller has put other content there.
QQuickItem* stillCopy(QQuickItem* source, QQuickItem* parent);

}  // namespace platform::qt
