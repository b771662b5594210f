/*
 * Walks the tree of Qt Quick items under a canvas, to describe what is shown and to find layout
 * faults. The two listings filter the shown items and turn each into a Widget with its box in
 * scene coordinates. The layout check does all its work while it is constructed and leaves its
 * messages in a list. It shares the hit test with the public query for a press, so both agree on
 * what covers a control. While a modal is open, the check and the list of controls look only
 * inside the top one.
 */
#include "support/inspect.h"

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <ranges>

#include "platform/qt/items/FittedText.h"
#include "platform/qt/items/Picture.h"
#include "platform/qt/tree.h"

using namespace platform::qt;

namespace inspect {
namespace {

// Both limits are in canvas units, so a size is multiplied by its zoom before it is compared.
constexpr qreal kSmallestText = 20;
constexpr qreal kSmallestControl = 72;
/// Layouts round to whole units.
constexpr qreal kSlack = 1.01;

bool isControl(const QQuickItem* item) {
  const QString kind = kindOf(item);
  return kind == "button" || kind == "toggle" || kind == "dropdown" || kind == "field";
}

// The search starts at the parent, so an item is never its own holder. Null means that no ancestor
// passes.
template <class Test>
QQuickItem* holder(const QQuickItem* item, Test test) {
  QQuickItem* above = item->parentItem();
  while (above && !test(above)) above = above->parentItem();
  return above;
}

QString textOf(QQuickItem* item) {
  if (kindOf(item) == "field") return item->property("text").toString();
  QStringList lines;
  // Other kinds give an empty string, so a group does not repeat the texts of its children.
  if (kindOf(item) == "text" || isControl(item))
    forEachShown(item, [&](QQuickItem* part) {
      if (const auto* text = qobject_cast<FittedText*>(part)) lines += text->shownText();
    });
  // A null QString equals an empty one, so this drops the empty entries before they become blank
  // lines.
  lines.removeAll(QString());
  return lines.join('\n');
}

std::string pictureOf(QQuickItem* item) {
  std::string path;
  if (kindOf(item) == "picture" || isControl(item))
    forEachShown(item, [&](QQuickItem* part) {
      if (const auto* picture = qobject_cast<Picture*>(part); picture && path.empty())
        path = picture->sprite().path;
    });
  return path;
}

// Searches front to back: the children in reverse paint order, each with its whole subtree, and
// the item itself last. `wanted` counts as a hit even if it takes no presses, while a disabled
// control lets the press through to what lies behind it.
QQuickItem* controlAt(QQuickItem* item, QPointF scenePoint, const QQuickItem* wanted) {
  const bool inside = item->contains(item->mapFromScene(scenePoint));
  // Children may stick out of an item that does not clip, so a point outside ends the search only
  // when it clips.
  if (!item->isVisible() || (item->clip() && !inside)) return nullptr;
  const auto children = paintOrder(item);
  for (QQuickItem* child : std::views::reverse(children))
    if (QQuickItem* hit = controlAt(child, scenePoint, wanted)) return hit;
  const bool takesIt =
      (isControl(item) || kindOf(item) == "modal" || kindOf(item) == "shield") && item->isEnabled();
  return inside && (takesIt || item == wanted) ? item : nullptr;
}

class LayoutCheck {
 public:
  explicit LayoutCheck(QQuickItem* canvas) : canvas_(canvas) {
    // Under an open modal, controls would be reported as covered wherever it takes their press.
    QQuickItem* modal = topModal(canvas);
    forEachShown(modal ? modal : canvas, [this](QQuickItem* item) {
      if (auto* text = qobject_cast<FittedText*>(item)) checkText(text);
      if (const auto* picture = qobject_cast<Picture*>(item)) checkPicture(picture);
      if (isControl(item)) checkControl(item);
      if (item->inherits("QQuickRectangle") && item->property("radius").toReal() > 0)
        report(item, "a rounded Rectangle shows seams: use a Box");
    });
  }

  std::vector<std::string> faults;

 private:
  void report(const QQuickItem* item, const QString& fault) {
    // An unnamed item is reported under its nearest named ancestor.
    const auto named = [](const QQuickItem* one) { return !one->objectName().isEmpty(); };
    const QString name = (named(item) ? item : holder(item, named))->objectName();
    faults.push_back((name + ": " + fault).toStdString());
  }

