#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// The settings and progress kept between runs. A value of another type than the one asked for reads as
/// absent. Writes are seen at once by readers and reach the disk together, when the frame ends.
class Store {
 public:
  using Value = std::variant<int, float, std::string, bool, std::vector<int>, std::vector<bool>>;
  using Values = std::map<std::string, Value>;

  /// Where the values lie between runs.
  class Disk {
   public:
    virtual ~Disk() = default;
    virtual Values read() = 0;
    /// Writes all of the changes or none of them.
    virtual bool write(const Values& changes) = 0;
  };

  explicit Store(std::unique_ptr<Disk> disk) : disk_(std::move(disk)), values_(disk_->read()) {}

  template <class T>
  [[nodiscard]] std::optional<T> find(const std::string& key) const {
    const auto it = values_.find(key);
    const T* value = it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

  template <class T>
  [[nodiscard]] T get(const std::string& key, T absent = {}) const {
    return find<T>(key).value_or(std::move(absent));
  }

  /// A value that stays as it was is not written: it could undo what another copy of the app has stored.
  void set(const std::string& key, Value value) {
    if (const auto held = values_.find(key); held != values_.end() && held->second == value) return;
    changes_[key] = values_[key] = std::move(value);
  }

  [[nodiscard]] const Values& values() const { return values_; }

  /// Changes that could not be written are tried again with the next ones.
  void commit() {
    if (!changes_.empty()) flush();
  }

  /// Also tries them again when nothing is new, as the end of a run must.
  void flush() {
    changes_.merge(unsaved_);
    unsaved_.clear();
    if (!changes_.empty() && !disk_->write(changes_)) unsaved_.swap(changes_);
    changes_.clear();
  }

 private:
  std::unique_ptr<Disk> disk_;
  Values values_;
  Values changes_;
  Values unsaved_;
};

Store& store();

}  // namespace platform
