// A damaged store file, read through the store: where one pointer is spoilt, every row whose own cell,
// pointers and pages are sound keeps its value, as SQLite's recovery reads it along its own pointers, and
// only the row whose pointer or page is spoilt may take what they lead to now, unless the file settles even
// that; its own table's rows come before any other's; and it gives every row that the sound read of the file
// takes, whatever types another writer gave its fields.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/salvage.h"
#include "support/Recovery.h"
#include "support/TestDevice.h"
#include "support/bytes.h"

namespace {

using platform::openDatabase;
using platform::readFile;
using platform::SalvagedRow;
using platform::Store;
using testing::Contains;
using testing::HasSubstr;

constexpr std::size_t kPage = 4096;
constexpr auto kTable = "CREATE TABLE entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB);\n";

std::size_t startOf(std::uint32_t page) { return (page - 1) * kPage; }

/// Where the leaf holds the cell's pointer to the first overflow page: the one place on it that names it.
std::size_t cellPointer(const std::string& bytes, const SalvagedRow& row) {
  std::vector<std::size_t> found;
  for (std::size_t at = startOf(row.pages[0]); at + 4 <= startOf(row.pages[0]) + kPage; ++at)
    if (numberAt(bytes, at) == row.pages[1]) found.push_back(at);
  EXPECT_EQ(found.size(), 1) << row.fields[0].bytes;
  return found.at(0);
}

std::string text(std::size_t size, char letter) { return std::string(size, letter); }

class SalvageStoreTest : public testing::Test {
 protected:
  /// The rows of a sound file, by key.
  static std::map<std::string, SalvagedRow> rowsOf(const std::string& bytes) {
    std::map<std::string, SalvagedRow> rows;
    for (SalvagedRow& row : platform::salvageRows(bytes, {"entries", 3}))
      rows[row.fields.at(0).bytes] = std::move(row);
    return rows;
  }

  /// What the store reads of the file once it is damaged so, in a folder of its own, after it has been set
  /// aside.
  Store::Values readDamaged(const std::string& bytes) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::ofstream(damaged, std::ios::binary) << bytes;
    device.logs.clear();
    Store::Values kept = openDatabase(damaged)->read();
    EXPECT_TRUE(std::filesystem::exists(damaged + ".damaged-1")) << "the file passed its check";
    return kept;
  }

  /// What the store reads of its file with this page made noise.
  Store::Values readWithNoiseOn(std::uint32_t page) {
    std::string bytes = readFile(file).value();
    bytes.replace((page - 1) * kPage, kPage, noise(kPage, page));
    return readDamaged(bytes);
  }

  /// The leaves of the store's table in the sound file.
  [[nodiscard]] std::vector<std::uint32_t> leaves() const {
    std::vector<std::uint32_t> leaves;
    for (const SalvagedRow& row : platform::salvageRows(readFile(file).value(), {"entries", 3}))
      if (row.source == SalvagedRow::kTable && !std::ranges::count(leaves, row.pages[0]))
        leaves.push_back(row.pages[0]);
    return leaves;
  }
  /// Every value that SQLite's recovery reads as it was is kept, and no key holds a value that it never
  /// held, but for the spoilt row's.
  void expectKept(const Store::Values& held, const Store::Values& kept, const std::string& spoilt) {
    for (const auto& [key, value] : kept) {
      if (key != spoilt) {
        EXPECT_EQ(value, held.at(key)) << key;
      }
    }
    const auto recovered = recoveredBySqlite(damaged + ".damaged-1");
    ASSERT_TRUE(recovered.has_value());
    for (const auto& [key, value] : *recovered) {
      if (held.contains(key) && held.at(key) == value) {
        EXPECT_TRUE(kept.contains(key)) << key;
      }
    }
  }

  TestDevice device;
  std::string file = device.folder() + "/store.db";
  std::string folder = device.folder() + "/damaged";
  std::string damaged = folder + "/store.db";
};