  // Dividing by the canvas's own scale keeps the limits independent of how far the canvas is
  // scaled to fit the window.
  [[nodiscard]] qreal zoom(const QQuickItem* item) const { return Zoom::of(item) / canvas_->scale(); }

  /// Where the layout puts a box of an item, in the units of one of its holders, whatever tweens do to it.
  static QRectF restingBox(const QQuickItem* item, QRectF box, const QQuickItem* within) {
    // Only a Zoom's scale counts as layout; any other is taken as 1. A box at (10, 0) of 100 x 20
    // in a Zoom of scale 0.5 placed at (40, 60) becomes (45, 60) of 50 x 10. `within` must be the
    // item or an ancestor, as the loop ends only there.
    for (; item != within; item = item->parentItem()) {
      const qreal scale = qobject_cast<const Zoom*>(item) ? item->scale() : 1;
      if (item->rotation() != 0)
        box = item->mapRectToItem(item->parentItem(), box);
      else
        box = {box.topLeft() * scale + item->position(), box.size() * scale};
    }
    return box;
  }

  static bool floats(const QQuickItem* item) {
    return holder(item, [](const QQuickItem* one) { return one->property("floats").toBool(); }) != nullptr;
  }

  /// Whether a box can be seen whole, if need be by scrolling.
  [[nodiscard]] bool inView(const QQuickItem* item, const QRectF& box) const {
    const auto within = [](const QRectF& room, const QRectF& inner) {
      return room.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
    };
    // The nearest ancestor that can cut the item off. It must itself be in view of its own frame,
    // and so on up to the canvas.
    const QQuickItem* frame =
        holder(item, [this](const QQuickItem* one) { return one == canvas_ || one->clip() || scrolls(one); });
    if (!scrolls(frame))
      return within(frame->boundingRect(), restingBox(item, box, frame)) &&
             (frame == canvas_ || inView(frame, frame->boundingRect()));
    // Measured against the whole content, not the part now showing, so an item that is scrolled
    // away still counts as in view.
    const auto* content = frame->property("contentItem").value<QQuickItem*>();
    const QRectF room(0, 0, std::max(frame->width(), content->width()),
                      std::max(frame->height(), content->height()));
    // The frame must show all its content or at least the height of one smallest control,
    // whichever is less. At a zoom of 0.5 that control is 72 / 0.5 = 144 units high.
    const bool usable =
        frame->height() + kSlack >= std::min(content->height(), kSmallestControl / zoom(frame));
    return usable && within(room, restingBox(item, box, content)) && inView(frame, frame->boundingRect());
  }

  void checkText(FittedText* text) {
    const QString shown = text->shownText();
    if (shown.trimmed().isEmpty()) return;
    const QString quoted = '"' + shown.left(40).simplified() + '"';
    const QQuickItem* body = text->body();
    const QSizeF ink = text->ink();
    // A scrolling text may be taller than its box, but not wider.
    const bool scrolling = scrolls(body->parentItem()->parentItem());
    const auto font = body->property("font").value<QFont>();

    if (font.pixelSize() * zoom(text) < kSmallestText - 0.05) report(text, "text too small: " + quoted);
    if (ink.width() > text->width() + kSlack || (!scrolling && ink.height() > text->height() + kSlack))
      report(text, "text clipped: " + quoted);
    // Places the ink within the body's width: with a body of 200 and ink of 120, centred text
    // starts at 40 and right-aligned text at 80.
    const int align = body->property("horizontalAlignment").toInt();
    const qreal spare = body->width() - ink.width();
    const QRectF box({align == Qt::AlignLeft ? 0 : align == Qt::AlignRight ? spare : spare / 2, 0}, ink);
    if (!floats(text)) {
      if (!inView(body, box)) report(text, "text out of view: " + quoted);
      // The trim lets the empty edges of neighbouring lines touch: a 30 pixel font loses 9 units
      // at the top and at the bottom.
      checkOverlap(text, box.adjusted(1, font.pixelSize() * 0.3, -1, font.pixelSize() * -0.3), quoted);
    }
    if (!text->property("plain").toBool()) checkGlyphs(text, shown, font);
  }

  /// Only texts that scroll together are compared: others pass under each other's edges unseen.
  void checkOverlap(const FittedText* text, const QRectF& ink, const QString& quoted) {
    // Null when nothing clips the text; such texts are compared with each other.
    const QQuickItem* view = holder(text->body(), [](const QQuickItem* one) { return one->clip(); });
    const QRectF box = restingBox(text->body(), ink, canvas_);
    for (const Ink& other : inks_)
      if (other.view == view && other.box.intersects(box))
        report(text, "text " + quoted + " overlaps " + other.quoted);
    // Added after the loop, so a text never meets itself and each pair is compared once.
    inks_.push_back({view, box, quoted});
  }

