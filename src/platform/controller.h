#pragma once

#include <memory>
#include <string>

namespace ui {
class Node;
}

namespace platform {

/// What drives a layout. It lives as long as its screen, so its handlers may capture `this`.
class Controller {
 public:
  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller() = default;
};

/// A screen or a game: the resource path of its layout and the way to put a controller on a copy of it.
struct Prefab {
  std::string path;
  std::unique_ptr<Controller> (*create)(const ui::Node& layout) = nullptr;

  explicit operator bool() const { return create != nullptr; }
};

template <class Manager>
Prefab prefab(std::string path) {
  return {std::move(path), [](const ui::Node& layout) -> std::unique_ptr<Controller> {
            return std::make_unique<Manager>(layout);
          }};
}

}  // namespace platform