TEST_F(SalvageStoreTest, OnePointerSpoiltAmongChainsLosesNoSoundRow) {
  // Written at once, as a first start writes, then with a long value made short, which frees its pages.
  Store::Values held;
  for (int i = 0; i < 20; ++i) held["test" + std::to_string(i)] = i;
  held["uno"] = text(6000, 'u');
  held["dos"] = text(10000, 'd');
  held["tres"] = text(14000, 't');
  held["cuatro"] = text(18000, 'c');
  held["gemelo1"] = text(10000, 'g');
  held["gemelo2"] = text(10000, 'g');
  held["relleno"] = text(20000, 'r');
  ASSERT_TRUE(openDatabase(file)->write(held));
  held["relleno"] = std::string("r");
  ASSERT_TRUE(openDatabase(file)->write({{"relleno", held["relleno"]}}));
  const std::string sound = readFile(file).value();
  auto rows = rowsOf(sound);
  const auto& dos = rows.at("dos").pages;
  const auto& tres = rows.at("tres").pages;
  const auto& cuatro = rows.at("cuatro").pages;
  ASSERT_EQ(rows.at("uno").pages.size(), 2);
  ASSERT_EQ(dos.size(), 3);
  ASSERT_EQ(tres.size(), 4);
  ASSERT_EQ(cuatro.size(), 5);
  const std::uint32_t free = numberAt(sound, 32);
  ASSERT_NE(free, 0);

  struct Damage {
    std::string name;
    std::string bytes;
    /// The row whose own pointer or page is spoilt, and whether the file settles what it held, or else
    /// leaves two rows sharing pages.
    std::string spoilt;
    bool settled = false;
    bool shares = !settled;
  };
  std::vector<Damage> damages;
  std::string bytes = sound;
  setNumberAt(bytes, startOf(tres[1]), dos[1]);
  damages.push_back({"a first overflow page names that of a row one page shorter", bytes, "tres"});
  bytes = sound;
  setNumberAt(bytes, cellPointer(sound, rows.at("tres")), cuatro[2]);
  damages.push_back({"a cell names the second page of a longer chain", bytes, "tres"});
  bytes = sound;
  bytes.replace(startOf(dos[1]), kPage, sound.substr(startOf(cuatro[2]), kPage));
  // The copy leads on into the other row's chain, where the spoilt row takes fewer pages than the other:
  // only its own tail, now stray, fits it, and it takes that, with the copy.
  damages.push_back({"a first overflow page holds a copy of another row's page", bytes, "dos", false, false});
  bytes = sound;
  setNumberAt(bytes, startOf(tres[1]), cuatro[4]);
  damages.push_back({"a first overflow page names a chain too short for the row", bytes, "tres", true});
  // Read along its own pointers, the row would end inside the longer chain: only its own chain, now stray,
  // has the pages that it takes from there.
  bytes = sound;
  setNumberAt(bytes, cellPointer(sound, rows.at("dos")), cuatro[2]);
  damages.push_back(
      {"a cell names a page of a longer chain, which goes on past the row's end", bytes, "dos", true});
  bytes = sound;
  setNumberAt(bytes, startOf(cuatro[3]), cuatro[1]);
  damages.push_back({"a chain's pointer goes back to its first page", bytes, "cuatro", true});
  bytes = sound;
  setNumberAt(bytes, cellPointer(sound, rows.at("gemelo1")), rows.at("gemelo2").pages[1]);
  damages.push_back({"a cell names the chain of a row with the same tail", bytes, "gemelo1", true, true});
  // A chain ends where its payload does, whatever its last page names.
  for (const auto& [name, number] :
       std::vector<std::pair<std::string, std::uint32_t>>{{"its first page", cuatro[1]},
                                                          {"itself", cuatro[4]},
                                                          {"a live leaf", cuatro[0]},
                                                          {"a free page", free},
                                                          {"no page of the file", 0xFFFFFFFF}}) {
    bytes = sound;
    setNumberAt(bytes, startOf(cuatro[4]), number);
    damages.push_back({"the last page of a chain names " + name, bytes, "", true});
  }

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const Store::Values kept = readDamaged(damage.bytes);
    expectKept(held, kept, damage.settled ? "" : damage.spoilt);
    if (damage.settled) {
      EXPECT_EQ(kept, held);
    }
    EXPECT_EQ(std::ranges::any_of(device.logs,
                                  [](const std::string& line) { return line.find("Rows share pages") == 0; }),
              damage.shares);
  }
}

