#include "platform/pictures.h"

#include <map>
#include <sstream>

#include "platform/resources.h"

namespace platform {
namespace {

using Index = std::map<std::string, Vec2, std::less<>>;

const Index& pictureIndex() {
  static const Index index = [] {
    Index sizes;
    std::istringstream lines(readResource("pictures/index").value_or(""));
    std::string path;
    for (Vec2 size; lines >> path >> size.x >> size.y;) sizes.emplace(path, size);
    return sizes;
  }();
  return index;
}

}  // namespace

std::vector<Sprite> spritesUnder(std::string_view prefix) {
  std::vector<Sprite> sprites;
  const Index& index = pictureIndex();
  for (auto it = index.lower_bound(prefix); it != index.end() && it->first.starts_with(prefix); ++it)
    sprites.push_back({it->first, it->second});
  return sprites;
}

std::vector<Sprite> loadSheet(std::string_view path) {
  if (const auto it = pictureIndex().find(path); it != pictureIndex().end()) return {{it->first, it->second}};
  std::vector<Sprite> sheet = spritesUnder(std::string(path) + '/');
  std::erase_if(sheet, [&](const Sprite& sprite) { return sprite.path.rfind('/') != path.size(); });
  return sheet;
}

Sprite loadSprite(std::string_view path) {
  const std::vector<Sprite> sheet = loadSheet(path);
  return sheet.empty() ? Sprite{} : sheet.front();
}

}  // namespace platform
