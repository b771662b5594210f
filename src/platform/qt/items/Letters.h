#pragma once

#include <QPointer>
#include <QQuickItem>

namespace platform::qt {

/// Draws the letters of a `Text` of rich text that it holds, set at the top left, for the software renderer.
/// That renderer cuts the letters of a text in each typeface and colour at the box that all their outlines
/// take, and on a canvas scaled down their faint edges reach a little past it: a long text drawn whole loses
/// few of them, but one drawn in pieces would lose them at the ends of every piece. Elsewhere the text draws
/// its own letters.
class Letters : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* text READ text WRITE setText NOTIFY textChanged)
  /// Whether it draws the letters, which the text then need not.
  Q_PROPERTY(bool draws READ draws NOTIFY drawsChanged)

 public:
  explicit Letters(QQuickItem* parent = nullptr);

  [[nodiscard]] QQuickItem* text() const { return text_; }
  void setText(QQuickItem* text);
  [[nodiscard]] bool draws() const { return draws_; }

 Q_SIGNALS:
  void textChanged();
  void drawsChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  QPointer<QQuickItem> text_;
  bool draws_ = false;
};

}  // namespace platform::qt