TEST_F(SalvageStoreTest, ACellThatNamesAChainOnAnotherLeafLosesNoSoundRow) {
  // Long and short rows rewritten in three commits in a shuffled order, so that chains lie in no order of
  // their rows and the leaves of both kinds mix.
  std::string sql = "CREATE TABLE entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB);\n";
  Store::Values held;
  std::vector<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.push_back("largo" + std::to_string(i));
  for (int i = 0; i < 300; ++i) keys.push_back("corto" + std::to_string(i));
  std::mt19937 random(3);
  for (int round = 0; round < 3; ++round) {
    std::ranges::shuffle(keys, random);
    sql += "BEGIN;\n";
    for (const std::string& key : keys) {
      const bool large = key.starts_with("largo");
      const std::string value =
          large ? text(9000, static_cast<char>('a' + ((round + key.size()) % 26))) : std::to_string(round);
      held[key] = large ? Store::Value(value) : Store::Value(round);
      sql += "INSERT OR REPLACE INTO entries VALUES ('" + key + "', '" + (large ? "string" : "int") +
             "', CAST('" + value + "' AS BLOB));\n";
    }
    sql += "COMMIT;\n";
  }
  runSqlite(file, sql);
  const std::string sound = readFile(file).value();
  ASSERT_EQ(openDatabase(file)->read(), held);
  const auto rows = rowsOf(sound);

  int pairs = 0;
  for (auto spoilt = rows.begin(); spoilt != rows.end() && pairs < 12; ++spoilt) {
    const SalvagedRow& row = spoilt->second;
    const auto other = std::ranges::find_if(rows, [&](const auto& candidate) {
      const SalvagedRow& sound = candidate.second;
      return sound.pages.size() == row.pages.size() && sound.pages.size() > 1 &&
             sound.pages[0] != row.pages[0] && (pairs % 2 == 0) == (sound.pages[1] > row.pages[1]);
    });
    if (row.pages.size() < 2 || other == rows.end()) continue;
    ++pairs;
    SCOPED_TRACE(spoilt->first + " names the chain of " + other->first);
    std::string bytes = sound;
    setNumberAt(bytes, cellPointer(sound, row), other->second.pages[1]);
    const Store::Values kept = readDamaged(bytes);
    expectKept(held, kept, spoilt->first);
    EXPECT_EQ(kept.at(other->first), held.at(other->first));
  }
  EXPECT_EQ(pairs, 12);
}

TEST_F(SalvageStoreTest, AnotherTablesRowsNeverReplaceTheStoresOwn) {
  // Beside the store's table, one of the same shape whose rows have the same keys, other values and higher
  // rowids; then one whose rows outnumber all that a salvage keeps.
  std::string sql =
      std::string(kTable) + "CREATE TABLE copia (key TEXT PRIMARY KEY, kind TEXT, value BLOB);\n";
  sql += "CREATE TABLE muchas (key TEXT PRIMARY KEY, kind TEXT, value BLOB);\nBEGIN;\n";
  Store::Values held;
  for (int i = 0; i < 400; ++i) {
    const std::string key = "'clave" + std::to_string(i) + "'";
    held["clave" + std::to_string(i)] = i;
    sql += "INSERT INTO entries VALUES (" + key + ", 'int', '" + std::to_string(i) + "');\n";
    sql += "INSERT INTO copia (rowid, key, kind, value) VALUES (" + std::to_string(1000 + i) + ", " + key +
           ", 'int', '-1');\n";
  }
  for (int i = 0; i < 20000; ++i)
    sql +=
        "INSERT INTO muchas VALUES ('otra" + std::to_string(i) + "', 'int', '" + std::to_string(i) + "');\n";
  runSqlite(file, sql + "COMMIT;\n");
  ASSERT_EQ(openDatabase(file)->read(), held);
  const std::vector<std::uint32_t> ours = leaves();
  ASSERT_GE(ours.size(), 3);

  // One leaf of the store's table spoilt: the other table fills only the keys that it held.
  const Store::Values kept = readWithNoiseOn(ours[1]);
  std::size_t filled = 0;
  for (const SalvagedRow& row : platform::salvageRows(readFile(file).value(), {"entries", 3})) {
    if (row.source != SalvagedRow::kTable) continue;
    const std::string& key = row.fields.at(0).bytes;
    if (row.pages[0] != ours[1]) {
      EXPECT_EQ(kept.at(key), held.at(key)) << key;
    } else {
      ++filled;
      EXPECT_EQ(kept.at(key), Store::Value(-1)) << key;
    }
  }
  EXPECT_GT(filled, 0);
  EXPECT_THAT(device.logs, Contains(HasSubstr("Read only a part of")));

  // The root spoilt: the store's leaves, which no tree reaches now, come before the other tables. The table
  // made first has the page after the list of tables.
  ASSERT_EQ(readFile(file).value()[kPage], 5) << "the root is an interior page";
  const Store::Values found = readWithNoiseOn(2);
  for (const auto& [key, value] : held) EXPECT_EQ(found.at(key), value) << key;

  // One spoilt byte gives another table the store's name: the table whose name, table name and SQL all say
  // so is the store's.
  std::filesystem::remove(file);
  runSqlite(file, std::string(kTable) +
                      "CREATE TABLE entriez (key TEXT PRIMARY KEY, kind TEXT, value BLOB);\n"
                      "INSERT INTO entries VALUES ('volumen', 'int', '7');\n"
                      "INSERT INTO entriez VALUES ('otra', 'int', '1'), ('volumen', 'int', '99');\n");
  std::string bytes = readFile(file).value();
  const std::size_t name = bytes.find("tableentriezentriez");
  ASSERT_LT(name, kPage);
  bytes[name + 11] = 's';
  EXPECT_EQ(readDamaged(bytes).at("volumen"), Store::Value(7));
}

