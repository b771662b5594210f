#include "platform/database.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "platform/digits.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/salvage.h"
#include "platform/unicode.h"
#include "platform/wal.h"

namespace platform {
namespace {

using Value = Store::Value;

/// Far larger than any store that the app writes: of a damaged file larger still, only this much is read.
constexpr std::size_t kLargestSalvage = std::size_t{64} << 20;
/// Far more keys than the app stores: a damaged file that holds more is read in part.
constexpr std::size_t kMostSalvaged = 20000;
/// The starts that take up the salvage of one file: a file that stops every one of them is given up.
constexpr int kSalvageTries = 3;
/// What SQLite opens beside a store, if it is there.
const std::array<QString, 3> kJournals{"-journal", "-wal", "-shm"};

std::array<QString, 4> withJournals(const QString& file) {
  return {file, file + kJournals[0], file + kJournals[1], file + kJournals[2]};
}

// A row holds its value as text that a person can read, beside the name of its kind.

template <class Number>
std::string encode(Number number) {
  return digitsOf(number);
}
std::string encode(bool flag) { return flag ? "1" : "0"; }
std::string encode(const std::string& text) { return text; }
// A list is written and read item by item in place: a damaged file can hold a list as long as itself, and a
// string for each item would take twenty times its size.
template <class Item>
std::string encode(const std::vector<Item>& list) {
  std::string text;
  for (const Item item : list) {
    if (!text.empty()) text += ',';
    text += encode(item);
  }
  return text;
}

template <class Number>
bool decode(std::string_view text, Number& number) {
  const auto parsed = parseNumber<Number>(text);
  if (parsed) number = *parsed;
  return parsed.has_value();
}
bool decode(std::string_view text, bool& flag) {
  flag = text == "1";
  return flag || text == "0";
}
bool decode(std::string_view text, std::string& copy) {
  copy = text;
  return true;
}
template <class Item>
bool decode(std::string_view text, std::vector<Item>& list) {
  if (text.empty()) return true;
  list.reserve(std::ranges::count(text, ',') + 1);
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    Item item{};
    if (!decode(text.substr(start, end - start), item)) return false;
    list.push_back(item);
    if (end == text.size()) return true;
    start = end + 1;
  }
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

/// A field as Qt's SQLite driver hands it over.
QVariant asRead(const StoredField& field) {
  switch (field.type) {
    case StoredField::kInteger: return QVariant(static_cast<qlonglong>(field.integer));
    case StoredField::kReal: return QVariant(field.real);
    case StoredField::kText: return QString::fromUtf8(field.bytes);
    case StoredField::kBlob: return QByteArray::fromStdString(field.bytes);
    default: return {};
  }
}

bool isUtf8(const std::string& bytes) { return utf8::encode(utf8::decode(bytes)) == bytes; }

/// A key or a kind as the sound read takes it, whatever type another writer gave it, as Qt's driver gives
/// it as text; none for a text or a blob that is not UTF-8.
std::optional<std::string> textOf(const StoredField& field) {
  switch (field.type) {
    case StoredField::kText:
    case StoredField::kBlob: return isUtf8(field.bytes) ? std::optional(field.bytes) : std::nullopt;
    case StoredField::kNull: return std::string();
    case StoredField::kInteger: return std::to_string(field.integer);
    default: return asRead(field).toString().toStdString();
  }
}

/// A row of a damaged file passes for one of ours by its shape: three fields, of which the second names one
/// of our kinds. Its key and kind come back.
std::optional<std::pair<std::string, std::string>> entryOf(const SalvagedRow& row) {
  if (row.fields.size() != 3) return std::nullopt;
  auto kind = textOf(row.fields[1]);
  if (!kind || std::ranges::none_of(kKinds, [&](const auto& known) { return *kind == known.first; }))
    return std::nullopt;
  auto key = textOf(row.fields[0]);
  if (!key) return std::nullopt;
  return std::pair(std::move(*key), std::move(*kind));
}

/// The value of such a row, as the sound read decodes it: the bytes of a blob or of a text as they are, and
/// any other field as Qt gives it.
std::optional<Value> valueOf(const std::string& kind, const StoredField& value) {
  if (value.type == StoredField::kBlob || (value.type == StoredField::kText && isUtf8(value.bytes)))
    return decodeRow(kind, value.bytes);
  if (value.type == StoredField::kNull || value.type == StoredField::kInteger)
    return decodeRow(kind, *textOf(value));
  return decodeRow(kind, asRead(value).toByteArray().toStdString());
}

Entry entryAt(const QString& path) { return platform::entryAt(path.toStdString()); }
bool isThere(const QString& path) { return entryAt(path) != Entry::kNothing; }

/// Whether this user may not open the file at all, as opposed to a fault in it.
bool forbidden(const QString& path) {
  if (entryAt(path) != Entry::kFile) return false;
  const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file >= 0) ::close(file);
  return file < 0 && (errno == EACCES || errno == EPERM);
}

/// Why a file that was to be read could not be.
QString unread(const QString& path) {
  if (entryAt(path) == Entry::kOther) return "it is no file";
  return forbidden(path) ? "this user may not read it" : "it cannot be read";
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
    writable_ = true;
    // SQLite opens them all, and a FIFO would hold it for good; a salvage that is taken up would write a new
    // store beside them.
    for (const QString& file : withJournals(path_))
      if (entryAt(file) == Entry::kOther) return leave(file, "it is no file");
    if (auto values = resumeSalvage()) return *values;
    if (!QFile::exists(path_)) return unsaved_;
    Store::Values values;
    const QSqlError error = readInto(values);
    if (!error.isValid()) return values;
    report("Cannot read", error.text());
    const bool unopened = !sql_.isOpen() && sql_.isValid();
    sql_.close();
    // Progress that we could not see must not be replaced by what grows from the defaults.
    writable_ = false;
    if (unopened && forbidden(path_)) return leave(path_, "this user may not read it");
    if (!isDamage(error) && !unopened) return {};
    // A salvage notes itself first, and nothing is written over what is in the note's place.
    if (isThere(notePath())) return leave(notePath(), unread(notePath()));
    return salvageAnew();
  }

