#pragma once

#include "platform/qt/items/Control.h"

class QTextDocument;

namespace platform::qt {

/// Holds the exact text that is edited in a `TextEdit` item, its `editor`. Qt's own reading of that text
/// turns no-break spaces into blanks and every kind of line break into one.
class TypedText : public Control {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QQuickItem* editor MEMBER editor_)

 public:
  explicit TypedText(QQuickItem* parent = nullptr) : Control(parent, "field") {}

  [[nodiscard]] const QString& text() const { return text_; }
  /// Also forgets what could be undone, which belonged to the text before.
  void setText(const QString& text);

  Q_INVOKABLE void edit();
  Q_INVOKABLE void copySelection() const;
  /// While it has the keyboard, scrolls it into view once the layouts around it have settled.
  Q_INVOKABLE void keepInView();

 Q_SIGNALS:
  void textChanged();

 protected:
  void componentComplete() override;

 private:
  void present();
  void takeEdit();

  QString text_;
  QQuickItem* editor_ = nullptr;
  QTextDocument* document_ = nullptr;
  bool presenting_ = false;
};

}  // namespace platform::qt