  void checkGlyphs(const QQuickItem* item, const QString& text, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    // UCS-4 keeps a character beyond U+FFFF in one piece, where UTF-16 would give two surrogates.
    // Only the first missing glyph is reported.
    for (const char32_t character : text.toUcs4())
      if (character != U'\n' && !face.supportsCharacter(character))
        return report(item, "the typeface has no glyph U+" + QString::number(character, 16).toUpper());
  }

  void checkPicture(const Picture* picture) {
    if (picture->missing()) report(picture, "no picture at \"" + picture->source() + '"');
  }

  void checkControl(QQuickItem* control) {
    // At a zoom of 0.75 a control of 100 x 90 measures 75 x 67.5 and is too small, as its shorter
    // side counts.
    const QSizeF size = control->size() * zoom(control);
    if (std::min(size.width(), size.height()) < kSmallestControl - 0.5)
      report(control, QString("control too small: %1 x %2").arg(size.width()).arg(size.height()));
    if (!inView(control, control->boundingRect())) return report(control, "control off the canvas");

    const QPointF center = sceneBox(control).center();
    // A centre outside a clipping ancestor or the canvas is scrolled or moved away, which is not
    // the same as covered, so the hit test is skipped.
    const auto hides = [&](const QQuickItem* one) {
      return (one->clip() || one == canvas_) && !sceneBox(one).contains(center);
    };
    if (!holder(control, hides) && !reachable(canvas_, control)) report(control, "control covered");
  }

  struct Ink {
    const QQuickItem* view;
    QRectF box;
    QString quoted;
  };

  QQuickItem* canvas_;
  std::vector<Ink> inks_;
};

Widget describe(QQuickItem* item) {
  const QString kind = kindOf(item);
  const QRectF box = sceneBox(item);
  const ui::Node node = nodeOf(item);
  // A toggle reads as 1 or 0, and an item without the property as 0.
  const char* value = kind == "toggle" ? "checked" : kind == "dropdown" ? "index" : "value";
  return {item->objectName().toStdString(),
          kind.isEmpty() ? "group" : kind.toStdString(),
          textOf(item).toStdString(),
          pictureOf(item),
          static_cast<float>(box.x()),
          static_cast<float>(box.y()),
          static_cast<float>(box.width()),
          static_cast<float>(box.height()),
          item->isEnabled(),
          item->property(value).toFloat(),
          node.color(),
          node};
}

}  // namespace

// Uses the live transforms, tweens included, unlike restingBox.
QRectF sceneBox(const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

std::vector<Widget> widgets(QQuickItem* canvas) {
  std::vector<Widget> list;
  forEachShown(canvas, [&](QQuickItem* item) {
    const QString kind = kindOf(item);
    const bool unnamed = item->objectName().isEmpty();
    // The label and icon of a control are told as its text and picture.
    const bool part = kind.isEmpty() || (!isControl(item) && holder(item, isControl));
    // A name keeps a group or a control's label in the list, but the canvas and its direct
    // children are left out even if named.
    if ((unnamed && part) || item == canvas || item->parentItem() == canvas) return;
    list.push_back(describe(item));
  });
  return list;
}

std::vector<Widget> controls(QQuickItem* canvas) {
  std::vector<Widget> list;
  QQuickItem* modal = topModal(canvas);
  forEachShown(modal ? modal : canvas, [&](QQuickItem* item) {
    if (item->isEnabled() && (isControl(item) || kindOf(item) == "drawing")) list.push_back(describe(item));
  });
  return list;
}

bool reachable(QQuickItem* canvas, QQuickItem* item) {
  const QPointF center = sceneBox(item).center();
  if (!sceneBox(canvas).contains(center)) return false;
  const QQuickItem* hit = controlAt(canvas, center, item);
  // For an item that is no control, a hit on something inside it counts too. A control must be hit
  // itself.
  return hit && (hit == item || (!isControl(item) && item->isAncestorOf(hit)));
}

std::vector<std::string> layoutFaults(QQuickItem* canvas) { return LayoutCheck(canvas).faults; }

}  // namespace inspect