  bool write(const Store::Values& changes) override {
    if (!writable_) {
      report("Cannot save to", unwritten_);
      return false;
    }
    if (unsaved_.empty()) return save(changes);
    Store::Values all = changes;
    all.insert(unsaved_.begin(), unsaved_.end());
    return save(all);
  }

 private:
  /// All of the values that are to be written, the unsaved ones among them.
  bool save(const Store::Values& all) {
    const QSqlError error = salvaging_ ? makeNewFile(all) : transact(all);
    if (!error.isValid()) {
      unsaved_.clear();
      // What the damaged file still held is in the new one now.
      if (std::exchange(salvaging_, false) && !QFile::remove(notePath())) report("Cannot remove", notePath());
      return true;
    }
    report("Cannot save to", error.text());
    // This rolls back, and the next attempt finds the file as it is by then.
    sql_.close();
    return false;
  }

  /// Nothing is saved over a file that could not be read, nor, while its salvage waits, in the store's place.
  Store::Values leave(const QString& file, const QString& why) {
    log("Starting on the defaults and leaving " + file.toStdString() + ": " + why.toStdString());
    writable_ = false;
    unwritten_ = (file == path_ ? QString("it") : file) + " could not be read";
    return {};
  }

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

  // A damaged file is set aside with its journals before it is read, so that a file that upsets the reader
  // cannot upset every later start too, and what it still holds goes into a new file at once, made beside and
  // given the old file's name once it is whole. A note, written before the one and removed after the other,
  // lets a start that was stopped anywhere on the way be taken up by the next one, a few times at most. A
  // start that is not stopped but cannot read the set-aside file, or cannot save what it read, leaves the
  // salvage to the next one and counts for nothing: only a file that stops its reader is given up.

  [[nodiscard]] QString asidePath(int number) const { return path_ + ".damaged-" + QString::number(number); }
  [[nodiscard]] QString notePath() const { return path_ + ".salvaging"; }
  [[nodiscard]] QString newPath() const { return path_ + ".new"; }

  QSqlError makeNewFile(const Store::Values& values) {
    sql_.close();
    removeNewFile();
    sql_.setDatabaseName(newPath());
    QSqlError error = transact(values);
    sql_.close();
    sql_.setDatabaseName(path_);
    if (!error.isValid() &&
        std::rename(QFile::encodeName(newPath()).constData(), QFile::encodeName(path_).constData()) != 0)
      error = QSqlError("cannot give " + newPath() + " its name", {}, QSqlError::UnknownError);
    return error;
  }

  /// Which set-aside file is being salvaged, and how many starts were stopped in it so far. A count is
  /// rewritten in place, as a full disk may have no room for a new note.
  bool note(int number, int tries) const {
    const std::string text = std::to_string(number) + ' ' + std::to_string(tries) + '\n';
    const std::string note = notePath().toStdString();
    return overwriteFile(note, text) || writeFile(note, text);
  }

