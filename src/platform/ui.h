#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/pictures.h"

/// Handles to the widgets of a layout. They are cheap to copy and safe to keep: once the widget has gone,
/// changes do nothing and questions get an empty answer. All lengths are in canvas units.
namespace ui {

using Action = std::function<void()>;

/// Any item of a layout.
class Node {
 public:
  static constexpr std::string_view kKind{};

  struct Impl;
  Node() = default;
  explicit Node(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

  /// The first widget below this one with that `objectName`. Throws if there is none, or it is not a `T`.
  template <class T = Node>
  [[nodiscard]] T get(std::string_view name) const {
    return T(find(name, T::kKind, 1).front());
  }

  /// All those with that name, in the layout's order. Throws like `get`.
  template <class T = Node>
  [[nodiscard]] std::vector<T> all(std::string_view name) const {
    std::vector<T> widgets;
    for (auto& impl : find(name, T::kKind, -1)) widgets.emplace_back(std::move(impl));
    return widgets;
  }

  /// The same widget through another kind of handle, unchecked.
  template <class T>
  [[nodiscard]] T as() const {
    return T(impl_);
  }

  /// Whether the widget still exists.
  explicit operator bool() const;
  bool operator==(const Node& other) const;

  void setName(std::string_view name) const;

  void show(bool shown = true) const;
  void hide() const { show(false); }
  /// Shown, and so is everything that holds it.
  [[nodiscard]] bool visible() const;
  void setAlpha(float alpha) const;
  /// Also holds for everything inside.
  void setInteractable(bool interactable) const;
  [[nodiscard]] bool interactable() const;

  /// The ink of a text, the tint of a picture, the ground of a button or a box.
  void setColor(Color color) const { set("color", color); }
  [[nodiscard]] Color color() const;

  /// The top left corner within the parent. Only an item that no anchor or layout places can be moved so.
  [[nodiscard]] Vec2 position() const;
  void setPosition(Vec2 position) const;
  /// How far it is drawn from where the layout puts it.
  [[nodiscard]] Vec2 offset() const;
  void setOffset(Vec2 offset) const;
  [[nodiscard]] Vec2 size() const;
  /// In a row, column or grid layout, this is the size that it asks for.
  void setSize(Vec2 size) const;
  [[nodiscard]] float scale() const;
  void setScale(float scale) const;
  /// Where its centre is drawn, measured within another item.
  [[nodiscard]] Vec2 centerIn(const Node& other) const;

  [[nodiscard]] Node parent() const;
  [[nodiscard]] std::vector<Node> children() const;
  /// Makes it the last child of `parent`.
  void setParent(const Node& parent) const;
  /// Moves it to that place among its siblings.
  void setOrder(int index) const;
  /// Draws it, and what holds it up to `within`, over their siblings without changing their order.
  void raise(const Node& within) const;
  /// Scrolls whatever holds it until it is in view.
  void reveal() const;

  /// A still copy of how it looks now, at the same place, as a child of `parent`. It takes no input.
  [[nodiscard]] Node copy(const Node& parent) const;
  void destroy() const;

  /// Writes a property that the layout declares, such as a pose or a count. Throws if there is none.
  void set(const char* property, bool value) const;
  void set(const char* property, int value) const;
  void set(const char* property, double value) const;
  void set(const char* property, const char* value) const { set(property, std::string(value)); }
  void set(const char* property, const std::string& value) const;
  void set(const char* property, const std::vector<std::string>& value) const;
  void set(const char* property, Color value) const;
  void set(const char* property, Vec2 value) const;

  [[nodiscard]] const Impl* impl() const { return impl_.get(); }

 protected:
  [[nodiscard]] double number(const char* property) const;
  [[nodiscard]] std::string string(const char* property) const;
  /// Replaces the handlers of an event; an empty action leaves none.
  void handle(const char* event, Action action) const;

 private:
  [[nodiscard]] std::vector<std::shared_ptr<Impl>> find(std::string_view name, std::string_view kind,
                                                        int most) const;

  std::shared_ptr<Impl> impl_;
};

/// What a text and a button have in common.
class Captioned : public Node {
 public:
  using Node::Node;

  /// Takes <b>, <u>, <br>, <size=N>, <color=#…> and <#…> as markup, and all else as it stands.
  void setText(const std::string& markup) const;
  /// For what a user typed.
  void setPlainText(const std::string& text) const;
  [[nodiscard]] std::string text() const { return string("text"); }
};

/// A `Label` or `ScrollLabel`.
class Text : public Captioned {
 public:
  static constexpr std::string_view kKind = "text";
  using Captioned::Captioned;

