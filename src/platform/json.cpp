/*
 * Reads and writes JSON text for the Json value type. Json::parse runs a recursive-descent Parser
 * that eats the text from the front and throws Malformed at the first breach of the grammar, which
 * parse turns into no value; Json::text walks the tree and appends to one string. The getters
 * treat a mismatch as an ordinary answer: a read leaves its field alone, and a lookup falls back
 * to a shared empty value.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/digits.h"
#include "platform/unicode.h"

namespace platform {
namespace {

constexpr int kMaxDepth = 64;
// Paired by position with kEscaped: the letter at an index here stands for the character at the
// same index there. Both reading and writing rely on it, so keep the two in step.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";

std::string numberText(double number) {
  if (!std::isfinite(number)) return "null";
  // The shortest form of 100000 would be 1e+05.
  const bool whole = std::abs(number) < 1e15 && number == std::trunc(number);
  // Below 1e15 a whole double converts to long long exactly, so 100000 is written as "100000",
  // while 1e15 becomes "1e+15".
  return whole ? digitsOf(static_cast<long long>(number)) : digitsOf(number);
}

std::string validUtf8(std::string_view text) { return utf8::encode(utf8::decode(text)); }
// Without the cast, the bytes of UTF-8 sequences would count as control characters where char is
// signed.
bool isControl(char c) { return static_cast<unsigned char>(c) < ' '; }

void writeString(std::string_view text, std::string& out) {
  constexpr std::string_view kHex = "0123456789abcdef";
  out += '"';
  for (const char c : validUtf8(text)) {
    if (const auto at = kEscaped.find(c); at != std::string_view::npos) {
      out += {'\\', kEscapeLetters[at]};
    } else if (isControl(c)) {
      out += {'\\', 'u', '0', '0', kHex[c / 16], kHex[c % 16]};
    } else {
      out += c;
    }
  }
  out += '"';
}

class Parser {
 public:
  struct Malformed : std::exception {};

  explicit Parser(std::string_view text) : rest_(text) {}

  Json document() {
    Json json = value(0);
    skipSpace();
    require(rest_.empty());
    return json;
  }

 private:
  static void require(bool condition) {
    if (!condition) throw Malformed();
  }

  std::size_t skipAny(std::string_view set) {
    const std::size_t length = std::min(rest_.find_first_not_of(set), rest_.size());
    rest_.remove_prefix(length);
    return length;
  }

  void skipSpace() { skipAny(" \t\r\n"); }

  bool take(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  // Allows white space before the word. Inside strings and numbers, where a space matters, take is
  // used instead.
  bool token(std::string_view word) {
    skipSpace();
    return take(word);
  }

  char next() {
    require(!rest_.empty());
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  Json value(int depth) {
    // The outermost value has depth 0, so a value may lie inside 64 lists or objects. The limit
    // bounds the recursion, and with it the stack.
    require(depth <= kMaxDepth);
    if (token("null")) return {};
    if (token("true")) return true;
    if (token("false")) return false;
    if (token("\"")) return string();
    if (token("[")) return list("]", [&] { return value(depth + 1); });
    if (token("{")) return list("}", [&] { return member(depth + 1); });
    // The failed tokens above have already skipped the white space, which number does not do
    // itself.
    return number();
  }

  template <class Read>
  Json list(std::string_view close, Read read) {
    std::vector<decltype(read())> items;
    while (!token(close)) {
      // A comma commits to another item, so "[1,]" fails when read meets the bracket, and "[1 2]"
      // fails here.
      require(items.empty() || token(","));
      items.push_back(read());
    }
    return items;
  }

  std::pair<std::string, Json> member(int depth) {
    require(token("\""));
    std::string key = string();
    require(token(":"));
    return {std::move(key), value(depth)};
  }

  double number() {
    constexpr std::string_view kDigits = "0123456789";
    const std::string_view start = rest_;
    take("-");
    // A leading zero stands alone: of "01" only the 0 is taken, and the caller rejects the 1 left
    // over.
    require(take("0") || skipAny(kDigits) > 0);
    if (take(".")) require(skipAny(kDigits) > 0);
    if (take("e") || take("E")) {
      if (!take("+")) take("-");
      require(skipAny(kDigits) > 0);
    }
    // The slice is what the steps above consumed. A number too large for a double, such as 1e999,
    // is malformed.
    const auto number = parseNumber<double>(start.substr(0, start.size() - rest_.size()));
    require(number.has_value());
    return number.value();
  }

  std::string string() {
    std::string text;
    for (char c = next(); c != '"'; c = next()) {
      require(!isControl(c));
      if (c == '\\') {
        text += escape();
      } else {
        text += c;
      }
    }
    return validUtf8(text);
  }

  std::string escape() {
    if (take("/")) return "/";
    if (take("u")) return utf8::encode(std::u32string(1, codePoint()));
    const auto at = kEscapeLetters.find(next());
    require(at != std::string_view::npos);
    return {kEscaped[at]};
  }

  /// Half of a surrogate pair reads as U+FFFD.
  char32_t codePoint() {
    const char32_t high = codeUnit();
    if (high < 0xD800 || high > 0xDFFF) return high;
    // Lets a second escape that completes no pair be read again by itself: D83D followed by 0041
    // gives U+FFFD and then "A".
    const std::string_view mark = rest_;
    if (high < 0xDC00 && take("\\u")) {
      const char32_t low = codeUnit();
      // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }
    rest_ = mark;
    return U'\uFFFD';
  }

  char32_t codeUnit() {
    constexpr std::size_t kLength = 4;
    unsigned unit = 0;
    const std::string_view digits = rest_.substr(0, kLength);
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    require(std::cmp_equal(end - digits.data(), kLength));
    rest_.remove_prefix(kLength);
    return unit;
  }

  std::string_view rest_;
};

template <class T>
bool copy(const T* held, T& field) {
  if (held) field = *held;
  return held != nullptr;
}

// One shared instance per type lets the getters return a reference even when nothing was found, so
// lookups can be chained.
template <class T>
const T& orEmpty(const T* held) {
  static const T empty;
  return held ? *held : empty;
}

}  // namespace

Json::Json(float number) {
  const std::string digits = digitsOf(number);
  std::from_chars(digits.data(), digits.data() + digits.size(), value_.emplace<double>());
}

std::optional<Json> Json::parse(std::string_view text) {
  try {
    return Parser(text).document();
  } catch (const Parser::Malformed&) {
    return std::nullopt;
  }
}

std::string Json::text() const {
  std::string out;
  write(out);
  return out;
}

void Json::write(std::string& out) const {
  if (const auto* flag = std::get_if<bool>(&value_)) {
    out += *flag ? "true" : "false";
  } else if (const auto* number = std::get_if<double>(&value_)) {
    out += numberText(*number);
  } else if (const auto* text = std::get_if<std::string>(&value_)) {
    writeString(*text, out);
  } else if (isArray()) {
    out += '[';
    for (const Json& item : items()) {
      if (&item != items().data()) out += ',';
      item.write(out);
    }
    out += ']';
  } else if (isObject()) {
    out += '{';
    for (const auto& member : members()) {
      if (&member != members().data()) out += ',';
      writeString(member.first, out);
      out += ':';
      member.second.write(out);
    }
    out += '}';
  } else {
    out += "null";
  }
}

const Json& Json::operator[](std::string_view key) const {
  // Of two members with one key, the later holds.
  const Json* found = nullptr;
  for (const auto& [name, value] : members())
    if (name == key) found = &value;
  return orEmpty(found);
}

const Json::Array& Json::items() const { return orEmpty(std::get_if<Array>(&value_)); }
const Json::Object& Json::members() const { return orEmpty(std::get_if<Object>(&value_)); }

bool Json::read(bool& field) const { return copy(std::get_if<bool>(&value_), field); }
bool Json::read(double& field) const { return copy(std::get_if<double>(&value_), field); }
bool Json::read(std::string& field) const { return copy(std::get_if<std::string>(&value_), field); }

bool Json::read(int& field) const {
  using Limits = std::numeric_limits<int>;
  const auto number = as<double>();
  // NaN differs from its own truncation, and infinity fails the range test. The cast below would
  // be undefined outside the range of int.
  if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max())
    return false;
  field = static_cast<int>(*number);
  return true;
}

bool Json::read(float& field) const {
  const auto number = as<double>();
  if (!number || !std::isfinite(*number)) return false;
  const std::string digits = digitsOf(*number);
  // A double beyond the range of float, such as 1e300, is an error here and leaves the field as it
  // was.
  return std::from_chars(digits.data(), digits.data() + digits.size(), field).ec == std::errc();
}

}  // namespace platform
