#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// A packaged picture, or none. It is only a name and a size: nothing is drawn until a widget shows it.
struct Sprite {
  std::string path;
  Vec2 size;

  explicit operator bool() const { return !path.empty(); }
  /// The last step of the path.
  [[nodiscard]] std::string name() const { return path.substr(path.rfind('/') + 1); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// The picture at a resource path, the first one if the path names a sheet, or none.
Sprite loadSprite(std::string_view path);

/// The pictures of a sheet in its order. A single picture is a sheet of one, an unknown path a sheet of none.
std::vector<Sprite> loadSheet(std::string_view path);

/// Every picture whose resource path starts with `prefix`.
std::vector<Sprite> spritesUnder(std::string_view prefix);

}  // namespace platform
