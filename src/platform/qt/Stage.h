#pragma once

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/screens.h"

namespace platform::qt {

/// The window with its canvas and the current screen. It runs a frame when told to, so that the app's loop
/// and a test's virtual clock can both drive it. There is one at a time, and it needs a `Device` once
/// `meanwhile` has run: work that needs no window, done while the window's own layout is read.
class Stage final : public QObject {
 public:
  Stage(ScreenTable screens, QSize size, const std::function<void()>& meanwhile = {});
  ~Stage() override;

  static Stage& current();

  /// Runs what is due, then ends the frame: changes the screen if one was asked for and commits the store.
  void frame();

  /// Called for every input event, after which a frame is needed.
  std::function<void()> onInput;

  [[nodiscard]] QQuickWindow& window() { return window_; }
  [[nodiscard]] QQuickItem* canvas() const { return canvas_; }
  [[nodiscard]] QQuickItem* overlay() const { return overlay_; }
  /// -1 before the first.
  [[nodiscard]] int screen() const { return screen_; }
  [[nodiscard]] QQmlEngine& engine() { return engine_; }

  void setLandscapeForced(bool forced);

  QQmlComponent& layout(const QString& path);
  [[nodiscard]] std::size_t layoutsLoaded() const { return components_.size(); }
  /// Begins to read a layout that a screen will load soon. Once it is read, and in frames that change no
  /// screen, a copy of it and of each item that it holds for its controller to make is made off screen and
  /// dropped, then the typeface is loaded at each size of their texts, a size a frame: Qt does that work the
  /// first time that a layout is made.
  void preload(const QString& path);
  /// Whether a layout read ahead is still being read.
  [[nodiscard]] bool readingAhead() const;
  /// Whether the copies of the layouts read ahead are made, and the typefaces that they need loaded.
  [[nodiscard]] bool readiedAhead() const { return rehearsals_.empty() && typefaces_.empty(); }
  QQmlComponent& primitive(const char* type);
  QQuickItem* create(QQmlComponent& component, QQuickItem* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static std::map<QString, std::unique_ptr<QQmlComponent>> loadRoot(QQmlEngine& engine);
  void show(int index);
  void clear();
  void rehearse();
  [[nodiscard]] bool read(const QString& path) const;
  bool deliverKey(const QKeyEvent& event);
  void deliverPointer(const QPointerEvent& event);
  [[nodiscard]] bool popupOpen() const;

  ScreenTable screens_;
  QQmlEngine engine_;
  // Qt reads the window's own layout on a thread of its own while the window is made.
  std::map<QString, std::unique_ptr<QQmlComponent>> components_ = loadRoot(engine_);
  /// The layouts read ahead that have not been made yet, and the typefaces that those made will need.
  std::vector<QString> rehearsals_;
  std::vector<QFont> typefaces_;
  QQuickWindow window_;
  QQuickItem* root_ = nullptr;
  QQuickItem* canvas_ = nullptr;
  QQuickItem* page_ = nullptr;
  QQuickItem* overlay_ = nullptr;
  std::unique_ptr<Controller> controller_;
  int screen_ = -1;
  /// The user's upright size, while we have turned the window.
  std::optional<QSize> upright_;
  std::optional<int> pointer_;
};

}  // namespace platform::qt