  /// The note's salvage; none where there is no note or it is found to be spoilt, and then removed.
  [[nodiscard]] std::optional<std::pair<int, int>> noted(const std::string& text) const {
    const std::vector<std::string> words = split(text, " ");
    if (words.size() == 2 && words[1].ends_with('\n')) {
      const int number = parseNumber<int>(words[0]).value_or(0);
      const int tries = parseNumber<int>(words[1].substr(0, words[1].size() - 1)).value_or(-1);
      if (number > 0 && tries >= 0) return std::pair(number, tries);
    }
    report("Ignoring", notePath());
    QFile::remove(notePath());
    return std::nullopt;
  }

  Store::Values salvageAnew() {
    int number = 1;
    while (std::ranges::any_of(withJournals(asidePath(number)), isThere)) ++number;
    const QString aside = asidePath(number);
    // The journals go first: until the file follows them, the next start puts them back.
    if (note(number, 1)) {
      std::vector<QString> moved;
      for (const QString& journal : kJournals)
        if (QFile::rename(path_ + journal, aside + journal)) moved.push_back(journal);
      if (QFile::rename(path_, aside)) {
        report("Set aside", aside);
        return salvageInto(number, 0);
      }
      for (const QString& journal : moved) QFile::rename(aside + journal, path_ + journal);
      QFile::remove(notePath());
    } else {
      report("Cannot note the salvage in", notePath());
    }
    // Where the file cannot be set aside, nothing is written over it.
    unwritten_ = "it could not be set aside";
    unsaved_ = salvage(path_).value_or(Store::Values());
    return unsaved_;
  }

  /// Takes up a salvage that an earlier start did not see to its end, if there is one.
  std::optional<Store::Values> resumeSalvage() {
    if (!isThere(notePath())) return std::nullopt;
    const std::optional<std::string> text = readFile(notePath().toStdString(), 64);
    if (!text) {
      // A file in the store's place tells that the salvage is over, whatever the note said; without one, a
      // salvage may be waiting, and a new store would end it.
      if (isThere(path_)) {
        report("Ignoring", notePath() + (entryAt(notePath()) == Entry::kOther ? ", which is no file"
                                                                              : ", which cannot be read"));
        return std::nullopt;
      }
      return leave(notePath(), unread(notePath()));
    }
    const auto salvage = noted(*text);
    if (!salvage) return std::nullopt;
    const auto [number, tries] = *salvage;
    const QString aside = asidePath(number);
    if (!isThere(aside)) {
      // Stopped before the file was set aside: it is found damaged again.
      for (const QString& journal : kJournals)
        if (!isThere(path_ + journal)) QFile::rename(aside + journal, path_ + journal);
      QFile::remove(notePath());
      return std::nullopt;
    }
    if (entryAt(path_) == Entry::kOther) return leave(path_, "it is no file");
    // The new file has its name once it is whole; a file under that name is read as it stands, whether the
    // note outlived the salvage or some other start left it.
    if (isThere(path_)) {
      QFile::remove(notePath());
      removeNewFile();
      return std::nullopt;
    }
    if (tries >= kSalvageTries) {
      report("Giving up the salvage of", aside + " after " + QString::number(tries) + " starts");
      QFile::remove(notePath());
      removeNewFile();
      return std::nullopt;
    }
    if (entryAt(aside) == Entry::kOther || forbidden(aside)) return leave(aside, unread(aside));
    // Counted before the file is read, which is what a file may stop, and taken back where this start gets
    // through the reading and still cannot finish.
    if (!note(number, tries + 1)) {
      report("Cannot note the salvage in", notePath());
      return leave(aside, "its salvage cannot be counted");
    }
    report("Taking up again the salvage of", aside);
    return salvageInto(number, tries);
  }

  /// `tries` are the starts that were stopped in it before this one.
  Store::Values salvageInto(int number, int tries) {
    const QString aside = asidePath(number);
    for (const QString& file : withJournals(aside)) {
      if (entryAt(file) == Entry::kOther) {
        note(number, tries);
        return leave(file, "it is no file");
      }
    }
    std::optional<Store::Values> values = salvage(aside);
    if (!values) {
      note(number, tries);
      return leave(aside, unread(aside));
    }
    salvaging_ = true;
    writable_ = true;
    if (values->empty()) {
      salvaging_ = false;
      QFile::remove(notePath());
      return {};
    }
    // What cannot be written now is tried again with the next changes, still into a new file.
    if (!save(*values)) {
      unsaved_ = *values;
      note(number, tries);
    }
    return *std::move(values);
  }

