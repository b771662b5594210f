#pragma once

#include <QQuickItem>
#include <functional>
#include <map>

namespace platform::qt {

/// The base of every control in the theme: it has a kind, and carries events to a controller's handlers.
class Control : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString kind MEMBER kind_)

 public:
  explicit Control(QQuickItem* parent = nullptr, QString kind = {})
      : QQuickItem(parent), kind_(std::move(kind)) {}

  [[nodiscard]] const QString& kind() const { return kind_; }
  void handle(const QString& event, std::function<void()> action) { handlers_[event] = std::move(action); }

  Q_INVOKABLE void notify(const QString& event);
  Q_INVOKABLE void reveal();

 private:
  QString kind_;
  std::map<QString, std::function<void()>> handlers_;
};

/// An area that takes taps, from the mouse or from a finger of its own.
class Tappable : public Control {
  Q_OBJECT
  Q_PROPERTY(bool down READ down NOTIFY downChanged)
  Q_PROPERTY(QPointF pressPoint MEMBER press_point_)

 public:
  explicit Tappable(QQuickItem* parent = nullptr);

  [[nodiscard]] bool down() const { return down_; }
  Q_INVOKABLE void click();

 Q_SIGNALS:
  void downChanged();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void press(QPointF position);
  void release(QPointF position);
  void abandon();
  void setDown(bool down);

  QPointF press_point_;
  bool held_ = false;
  bool down_ = false;
  int finger_ = -1;
};

}  // namespace platform::qt
