#include "platform/qt/items/FittedText.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "platform/qt/items/Box.h"

namespace platform::qt {
namespace {

QString toHtml(const std::vector<ui::Run>& runs, double shrink, int smallest) {
  QString html;
  for (const ui::Run& run : runs) {
    html += "<span style=\"white-space:pre-wrap;";
    if (run.bold) html += "font-weight:800;";
    if (run.size) html += QString("font-size:%1px;").arg(std::max(smallest, qRound(*run.size * shrink)));
    if (run.color) html += "color:" + QString::fromStdString(run.color->toHtml()) + ';';
    html += "\">" + QString::fromStdString(run.text).toHtmlEscaped().replace('\n', "<br>") + "</span>";
  }
  return html;
}

/// The runs cut at each blank line. A piece that ends in a break ends in an empty line, which stands for
/// the blank line, and the next piece starts with the line after it.
std::vector<std::vector<ui::Run>> sections(const std::vector<ui::Run>& runs) {
  std::vector<std::vector<ui::Run>> pieces(1);
  for (const ui::Run& run : runs) {
    std::string_view rest = run.text;
    for (auto cut = rest.find("\n\n"); cut != std::string_view::npos; cut = rest.find("\n\n")) {
      pieces.back().push_back(run);
      pieces.back().back().text = rest.substr(0, cut + 1);
      pieces.emplace_back();
      rest.remove_prefix(cut + 2);
    }
    if (rest.empty()) continue;
    pieces.back().push_back(run);
    pieces.back().back().text = rest;
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

/// A styled text laid out as the body lays it out, in one pass where the body makes several for every
/// property that changes: for a long text, that costs more than the rest of a screen.
class Draft {
 public:
  Draft(const QString& html, const QFont& font, const QTextOption& option) {
    document_.setDocumentMargin(0);
    document_.setDefaultFont(font);
    document_.setDefaultTextOption(option);
    document_.setHtml(html);
  }

  QSizeF at(qreal width) {
    document_.setTextWidth(width);
    if (document_.defaultTextOption().wrapMode() == QTextOption::NoWrap && document_.idealWidth() >= width)
      document_.setTextWidth(document_.idealWidth());
    return document_.size();
  }

  /// The width of its widest line when it is laid out in no room, which is that of its widest word.
  qreal narrowest() {
    document_.setTextWidth(0);
    return document_.idealWidth();
  }

  /// Once laid out, the width of its widest word.
  [[nodiscard]] qreal widestWord() const {
    qreal widest = 0;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
      widest = std::max(widest, block.layout()->minimumWidth());
    return widest;
  }

  qreal naturalWidth() {
    document_.setTextWidth(-1);
    return document_.idealWidth();
  }

 private:
  QTextDocument document_;
};

/// The largest size from `low` up to `high` that fits, or `low`.
int largestFitting(int low, int high, const std::function<bool(int)>& fits) {
  while (low < high) {
    const int middle = (low + high + 1) / 2;
    if (fits(middle))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

/// The same, tried first at `guess` and beside it: each size tried is a layout, and the first at a size also
/// loads the typeface at that size.
int largestFitting(int low, int high, int guess, const std::function<bool(int)>& fits) {
  if (high <= low) return low;
  guess = std::clamp(guess, low, high);
  if (fits(guess)) return guess == high || !fits(guess + 1) ? guess : largestFitting(guess + 1, high, fits);
  if (guess == low) return low;
  return fits(guess - 1) ? guess - 1 : largestFitting(low, guess - 2, fits);
}

/// Where a text that takes `taken` at `size` would fit in `room`: its lines grow with the size both ways, so
/// a wrapped text takes room as the square of its size.
int sizeToFit(int size, QSizeF taken, QSizeF room, bool wraps) {
  const qreal tall = std::max(0.0, room.height()) / std::max(taken.height(), 1.0);
  const qreal wide = std::max(0.0, room.width()) / std::max(taken.width(), 1.0);
  return static_cast<int>(size * std::min({wraps ? std::sqrt(tall) : tall, wide, 1.0}));
}

}  // namespace

FittedText::FittedText(QQuickItem* parent) : Control(parent, "text") {
  connect(this, &FittedText::textChanged, this, &FittedText::invalidate);
  connect(this, &FittedText::sizeChanged, this, &FittedText::invalidate);
  connect(this, &FittedText::styleChanged, this, &FittedText::invalidate);
}

QString FittedText::shownText() const {
  return plain_ ? text_ : QString::fromStdString(ui::withoutMarkup(text_.toStdString()));
}

void FittedText::invalidate() {
  stale_ = true;
  if (isVisible()) polish();
}

void FittedText::geometryChange(const QRectF& now, const QRectF& before) {
  Control::geometryChange(now, before);
  if (now.size() != before.size()) invalidate();
}

void FittedText::itemChange(ItemChange change, const ItemChangeData& data) {
  Control::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && stale_) polish();
}

QFont FittedText::fontAt(int size) const {
  QFont font("Nunito");
  font.setPixelSize(size);
  font.setWeight(bold_ ? QFont::ExtraBold : QFont::DemiBold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

std::vector<QFont> FittedText::typefaces() const {
  std::vector<QFont> typefaces;
  for (const int size : {std::max(size_, min_size_), min_size_}) {
    typefaces.push_back(fontAt(size));
    // Markup may make a part of the text bold.
    if (plain_ || bold_) continue;
    QFont bold = fontAt(size);
    bold.setWeight(QFont::ExtraBold);
    typefaces.push_back(bold);
  }
  return typefaces;
}

QString FittedText::richText(const std::vector<ui::Run>& runs, int size) const {
  return toHtml(runs, static_cast<double>(size) / size_, min_size_);
}

void FittedText::present(const std::vector<ui::Run>& runs, int size) {
  setPieces({});
  body_->setProperty("font", fontAt(size));
  const bool rich = std::ranges::any_of(runs, &ui::Run::styled);
  const int format = rich ? Qt::RichText : Qt::PlainText;
  if (body_->property("textFormat").toInt() != format) {
    // The text that is there must never be read in the other format.
    body_->setProperty("text", QString());
    body_->setProperty("textFormat", format);
  }
  body_->setProperty("text", rich ? richText(runs, size) : shownText());
}

QSizeF FittedText::ink() const {
  if (pieces_.isEmpty() || !piece_holder_)
    return {body_->property("contentWidth").toReal(), body_->property("contentHeight").toReal()};
  QSizeF ink;
  for (const QQuickItem* piece : piece_holder_->childItems()) {
    ink.setWidth(std::max(ink.width(), piece->property("contentWidth").toReal()));
    ink.rheight() += piece->height();
  }
  return ink;
}

// Each piece is given its text once it exists: one made with its text lays it out twice, as its height
// grows from nothing.
void FittedText::setPieces(QStringList pieces) {
  if (pieces == pieces_ && pieces_width_ == body_->width()) return;
  const bool count = pieces.size() != pieces_.size();
  pieces_ = std::move(pieces);
  if (count) Q_EMIT piecesChanged();
  layOutPieces();
}

// Qt lays a styled text out twice whenever it is given one, where a draft measures it in one pass: so the
// pieces in view are laid out, from the top down, each where those before it end, and the others are only
// measured until they come into view.
void FittedText::layOutPieces() {
  pieces_width_ = body_->width();
  if (!piece_holder_) return;
  QList<QQuickItem*> pieces = piece_holder_->childItems();
  pieces.removeIf([](const QQuickItem* piece) { return piece->inherits("QQuickRepeater"); });
  const auto* content = piece_view_ ? piece_view_->property("contentItem").value<QQuickItem*>() : nullptr;
  const qreal top = piece_view_ ? piece_view_->property("contentY").toReal() -
                                      (content ? piece_holder_->mapToItem(content, QPointF()).y() : 0)
                                : 0;
  const qreal bottom = top + (piece_view_ ? piece_view_->height() : height());
  const QFont font = body_->property("font").value<QFont>();
  const QTextOption option = draftOption(QTextOption::WrapMode(body_->property("wrapMode").toInt()));
  std::vector<std::pair<QQuickItem*, QString>> waiting;
  qreal y = 0;
  for (qsizetype next = 0; next < pieces.size(); ++next) {
    QQuickItem* piece = pieces[next];
    const QString text = pieces_.value(next);
    piece->setProperty("pending", QString());
    bool shown = y >= top && y < bottom;
    if (!shown) {
      const QSizeF measured = Draft(text, font, option).at(body_->width());
      piece->setProperty("measured", measured);
      // One that reaches into view from above it is laid out as well.
      shown = y < top && y + measured.height() > top;
    }
    piece->setProperty("text", shown ? text : QString());
    if (!shown) waiting.emplace_back(piece, text);
    y += piece->height();
  }
  // The pieces are put where their heights place them before any can find itself in view.
  QMetaObject::invokeMethod(piece_holder_, "forceLayout");
  for (const auto& [piece, text] : waiting) piece->setProperty("pending", text);
}

QTextOption FittedText::draftOption(QTextOption::WrapMode wrap) const {
  QTextOption option(Qt::Alignment(body_->property("effectiveHorizontalAlignment").toInt() |
                                   body_->property("verticalAlignment").toInt()));
  option.setUseDesignMetrics(body_->property("renderType").toInt() == 0);
  option.setWrapMode(wrap);
  return option;
}

// Where the lines are not all aligned to the left, a piece would be placed by its own widest line.
bool FittedText::showsInPieces(const std::vector<ui::Run>& runs) const {
  return splits_ && std::ranges::none_of(runs, &ui::Run::underline) &&
         body_->property("effectiveHorizontalAlignment").toInt() == Qt::AlignLeft &&
         sections(runs).size() > 1;
}

void FittedText::presentInPieces(const std::vector<ui::Run>& runs, int size) {
  body_->setProperty("font", fontAt(size));
  if (body_->property("textFormat").toInt() != Qt::RichText) {
    body_->setProperty("text", QString());
    body_->setProperty("textFormat", Qt::RichText);
  }
  body_->setProperty("text", QString());
  QStringList pieces;
  for (const std::vector<ui::Run>& piece : sections(runs)) pieces.append(richText(piece, size));
  setPieces(std::move(pieces));
  pieces_laid_out_ = {size, body_->property("wrapMode").toInt()};
}

bool FittedText::fits() const {
  return body_->property("contentHeight").toReal() <= height() + 0.5 &&
         body_->property("contentWidth").toReal() <= body_->width() + 0.5;
}

void FittedText::updatePolish() {
  if (!stale_ || !body_ || !isVisible()) return;
  const auto runs = plain_ ? std::vector<ui::Run>() : ui::parseMarkup(text_.toStdString());
  const int largest = std::max(size_, min_size_);
  if (std::ranges::any_of(runs, &ui::Run::styled)) return fitStyled(runs, largest);

  body_->setProperty("wrapMode", wraps_ ? QTextOption::WordWrap : QTextOption::NoWrap);
  present(runs, largest);
  setImplicitWidth(std::ceil(body_->implicitWidth()) + gutter_);
  body_->setWidth(std::max(1.0, width() - gutter_));
  sized_ = true;
  // A word wider than the box is cut only as the last resort, but the height asked for allows for it.
  const bool overflows = wraps_ && body_->property("contentWidth").toReal() > body_->width() + 0.5;
  if (overflows) body_->setProperty("wrapMode", QTextOption::WrapAtWordBoundaryOrAnywhere);
  setImplicitHeight(std::ceil(body_->property("contentHeight").toReal()));
  if (overflows) body_->setProperty("wrapMode", QTextOption::WordWrap);
  stale_ = false;
  if (!fits()) shrink(runs, largest);
  if (wraps_ && body_->property("contentWidth").toReal() > body_->width() + 0.5) {
    // Since the word must be cut at any size, the text need not stay at its smallest.
    body_->setProperty("wrapMode", QTextOption::WrapAtWordBoundaryOrAnywhere);
    present(runs, largest);
    if (!fits()) shrink(runs, largest);
  }
  underline(runs);
}

// The same steps as for a plain text, taken on drafts: the body lays the text out only at the size chosen.
void FittedText::fitStyled(const std::vector<ui::Run>& runs, int largest) {
  std::map<std::pair<int, int>, QSizeF> drafts;
  const auto draft = [&](int size, QTextOption::WrapMode wrap) {
    return Draft(richText(runs, size), fontAt(size), draftOption(wrap));
  };

  QTextOption::WrapMode wrap = wraps_ ? QTextOption::WordWrap : QTextOption::NoWrap;
  const qreal room = std::max(1.0, width() - gutter_);
  // Until the body has a width of its own, it lays its lines out in the width that they took before, and
  // that starts from none: then they are as wide as the widest word, which the layout in the room also finds.
  qreal natural = 0;
  if (sized_) {
    natural = draft(largest, wrap).naturalWidth();
  } else if (wrap == QTextOption::NoWrap) {
    natural = draft(largest, wrap).narrowest();
  } else {
    Draft first = draft(largest, wrap);
    drafts.try_emplace({largest, wrap}, first.at(room));
    natural = first.widestWord();
  }
  setImplicitWidth(std::ceil(natural) + gutter_);
  const auto shape = [&](int size) {
    const auto [entry, added] = drafts.try_emplace({size, wrap});
    if (added) entry->second = draft(size, wrap).at(room);
    return entry->second;
  };
  const auto fits = [&](int size) {
    const QSizeF shaped = shape(size);
    return shaped.height() <= height() + 0.5 && shaped.width() <= room + 0.5;
  };
  const auto shrunk = [&] {
    const int guess = sizeToFit(largest, shape(largest), {room, height()}, wrap != QTextOption::NoWrap);
    if (guess <= min_size_ && !drafts.contains({min_size_, wrap})) {
      // Where the guess is that the text is shown at its smallest size, as a text that scrolls is, the body
      // lays it out there in place of a draft: it must be laid out at the size chosen in any case.
      body_->setWidth(room);
      body_->setProperty("wrapMode", wrap);
      if (showsInPieces(runs))
        presentInPieces(runs, min_size_);
      else
        present(runs, min_size_);
      drafts.emplace(std::pair{min_size_, wrap}, ink());
    }
    return largestFitting(min_size_, largest - 1, guess, fits);
  };

  // A word wider than the box is cut only as the last resort, but the height asked for allows for it.
  const bool overflows = wraps_ && shape(largest).width() > room + 0.5;
  if (overflows) wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
  setImplicitHeight(std::ceil(shape(largest).height()));
  if (overflows) wrap = QTextOption::WordWrap;
  stale_ = false;
  int size = fits(largest) ? largest : shrunk();
  if (wraps_ && shape(size).width() > room + 0.5) {
    // Since the word must be cut at any size, the text need not stay at its smallest.
    wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    size = fits(largest) ? largest : shrunk();
  }
  body_->setWidth(room);
  sized_ = true;
  body_->setProperty("wrapMode", wrap);
  if (pieces_.isEmpty() || pieces_laid_out_ != std::pair{size, static_cast<int>(wrap)})
    present(runs, size);
  else
    setPieces(pieces_);
  underline(runs);
}

// Called with the text shown at `largest`.
void FittedText::shrink(const std::vector<ui::Run>& runs, int largest) {
  const QSizeF taken(body_->property("contentWidth").toReal(), body_->property("contentHeight").toReal());
  const int guess = sizeToFit(largest, taken, {body_->width(), height()}, wraps_);
  present(runs, largestFitting(min_size_, largest - 1, guess, [&](int size) {
            present(runs, size);
            return fits();
          }));
}

// Qt's own underline is one unit thick. On a canvas scaled down, the software renderer loses it and leaves a
// scratch elsewhere.
void FittedText::underline(const std::vector<ui::Run>& runs) {
  qDeleteAll(std::exchange(underlines_, {}));
  if (std::ranges::none_of(runs, &ui::Run::underline)) return;
  connect(body_, SIGNAL(colorChanged()), this, SIGNAL(styleChanged()), Qt::UniqueConnection);
  const QTextLayout& layout = *body_->findChild<QTextDocument*>()->firstBlock().layout();

  int end = 0;
  for (const ui::Run& run : runs) {
    const int start = std::exchange(end, end + static_cast<int>(QString::fromStdString(run.text).size()));
    QVariant ink = body_->property("color");
    if (run.color) ink = QColor(run.color->toHtml().c_str());
    for (int i = 0; run.underline && i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const int from = std::max(start, line.textStart());
      const int to = std::min(end, line.textStart() + line.textLength());
      if (from >= to) continue;
      const qreal left = line.cursorToX(from);
      const qreal right = std::min(line.cursorToX(to), line.naturalTextRect().right());
      Box* stroke = underlines_.emplace_back(new Box(body_));
      stroke->setProperty("color", ink);
      stroke->setPosition(layout.position() + QPointF(left, line.y() + line.ascent() * 1.1));
      stroke->setSize({right - left, line.ascent() / 14});
    }
  }
}

}  // namespace platform::qt
