#include "platform/database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/digits.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/salvage.h"
#include "platform/unicode.h"

namespace platform {
namespace {

using Value = Store::Value;

// A row holds its value as text that a person can read, beside the name of its kind.

template <class Number>
std::string encode(Number number) {
  return digitsOf(number);
}
std::string encode(bool flag) { return flag ? "1" : "0"; }
std::string encode(const std::string& text) { return text; }
template <class Item>
std::string encode(const std::vector<Item>& list) {
  std::vector<std::string> items;
  items.reserve(list.size());
  for (const Item item : list) items.push_back(encode(item));
  return join(items, ",");
}

template <class Number>
bool decode(const std::string& text, Number& number) {
  const auto parsed = parseNumber<Number>(text);
  if (parsed) number = *parsed;
  return parsed.has_value();
}
bool decode(const std::string& text, bool& flag) {
  flag = text == "1";
  return flag || text == "0";
}
bool decode(const std::string& text, std::string& copy) {
  copy = text;
  return true;
}
template <class Item>
bool decode(const std::string& text, std::vector<Item>& list) {
  if (text.empty()) return true;
  for (const std::string& piece : split(text, ",")) {
    Item item{};
    if (!decode(piece, item)) return false;
    list.push_back(item);
  }
  return true;
}

/// In the order of the alternatives of a value.
const std::array<std::pair<const char*, Value>, std::variant_size_v<Value>> kKinds{{
    {"int", 0},
    {"float", 0.F},
    {"string", std::string()},
    {"bool", false},
    {"ints", std::vector<int>()},
    {"bools", std::vector<bool>()},
}};

std::optional<Value> decodeRow(const std::string& kind, const std::string& text) {
  for (auto [name, value] : kKinds)
    if (kind == name && std::visit([&](auto& held) { return decode(text, held); }, value)) return value;
  return std::nullopt;
}

/// A row of a damaged file passes for one of ours by its shape: a key in UTF-8, a kind that we name, a value.
bool isEntry(const SalvagedRow& row) {
  if (row.fields.size() != 3) return false;
  const StoredField& key = row.fields[0];
  const StoredField& kind = row.fields[1];
  const StoredField::Type value = row.fields[2].type;
  return key.type == StoredField::kText && utf8::encode(utf8::decode(key.bytes)) == key.bytes &&
         kind.type == StoredField::kText &&
         std::ranges::any_of(kKinds, [&](const auto& known) { return kind.bytes == known.first; }) &&
         (value == StoredField::kText || value == StoredField::kBlob);
}

/// Whether the fault is in the file itself, as opposed to a lock, a permission or the disk.
bool isDamage(const QSqlError& error) {
  constexpr int kWrongTables = 1;
  constexpr int kCorrupt = 11;
  constexpr int kNotADatabase = 26;
  const int code = error.nativeErrorCode().toInt() & 0xFF;
  return code == kWrongTables || code == kCorrupt || code == kNotADatabase;
}

class Database final : public Store::Disk {
 public:
  explicit Database(const std::string& path) : path_(QString::fromStdString(path)) {
    static int connections = 0;
    sql_ = QSqlDatabase::addDatabase("QSQLITE", QString::number(++connections));
    sql_.setDatabaseName(path_);
    // Another copy of the app holds the lock only for the length of one commit.
    sql_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=2000");
  }

  ~Database() override { QSqlDatabase::removeDatabase(release()); }

  Store::Values read() override {
    Store::Values values;
    writable_ = true;
    if (!QFile::exists(path_)) return unsaved_;
    const QSqlError error = readInto(values);
    if (!error.isValid()) return values;
    report("Cannot read", error.text());
    const bool forbidden = !sql_.isOpen() && sql_.isValid();
    sql_.close();
    // Progress that we could not see must not be replaced by what grows from the defaults.
    writable_ = false;
    if (!isDamage(error) && !forbidden) return {};
    // Set aside before it is read, so that a file that upsets the reader cannot upset every later start too.
    const std::optional<QString> aside = setAside();
    writable_ = aside.has_value();
    values = salvage(aside.value_or(path_));
    // At once, so that another fault or a kill cannot lose them a second time.
    unsaved_ = values;
    if (writable_ && !values.empty()) write({});
    return values;
  }