  void removeNewFile() const {
    for (const QString& file : withJournals(newPath())) QFile::remove(file);
  }

  /// For each key, the newest of its rows that can still be read, if its value is sound; none if the file
  /// cannot be read at all. The pages that another program committed only to the file's write-ahead log,
  /// beside it as `file + "-wal"`, are the newest copies of theirs, as SQLite reads them.
  std::optional<Store::Values> salvage(const QString& file) const {
    std::optional<std::string> contents = readFile(file.toStdString(), kLargestSalvage + 1);
    if (!contents) return std::nullopt;
    std::string bytes = *std::move(contents);
    bool inPart = bytes.size() > kLargestSalvage;
    if (const auto wal = readFile(file.toStdString() + "-wal", kLargestSalvage); wal && !inPart)
      bytes = withCommittedWal(std::move(bytes), *wal);
    inPart = inPart || bytes.size() > kLargestSalvage;
    if (inPart) bytes.resize(kLargestSalvage);
    // Of each key, the newest row of the store's table and of its lost leaves, or, failing those, of one of
    // the other tables; its value, none where that is damaged. Rowids of two tables are not one sequence.
    struct Held {
      SalvagedRow::Source source = SalvagedRow::kTable;
      std::uint32_t tree = 0;
      std::int64_t rowid = 0;
      bool shares = false;
      std::optional<Value> value;
    };
    const auto replaces = [](const Held& held, const SalvagedRow& row) {
      if (row.source != SalvagedRow::kOtherTable)
        return held.source == SalvagedRow::kOtherTable || held.rowid < row.rowid;
      return held.source == SalvagedRow::kOtherTable && held.tree == row.tree && held.rowid < row.rowid;
    };
    // Ordered, so that no choice of keys can make a look-up dear.
    std::map<std::string, Held, std::less<>> newest;
    const SalvageReport found = salvageRows(bytes, {"entries", 3}, [&](SalvagedRow&& row) {
      auto entry = entryOf(row);
      if (!entry) return true;
      auto held = newest.find(entry->first);
      if (held == newest.end()) {
        if (newest.size() == kMostSalvaged) {
          inPart = true;
          return false;
        }
        held = newest.emplace(std::move(entry->first), Held{}).first;
      } else if (!replaces(held->second, row)) {
        return true;
      }
      held->second = {row.source, row.tree, row.rowid, row.sharesPages,
                      valueOf(entry->second, row.fields[2])};
      return true;
    });
    if (found.inPart)
      report("Read only a part of", file + ", in which more rows share pages than a store can");
    if (found.withoutRowid) report("Leaving out the values of", file + ", whose table is one WITHOUT ROWID");
    if (inPart) report("Read only a part of", file + ", which is far larger than any store");
    Store::Values values;
    std::vector<std::string> shared;
    // Each goes as it is taken, so that the values are not held twice.
    for (auto held = newest.begin(); held != newest.end(); held = newest.erase(held)) {
      if (!held->second.value) {
        report("Skipping a damaged value in", QString::fromStdString(held->first));
        continue;
      }
      if (held->second.shares) shared.push_back(held->first);
      values[held->first] = std::move(*held->second.value);
    }
    if (!shared.empty()) {
      constexpr std::size_t kNamed = 10;
      std::string named =
          join(std::vector(shared.begin(), shared.begin() + std::min(shared.size(), kNamed)), ", ");
      if (shared.size() > kNamed) named += " and " + std::to_string(shared.size() - kNamed) + " more";
      report("Rows share pages, and each was read along its own pointers, in",
             file + ": " + QString::fromStdString(named));
    }
    log("Kept " + std::to_string(values.size()) + " values that could still be read in " +
        file.toStdString());
    return values;
  }

  QString path_;
  QSqlDatabase sql_;
  bool writable_ = true;
  /// Why nothing is saved, where it is not.
  QString unwritten_ = "it could not be read";
  /// Values kept from a damaged file, until they reach the new one.
  Store::Values unsaved_;
  /// Until they do, the note of the salvage stays, and they go into a new file.
  bool salvaging_ = false;
};

}  // namespace

std::unique_ptr<Store::Disk> openDatabase(const std::string& path) {
  return std::make_unique<Database>(path);
}

}  // namespace platform
