/*
 * Paints a rich text's glyphs with QPainter, taking them from the QTextDocument that the text item
 * keeps. Entering a window settles whether painting is on, and a change in the watched text calls
 * update(). The next frame then gathers the glyphs into strokes, measures their outlines and hands
 * both to a new PaintedNode. The strokes are copies that the node owns, so painting them reads
 * neither the text item nor its document.
 */
#include "platform/qt/items/Letters.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QMetaProperty>
#include <QPainter>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <vector>

#include "platform/qt/items/PaintedNode.h"
#include "platform/qt/items/Picture.h"

namespace platform::qt {
namespace {

/// The letters of one typeface and colour, drawn at once, from where the first of them lies, as Qt draws a
/// text's own: in the same order and at the same positions, they come out the same to the last pixel.
struct Stroke {
  QColor color;
  QPointF origin;
  QGlyphRun letters;
};

// Walks the blocks and their fragments in document order and merges runs of equal colour, raw font
// and flags, however far apart they stand. The strokes come out in the order in which each such
// combination first appears. `at` is where the document's top left lies for the painter, and `ink`
// colours fragments that set no foreground of their own.
std::vector<Stroke> strokesOf(const QTextDocument& document, QPointF at, const QColor& ink) {
  struct Gathered {
    Stroke stroke;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Gathered> gathered;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft() + at;
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextFragment fragment = part.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const QColor color =
          format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : ink;
      for (const QGlyphRun& run : fragment.glyphRuns()) {
        auto same = std::ranges::find_if(gathered, [&](const Gathered& one) {
          return one.stroke.color == color && one.stroke.letters.rawFont() == run.rawFont() &&
                 one.stroke.letters.flags() == run.flags();
        });
        if (same == gathered.end()) {
          Gathered first;
          first.stroke = {color, origin, {}};
          first.stroke.letters.setRawFont(run.rawFont());
          first.stroke.letters.setFlags(run.flags());
          same = gathered.insert(same, std::move(first));
        }
        // Positions count from their own block, but a stroke is drawn from the block where it
        // began, so the distance between the two is added. With a stroke begun at (0, 0), a glyph
        // at (5, 12) in a block at (0, 40) is kept as (5, 52).
        same->glyphs += run.glyphIndexes();
        for (const QPointF& position : run.positions())
          same->positions += position + (origin - same->stroke.origin);
      }
    }
  }
  std::vector<Stroke> strokes;
  for (Gathered& one : gathered) {
    one.stroke.letters.setGlyphIndexes(one.glyphs);
    one.stroke.letters.setPositions(one.positions);
    strokes.push_back(std::move(one.stroke));
  }
  return strokes;
}

/// Where the outlines of the letters lie.
QRectF outlinesOf(const std::vector<Stroke>& strokes) {
  // A null rectangle adds nothing to a union, so this start does not pull the point (0, 0) into
  // the result.
  QRectF outlines;
  for (const Stroke& stroke : strokes) {
    const QList<quint32> glyphs = stroke.letters.glyphIndexes();
    const QList<QPointF> positions = stroke.letters.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      outlines |= stroke.letters.rawFont().boundingRect(glyphs[i]).translated(stroke.origin + positions[i]);
  }
  return outlines;
}

}  // namespace

Letters::Letters(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void Letters::setText(QQuickItem* text) {
  if (text == text_) return;
  if (text_) disconnect(text_, nullptr, this, nullptr);
  text_ = text;
  if (text_) {
    // What moves the letters or colours them.
    const QMetaMethod redraw = metaObject()->method(metaObject()->indexOfSlot("update()"));
    for (const char* name : {"text", "font", "color", "width", "contentWidth", "lineCount", "wrapMode"}) {
      const QMetaObject& kind = *text_->metaObject();
      // Should two of these properties share a notify signal, it is still connected only once.
      connect(text_, kind.property(kind.indexOfProperty(name)).notifySignal(), this, redraw,
              Qt::UniqueConnection);
    }
  }
  Q_EMIT textChanged();
  update();
}

void Letters::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange && data.window && PaintedNode::worksIn(data.window) != draws_) {
    // The two were just found to differ, so flipping is enough. Leaving a window changes nothing,
    // as `data.window` is then null.
    draws_ = !draws_;
    Q_EMIT drawsChanged();
    update();
  }
}

QSGNode* Letters::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Freed ahead of the early returns: a null return makes the scene graph forget the old node, not
  // delete it.
  delete old;
  const auto* document = text_ && draws_ ? text_->findChild<QTextDocument*>() : nullptr;
  if (!document || !isVisible()) return nullptr;
  std::vector<Stroke> strokes =
      strokesOf(*document, text_->mapToItem(this, QPointF()), text_->property("color").value<QColor>());
  if (strokes.empty()) return nullptr;
  // The faint edges that the renderer cuts off a text's letters lie within a pixel of their outlines.
  const qreal slack = 2 / (Zoom::of(this) * window()->effectiveDevicePixelRatio());
  // The slack is two device pixels in this item's units: 4 units on each side at a zoom of 0.5 and
  // a pixel ratio of 1. The outlines must be taken before the strokes are moved into the node
  // below.
  const QRectF drawn = outlinesOf(strokes).adjusted(-slack, -slack, slack, slack);
  return new PaintedNode(window(), this, drawn, [strokes = std::move(strokes)](QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    for (const Stroke& stroke : strokes) {
      painter.setPen(stroke.color);
      painter.drawGlyphRun(stroke.origin, stroke.letters);
    }
  });
}

}  // namespace platform::qt