TEST_F(SalvageStoreTest, ASalvageTakesEveryRowThatTheSoundReadTakes) {
  // As another writer may store them: numbers as such, and kinds and keys as blobs.
  std::string sql = std::string(kTable) + "BEGIN;\n";
  for (int i = 0; i < 400; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 5) {
      case 0: sql += "INSERT INTO entries VALUES ('entero" + n + "', 'int', " + n + ");\n"; break;
      case 1: sql += "INSERT INTO entries VALUES ('real" + n + "', 'float', " + n + ".25);\n"; break;
      case 2: sql += "INSERT INTO entries VALUES (CAST('clave" + n + "' AS BLOB), 'bool', 1);\n"; break;
      case 3:
        sql += "INSERT INTO entries VALUES ('tipo" + n + "', CAST('string' AS BLOB), 'ñandú');\n";
        break;
      default: sql += "INSERT INTO entries VALUES (" + n + ", 'ints', '1,2,3');\n";
    }
  }
  runSqlite(file, sql + "COMMIT;\n");
  const Store::Values held = openDatabase(file)->read();
  ASSERT_EQ(held.size(), 400);
  ASSERT_EQ(held.at("real1"), Store::Value(1.25F));
  const std::vector<std::uint32_t> ours = leaves();
  ASSERT_GE(ours.size(), 3);

  // Only the rows of the spoilt leaf are lost.
  Store::Values expected = held;
  for (const SalvagedRow& row : platform::salvageRows(readFile(file).value(), {"entries", 3})) {
    const auto& key = row.fields.at(0);
    if (row.pages[0] == ours[1])
      expected.erase(key.type == key.kInteger ? std::to_string(key.integer) : key.bytes);
  }
  ASSERT_LT(expected.size(), held.size());
  EXPECT_EQ(readWithNoiseOn(ours[1]), expected);

  // A table WITHOUT ROWID keeps its rows in a tree of another kind, which the salvage does not read.
  std::filesystem::remove(file);
  runSqlite(file,
            "CREATE TABLE entries (key TEXT PRIMARY KEY, kind TEXT, value BLOB) WITHOUT ROWID;\n"
            "INSERT INTO entries VALUES ('clave', 'int', '1');\n");
  ASSERT_EQ(openDatabase(file)->read(), Store::Values({{"clave", 1}}));
  EXPECT_TRUE(readWithNoiseOn(2).empty());
  EXPECT_THAT(device.logs, Contains(HasSubstr("WITHOUT ROWID")));
}

}  // namespace
