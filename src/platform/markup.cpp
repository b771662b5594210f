/*
 * Turns marked-up text into runs of plain text, each with one style. parseMarkup walks the text
 * once and hands each bracketed stretch to a Style; if that accepts the tag, a new run begins with
 * the changed style, else the characters stay text.
 */
#include "platform/markup.h"
#include "platform/digits.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kLargestSize = 400;

class Style {
 public:
  /// False for what is not one of our tags.
  bool apply(std::string_view tag) {
    // Counting lets tags nest: after "<b><b></b>" the text is still bold. A stray closing tag
    // stops at zero, so it can't cancel a later opening one.
    if (tag == "b" || tag == "/b")
      bold_ = std::max(0, bold_ + (tag == "b" ? 1 : -1));
    else if (tag == "u" || tag == "/u")
      underline_ = std::max(0, underline_ + (tag == "u" ? 1 : -1));
    else if (tag == "/size")
      pop(sizes_);
    else if (tag == "/color")
      pop(colors_);
    else if (tag.starts_with("size="))
      return push(sizes_, parseSize(tag.substr(5)));
    else
      return push(colors_, Color::parse(tag.starts_with("color=") ? tag.substr(6) : tag));
    return true;
  }

  [[nodiscard]] Run run() const { return {"", bold_ > 0, underline_ > 0, sizes_.back(), colors_.back()}; }

 private:
  static std::optional<int> parseSize(std::string_view digits) {
    const int size = parseNumber<int>(digits).value_or(0);
    // Sizes 1 to 400 pass. For 0, 401 or no number, push refuses the tag and it appears as text.
    return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
  }

  template <class T>
  static bool push(std::vector<std::optional<T>>& stack, std::optional<T> value) {
    if (value) stack.push_back(value);
    return value.has_value();
  }

  template <class T>
  static void pop(std::vector<T>& stack) {
    // The bottom entry means "none set" and must stay, because run() reads back().
    if (stack.size() > 1) stack.pop_back();
  }

  int bold_ = 0;
  int underline_ = 0;
  std::vector<std::optional<int>> sizes_{std::nullopt};
  std::vector<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

std::vector<Run> parseMarkup(std::string_view markup) {
  Style style;
  std::vector<Run> runs(1);
  while (!markup.empty()) {
    const auto close = markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
    const bool bracketed = close != std::string_view::npos && markup[close] == '>';
    const std::string_view tag = bracketed ? markup.substr(1, close - 1) : "";
    if (tag == "br") {
      runs.back().text += '\n';
    } else if (style.apply(tag)) {
      runs.push_back(style.run());
    } else {
      // Only one character is taken, so a tag further on is still found: in "<3 <b>x" the first
      // bracket becomes text and "<b>" still applies.
      runs.back().text += markup.front();
      markup.remove_prefix(1);
      continue;
    }
    markup.remove_prefix(close + 1);
  }
  // Tags side by side leave runs without text: "<b><u>x" makes three, and one remains.
  std::erase_if(runs, [](const Run& run) { return run.text.empty(); });
  return runs;
}

std::string withoutMarkup(std::string_view markup) {
  std::string text;
  for (const Run& run : parseMarkup(markup)) text += run.text;
  return text;
}

}  // namespace ui