  /// The size that it takes when there is room; it shrinks from there to fit.
  void setMaxSize(int size) const { set("size", size); }
  [[nodiscard]] int maxSize() const { return static_cast<int>(number("size")); }
  /// The size at which it is drawn now.
  [[nodiscard]] int fontSize() const;
  /// The width that it would take at its greatest size, without wrapping.
  [[nodiscard]] float preferredWidth() const;
};

/// A `Picture`.
class Image : public Node {
 public:
  static constexpr std::string_view kKind = "picture";
  using Node::Node;

  /// A resource path; that of a sheet shows its first picture.
  void setPicture(const std::string& path) const { set("source", path); }
  void setPicture(const platform::Sprite& sprite) const { setPicture(sprite.path); }
  [[nodiscard]] platform::Sprite picture() const { return platform::loadSprite(string("source")); }
  void setNativeSize(float factor = 1) const { setSize(picture().size * factor); }
};

/// A `Button`, `IconButton` or bare `Tappable`. A handler may replace itself while it runs.
class Button : public Captioned {
 public:
  static constexpr std::string_view kKind = "button";
  using Captioned::Captioned;

  void onClick(Action action) const { handle("click", std::move(action)); }
  /// As the finger lands, for games in which the instant counts.
  void onPress(Action action) const { handle("press", std::move(action)); }
  /// Where the last press landed, from the button's top left corner.
  [[nodiscard]] Vec2 pressPoint() const;

  void setIcon(const std::string& path) const { set("icon", path); }
  /// The colour of the label and the tint of the icon.
  void setInk(Color color) const { set("ink", color); }
};

/// A `Bar`, filled from 0 to 1.
class Slider : public Node {
 public:
  static constexpr std::string_view kKind = "slider";
  using Node::Node;

  void setValue(float value) const { set("value", value); }
  [[nodiscard]] float value() const { return static_cast<float>(number("value")); }
};

/// The handlers of this and the next two run when the user changes the value, not when the code does.
class Toggle : public Node {
 public:
  static constexpr std::string_view kKind = "toggle";
  using Node::Node;

  void setOn(bool on) const { set("checked", on); }
  [[nodiscard]] bool isOn() const { return number("checked") != 0; }
  void onChange(Action action) const { handle("change", std::move(action)); }
};

class Dropdown : public Node {
 public:
  static constexpr std::string_view kKind = "dropdown";
  using Node::Node;

  /// Also chooses the first entry.
  void setOptions(const std::vector<std::string>& options) const;
  void setValue(int index) const { set("index", index); }
  [[nodiscard]] int value() const { return static_cast<int>(number("index")); }
  /// The chosen entry.
  [[nodiscard]] std::string text() const { return string("text"); }
  void onChange(Action action) const { handle("change", std::move(action)); }
};

class TextField : public Node {
 public:
  static constexpr std::string_view kKind = "field";
  using Node::Node;

  void setText(const std::string& text) const { set("text", text); }
  [[nodiscard]] std::string text() const { return string("text"); }
  void onChange(Action action) const { handle("change", std::move(action)); }
  /// Gives it the keyboard with its text selected, so that typing replaces it.
  void edit() const;
  /// The Enter key in a field of one line.
  void onSubmit(Action action) const { handle("submit", std::move(action)); }
};

/// A `DrawingPad`. It takes strokes while it is interactable.
class Drawing : public Node {
 public:
  static constexpr std::string_view kKind = "drawing";
  using Node::Node;

  /// The resource path of the blank page.
  void setPage(const std::string& path) const { set("source", path); }
  /// The width is in the units of the page's picture.
  void setBrush(Color color, float width) const;
  /// Back to the blank page.
  void reset() const;
  /// How much of the page was painted anew the last time that any of it was, from 0 to 1.
  [[nodiscard]] double repainted() const { return number("repainted"); }
};

/// A `CellGrid`.
class Grid : public Node {
 public:
  using Node::Node;

  void setCellSize(Vec2 size) const { set("cell", size); }
  void setSpacing(Vec2 spacing) const { set("gap", spacing); }
};

/// A `Scroll`.
class ScrollView : public Node {
 public:
  using Node::Node;

  void scrollToTop() const { set("contentY", 0); }
};

/// A `Template`: a piece of layout that the code makes as many times as it needs.
class Template : public Node {
 public:
  static constexpr std::string_view kKind = "template";
  using Node::Node;

  /// A new one, as the last child of `parent`.
  template <class T = Node>
  [[nodiscard]] T create(const Node& parent) const {
    return T(instantiate(parent));
  }

 private:
  [[nodiscard]] std::shared_ptr<Impl> instantiate(const Node& parent) const;
};

/// Makes a layout as a child of `parent`. The path ends in the name of its file, less ".qml".
Node load(std::string_view path, const Node& parent);

/// Begins to read the layout at `path` beside other work, for a screen that will load it soon.
void preload(std::string_view path);

}  // namespace ui
