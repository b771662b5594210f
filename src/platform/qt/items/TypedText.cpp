#include "platform/qt/items/TypedText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextDocument>
#include <algorithm>

#include "platform/qt/tree.h"

namespace platform::qt {
namespace {

/// A document holds each of these as the end of a paragraph.
bool endsParagraph(QChar c) { return QStringView(u"\n\r\u2029\uFDD0\uFDD1").contains(c); }

QString withNewlines(QString text) { return text.replace(QChar::ParagraphSeparator, u'\n'); }

/// A text as a document holds it, and where in the text each of the document's positions lies.
struct Held {
  explicit Held(const QString& text) {
    for (qsizetype at = 0; at < text.size(); at += QStringView(text).sliced(at).startsWith(u"\r\n") ? 2 : 1) {
      raw += endsParagraph(text[at]) ? QChar::ParagraphSeparator : text[at];
      offsets += at;
    }
    offsets += text.size();
  }

  QString raw;
  QList<qsizetype> offsets;
};

/// Takes from a document only the stretch in which it differs from the text.
QString edited(const QString& text, const QString& raw) {
  const Held held(text);
  const QString& old = held.raw;
  const auto head = std::mismatch(old.begin(), old.end(), raw.begin(), raw.end()).first - old.begin();
  const auto tail =
      std::mismatch(old.rbegin(), old.rend() - head, raw.rbegin(), raw.rend() - head).first - old.rbegin();
  return text.first(held.offsets[head]) + withNewlines(raw.sliced(head, raw.size() - head - tail)) +
         text.sliced(held.offsets[old.size() - tail]);
}

}  // namespace

void TypedText::componentComplete() {
  Control::componentComplete();
  document_ = editor_->property("textDocument").value<QQuickTextDocument*>()->textDocument();
  present();
  // Until its first press the editor would keep a finger's drag from the view that it should scroll.
  editor_->setKeepMouseGrab(false);
  connect(document_, &QTextDocument::contentsChanged, this, &TypedText::takeEdit);
}

void TypedText::setText(const QString& text) {
  const bool changed = std::exchange(text_, text) != text;
  if (document_) present();
  if (changed) Q_EMIT textChanged();
}

void TypedText::present() {
  presenting_ = true;
  // The editor would skip a text that only its own reading makes equal to the one that it has.
  editor_->setProperty("text", QString());
  editor_->setProperty("text", text_);
  document_->clearUndoRedoStacks();
  presenting_ = false;
}

void TypedText::takeEdit() {
  if (presenting_ || !editor_->hasFocus()) return;
  const QString text = edited(text_, document_->toRawText());
  if (std::exchange(text_, text) == text) return;
  Q_EMIT textChanged();
  notify("change");
}

void TypedText::edit() {
  editor_->forceActiveFocus();
  QMetaObject::invokeMethod(editor_, "selectAll");
}

void TypedText::copySelection() const {
  const int start = editor_->property("selectionStart").toInt();
  const int end = editor_->property("selectionEnd").toInt();
  if (start < end)
    QGuiApplication::clipboard()->setText(withNewlines(document_->toRawText().mid(start, end - start)));
}

void TypedText::keepInView() {
  if (!editor_->hasActiveFocus()) return;
  settle(window()->contentItem());
  reveal();
}

}  // namespace platform::qt
