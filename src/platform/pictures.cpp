/*
 * Finds packaged pictures by resource path in an index that is read on first use and then kept.
 * The index is ordered by path, so the pictures under a prefix lie next to each other, and sheets
 * and single sprites are both drawn from it.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/resources.h"

namespace platform {
namespace {

using Index = std::map<std::string, Vec2, std::less<>>;

/// Lines of a path, a width and a height, as the build writes them. The first picture on screen waits for
/// them, and a stream would read them several times slower.
Index readIndex(std::string_view text) {
  Index sizes;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    // In "a/b 64 32" the spaces are at 3 and 6, which gives the path "a/b" and the size 64 by 32.
    // A line with fewer than two spaces is skipped.
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) continue;
    Vec2 size;
    std::from_chars(line.data() + first + 1, line.data() + second, size.x);
    std::from_chars(line.data() + second + 1, line.data() + line.size(), size.y);
    sizes.emplace(line.substr(0, first), size);
  }
  return sizes;
}

const Index& pictureIndex() {
  static const Index index = readIndex(readResource("pictures/index").value_or(""));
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
  // Keeps only pictures directly in the folder. For "ui/icons", 8 characters long, "ui/icons/a"
  // has its last slash at 8 and stays; "ui/icons/big/a" has it at 12 and goes.
  std::erase_if(sheet, [&](const Sprite& sprite) { return sprite.path.rfind('/') != path.size(); });
  return sheet;
}

Sprite loadSprite(std::string_view path) {
  const std::vector<Sprite> sheet = loadSheet(path);
  return sheet.empty() ? Sprite{} : sheet.front();
}

}  // namespace platform
