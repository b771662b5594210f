#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace ui {

/// A stretch of text in one style.
struct Run {
  std::string text;
  bool bold = false;
  bool underline = false;
  std::optional<int> size;
  std::optional<Color> color;

  [[nodiscard]] bool styled() const { return bold || underline || size || color; }
};

/// Reads <b>, <u>, <size=N>, <color=#…>, <#…>, their closing tags and <br>. Anything else is text.
std::vector<Run> parseMarkup(std::string_view markup);

std::string withoutMarkup(std::string_view markup);

}  // namespace ui
