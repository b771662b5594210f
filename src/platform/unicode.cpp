/*
 * Turns UTF-8 into code points, works on those and encodes the result again. Counting, cutting and
 * changing case all pass through decode, so a malformed byte comes back out as U+FFFD and not as
 * it was. Spanish order compares keys that hold a view of a text beside its prepared forms. The
 * functions after the namespace search and build plain byte strings, which needs no decoding.
 */
#include "platform/unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <functional>

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kCaseDistance = 0x20;

// × lies among the capitals and ÷ lies 0x20 above it, so leaving × out keeps both signs unchanged
// in lower and upper.
bool isUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

/// A lower-case letter's place in the alphabet, twice over so that ñ can sit between n and o.
std::u32string alphabetical(std::string_view text) {
  // à to ÿ without their marks.
  constexpr std::u32string_view kPlain = U"aaaaaaæceeeeiiiiðnooooo÷ouuuuyþy";
  std::u32string places = decode(lower(text));
  for (char32_t& c : places) {
    // Read before the table turns ñ into n. Doubled, n (110) gives 220 and o (111) gives 222,
    // which leaves 221 for ñ.
    const bool enye = c == U'ñ';
    if (c >= U'à' && c <= U'ÿ') c = kPlain[c - U'à'];
    c = 2 * c + (enye ? 1 : 0);
  }
  return places;
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int ones = std::countl_one(lead);
    char32_t character = lead & (0xFFU >> ones);
    int missing = std::max(ones - 1, 0);
    // Stops in front of a byte that continues nothing, which is then read as a lead of its own: E2
    // 82 41 gives U+FFFD and then A.
    for (; missing > 0 && ones <= 4 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
      character = character << 6 | (text[i++] & 0x3F);
    // UTF-16's surrogates are no characters of their own.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    result += missing == 0 && ones != 1 && character <= 0x10FFFF && !surrogate ? character : kReplacement;
  }
  return result;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int more = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    // The cast keeps the low byte of the shifted mask: C0, E0 or F0 for one, two or three further
    // bytes. ñ (F1) becomes C3 B1.
    text += static_cast<char>(more == 0 ? c : (0xFF80U >> more) | (c >> (6 * more)));
    for (int i = more - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return text;
}

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> result;
  for (const char32_t c : decode(text)) result.push_back(encode({&c, 1}));
  return result;
}

int length(std::string_view text) { return static_cast<int>(decode(text).size()); }

std::string substr(std::string_view text, int first, int count) {
  const std::u32string all = decode(text);
  // A start past the end, or a negative one, which converts to a huge size, is held to the end and
  // gives an empty text; unclamped, it would throw.
  return encode(all.substr(std::min<std::size_t>(first, all.size()), count < 0 ? all.size() : count));
}

std::string upper(std::string_view text) {
  std::u32string all = decode(text);
  // Below 0x20 the subtraction wraps round to a huge value, which is no capital, so control
  // characters stay as they are.
  for (char32_t& c : all)
    if (isUpper(c - kCaseDistance)) c -= kCaseDistance;
  return encode(all);
}

std::string lower(std::string_view text) {
  std::u32string all = decode(text);
  for (char32_t& c : all)
    if (isUpper(c)) c += kCaseDistance;
  return encode(all);
}

namespace {

/// What the order of a Spanish dictionary reads of a text, worked out once however often it is compared.
struct InSpanish {
  explicit InSpanish(std::string_view text)
      : text(text), lowered(lower(text)), places(alphabetical(text)), lowerCharacters(decode(lowered)) {}

  bool operator<(const InSpanish& other) const {
    if (places != other.places) return places < other.places;
    if (lowered != other.lowered) return lowerCharacters < other.lowerCharacters;
    // Of two that differ only in case, the lower comes first.
    return other.text < text;
  }

  std::string_view text;
  // Declared ahead of lowerCharacters, which is decoded from it: members are initialised in the
  // order of their declaration.
  std::string lowered;
  std::u32string places;
  std::u32string lowerCharacters;
};

}  // namespace

bool lessInSpanish(std::string_view a, std::string_view b) { return InSpanish(a) < InSpanish(b); }

void sortInSpanish(std::vector<std::string>& texts) {
  std::vector<InSpanish> keys(texts.begin(), texts.end());
  // The default comparison of ranges::sort asks for all the comparison operators, and the keys
  // define only one.
  std::ranges::sort(keys, std::less<>());
  // The keys view the strings in texts, so the sorted copies are gathered apart and replace them
  // only at the end.
  std::vector<std::string> sorted;
  sorted.reserve(texts.size());
  for (const InSpanish& key : keys) sorted.emplace_back(key.text);
  texts = std::move(sorted);
}

}  // namespace utf8

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty text is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  // Searching on from behind the replacement lets a become aa without matching its own result
  // again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  // The address tells the first part from the rest, so an empty first part is still followed by a
  // separator.
  for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
  return text;
}

// From eight digits before the point on, the general format turns to an exponent: 12345678 gives
// 1.234568e+07.
std::string formatNumber(double number) {
  std::array<char, 32> text{};
  // Adding zero turns a negative zero into a plain one.
  return {text.data(),
          std::to_chars(text.begin(), text.end(), number + 0.0, std::chars_format::general, 7).ptr};
}