  bool write(const Store::Values& changes) override {
    if (!writable_) {
      report("Cannot save to", "it could not be read");
      return false;
    }
    Store::Values all = changes;
    all.insert(unsaved_.begin(), unsaved_.end());
    const QSqlError error = transact(all);
    if (!error.isValid()) {
      unsaved_.clear();
      return true;
    }
    report("Cannot save to", error.text());
    // This rolls back, and the next attempt finds the file as it is by then.
    sql_.close();
    return false;
  }

 private:
  QString release() { return std::exchange(sql_, {}).connectionName(); }
  bool open() { return sql_.isOpen() || sql_.open(); }

  void report(const std::string& what, const QString& detail) const {
    log(what + ' ' + path_.toStdString() + ": " + detail.toStdString());
  }

  QSqlError readInto(Store::Values& values) {
    if (!open()) return sql_.lastError();
    QSqlQuery query(sql_);
    query.setForwardOnly(true);
    if (!query.exec("PRAGMA quick_check(1)") || !query.next()) return query.lastError();
    if (query.value(0) != "ok")
      return QSqlError(query.value(0).toString(), {}, QSqlError::StatementError, "11");
    if (!query.exec("SELECT 1 FROM sqlite_master") || !query.next()) return query.lastError();
    if (!query.exec("SELECT key, kind, value FROM entries")) return query.lastError();
    while (query.next()) {
      const QString key = query.value(0).toString();
      if (auto value = decodeRow(query.value(1).toString().toStdString(),
                                 query.value(2).toByteArray().toStdString())) {
        values[key.toStdString()] = std::move(*value);
      } else {
        report("Skipping a damaged value in", key);
      }
    }
    return query.lastError();
  }

  QSqlError transact(const Store::Values& changes) {
    if (!open()) return sql_.lastError();
    QSqlQuery query(sql_);
    if (!query.exec("BEGIN IMMEDIATE") ||
        !query.exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB)") ||
        !query.prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)"))
      return query.lastError();
    for (const auto& [key, value] : changes) {
      const std::string text = std::visit([](const auto& held) { return encode(held); }, value);
      query.bindValue(0, QString::fromStdString(key));
      query.bindValue(1, QString(kKinds.at(value.index()).first));
      query.bindValue(2, QByteArray::fromStdString(text));
      if (!query.exec()) return query.lastError();
    }
    query.exec("COMMIT");
    return query.lastError();
  }

  /// For each key, the newest of its rows that can still be read, if its value is sound.
  Store::Values salvage(const QString& file) const {
    const std::string bytes = readFile(file.toStdString()).value_or("");
    const std::vector<SalvagedRow> rows = salvageRows(bytes, "entries");
    std::map<std::string, const SalvagedRow*> newest;
    for (const SalvagedRow& row : rows) {
      if (!isEntry(row)) continue;
      const SalvagedRow*& held = newest[row.fields[0].bytes];
      if (!held || held->rowid < row.rowid) held = &row;
    }
    Store::Values values;
    for (const auto& [key, row] : newest) {
      if (auto value = decodeRow(row->fields[1].bytes, row->fields[2].bytes))
        values[key] = std::move(*value);
      else
        report("Skipping a damaged value in", QString::fromStdString(key));
    }
    log("Kept " + std::to_string(values.size()) + " values that could still be read in " +
        file.toStdString());
    return values;
  }

  /// Where the file now lies.
  std::optional<QString> setAside() {
    QString aside;
    for (int n = 1; aside.isEmpty() || QFile::exists(aside); ++n)
      aside = path_ + ".damaged-" + QString::number(n);
    if (!QFile::rename(path_, aside)) return std::nullopt;
    QFile::rename(path_ + "-journal", aside + "-journal");
    report("Set aside", aside);
    return aside;
  }

  QString path_;
  QSqlDatabase sql_;
  bool writable_ = true;
  /// Values kept from a damaged file, until they reach the new one.
  Store::Values unsaved_;
};

}  // namespace

std::unique_ptr<Store::Disk> openDatabase(const std::string& path) {
  return std::make_unique<Database>(path);
}

}  // namespace platform
