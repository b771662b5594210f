#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value. An object keeps its keys in the order given; asking for what is not there is never an error.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  /// Null.
  Json() = default;
  // NOLINTBEGIN(google-explicit-constructor): records are written as literals.
  Json(bool flag) : value_(flag) {}
  Json(int number) : value_(static_cast<double>(number)) {}
  /// Written with the digits of a float: 0.1, not 0.10000000149.
  Json(float number);
  Json(double number) : value_(number) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(Array items) : value_(std::move(items)) {}
  Json(Object members) : value_(std::move(members)) {}
  template <class T>
  Json(const std::vector<T>& items) : value_(Array(items.begin(), items.end())) {}
  // NOLINTEND(google-explicit-constructor)

  /// None unless the whole text is one valid value, nested at most 64 deep.
  static std::optional<Json> parse(std::string_view text);
  /// On one line. A number that is not finite is written as null.
  [[nodiscard]] std::string text() const;

  [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  [[nodiscard]] bool isArray() const { return std::holds_alternative<Array>(value_); }
  [[nodiscard]] bool isObject() const { return std::holds_alternative<Object>(value_); }

  /// Null if there is no such key.
  const Json& operator[](std::string_view key) const;
  /// Empty for anything but an array.
  [[nodiscard]] const Array& items() const;
  /// Empty for anything but an object.
  [[nodiscard]] const Object& members() const;

  /// Each sets `field` if this value is of its type and fits it, and otherwise leaves it alone.
  bool read(bool& field) const;
  bool read(int& field) const;
  bool read(float& field) const;
  bool read(double& field) const;
  bool read(std::string& field) const;
  template <class T>
  bool read(std::vector<T>& field) const {
    if (!isArray()) return false;
    std::vector<T> list;
    for (const Json& item : items()) {
      auto value = item.as<T>();
      if (!value) return false;
      list.push_back(std::move(*value));
    }
    field = std::move(list);
    return true;
  }

  template <class T>
  [[nodiscard]] std::optional<T> as() const {
    T value{};
    return read(value) ? std::optional<T>(std::move(value)) : std::nullopt;
  }

 private:
  void write(std::string& out) const;

  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace platform
