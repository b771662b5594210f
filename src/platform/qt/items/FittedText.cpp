#include "platform/qt/items/FittedText.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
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

void FittedText::present(const std::vector<ui::Run>& runs, int size) {
  QFont font("Nunito");
  font.setPixelSize(size);
  font.setWeight(bold_ ? QFont::ExtraBold : QFont::DemiBold);
  font.setHintingPreference(QFont::PreferNoHinting);
  body_->setProperty("font", font);

  const bool rich = std::ranges::any_of(runs, &ui::Run::styled);
  const int format = rich ? Qt::RichText : Qt::PlainText;
  if (body_->property("textFormat").toInt() != format) {
    // The text that is there must never be read in the other format.
    body_->setProperty("text", QString());
    body_->setProperty("textFormat", format);
  }
  body_->setProperty("text", rich ? toHtml(runs, static_cast<double>(size) / size_, min_size_) : shownText());
}

bool FittedText::fits() const {
  return body_->property("contentHeight").toReal() <= height() + 0.5 &&
         body_->property("contentWidth").toReal() <= body_->width() + 0.5;
}

void FittedText::updatePolish() {
  if (!stale_ || !body_ || !isVisible()) return;
  const auto runs = plain_ ? std::vector<ui::Run>() : ui::parseMarkup(text_.toStdString());
  const int largest = std::max(size_, min_size_);

  body_->setProperty("wrapMode", wraps_ ? QTextOption::WordWrap : QTextOption::NoWrap);
  present(runs, largest);
  setImplicitWidth(std::ceil(body_->implicitWidth()) + gutter_);
  body_->setWidth(std::max(1.0, width() - gutter_));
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

void FittedText::shrink(const std::vector<ui::Run>& runs, int largest) {
  int low = min_size_;
  for (int high = largest - 1; low < high;) {
    const int middle = (low + high + 1) / 2;
    present(runs, middle);
    if (fits())
      low = middle;
    else
      high = middle - 1;
  }
  present(runs, low);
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
