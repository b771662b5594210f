#pragma once

#include <QFont>
#include <QStringList>
#include <QTextOption>
#include <utility>
#include <vector>

#include "platform/markup.h"
#include "platform/qt/items/Control.h"

namespace platform::qt {

class Box;

/// Shows our markup in a `Text` item, its `body`, at the largest size from `size` down to `minSize` at which
/// it fits. Qt cannot do that alone: it only fits text without absolute sizes, and its markup loads pictures.
/// The implicit size is what the text needs at `size`.
class FittedText : public Control {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
  Q_PROPERTY(bool plain MEMBER plain_ NOTIFY styleChanged)
  Q_PROPERTY(bool bold MEMBER bold_ NOTIFY styleChanged)
  Q_PROPERTY(bool wraps MEMBER wraps_ NOTIFY styleChanged)
  Q_PROPERTY(int size MEMBER size_ NOTIFY sizeChanged)
  Q_PROPERTY(int minSize MEMBER min_size_ NOTIFY styleChanged)
  /// Width kept free on the right, for a scroll bar.
  Q_PROPERTY(qreal gutter MEMBER gutter_ NOTIFY styleChanged)
  Q_PROPERTY(QQuickItem* body MEMBER body_ NOTIFY styleChanged)
  /// Whether a long text that scrolls may be shown in pieces in place of the body, so that only the pieces
  /// in view are drawn. The holder of the pieces is made once there are some, and has a child with `text`
  /// and `contentWidth` for each. A piece out of the `pieceView`'s sight is measured on a draft, which it
  /// gets as `measured`, and is handed its text as `pending`, to take once it comes into view.
  Q_PROPERTY(bool splits MEMBER splits_ NOTIFY styleChanged)
  Q_PROPERTY(QQuickItem* pieceHolder MEMBER piece_holder_ NOTIFY pieceHolderChanged)
  Q_PROPERTY(QQuickItem* pieceView MEMBER piece_view_ NOTIFY styleChanged)
  /// How many pieces there are. Each is given its text once it exists.
  Q_PROPERTY(int pieces READ pieceCount NOTIFY piecesChanged)

 public:
  explicit FittedText(QQuickItem* parent = nullptr);

  [[nodiscard]] QQuickItem* body() const { return body_; }
  /// The text as it is read, without markup.
  [[nodiscard]] QString shownText() const;
  [[nodiscard]] int pieceCount() const { return static_cast<int>(pieces_.size()); }
  /// The size of the text as it is laid out, in the body or in its pieces.
  [[nodiscard]] QSizeF ink() const;
  /// The typefaces that it is drawn in at its largest and smallest sizes, whatever its text.
  [[nodiscard]] std::vector<QFont> typefaces() const;

 Q_SIGNALS:
  void textChanged();
  void sizeChanged();
  void styleChanged();
  void piecesChanged();
  void pieceHolderChanged();

 protected:
  void updatePolish() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void invalidate();
  [[nodiscard]] QFont fontAt(int size) const;
  [[nodiscard]] QString richText(const std::vector<ui::Run>& runs, int size) const;
  void present(const std::vector<ui::Run>& runs, int size);
  [[nodiscard]] bool showsInPieces(const std::vector<ui::Run>& runs) const;
  void presentInPieces(const std::vector<ui::Run>& runs, int size);
  void setPieces(QStringList pieces);
  void layOutPieces();
  [[nodiscard]] QTextOption draftOption(QTextOption::WrapMode wrap) const;
  void fitStyled(const std::vector<ui::Run>& runs, int largest);
  void shrink(const std::vector<ui::Run>& runs, int largest);
  void underline(const std::vector<ui::Run>& runs);
  [[nodiscard]] bool fits() const;

  QString text_;
  bool plain_ = false;
  bool bold_ = false;
  bool wraps_ = true;
  int size_ = 28;
  int min_size_ = 20;
  qreal gutter_ = 0;
  QQuickItem* body_ = nullptr;
  bool splits_ = false;
  QQuickItem* piece_holder_ = nullptr;
  QQuickItem* piece_view_ = nullptr;
  QStringList pieces_;
  /// The width at which the pieces out of view were measured.
  qreal pieces_width_ = 0;
  /// The size and wrapping at which the pieces were laid out.
  std::pair<int, int> pieces_laid_out_{0, 0};
  /// Children of the body.
  std::vector<Box*> underlines_;
  bool stale_ = true;
  /// Whether the body has been given a width.
  bool sized_ = false;
};

}  // namespace platform::qt
