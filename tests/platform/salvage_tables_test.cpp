// A damaged store file gives its own table's rows before any other's, and takes every row that the sound
// read of the file takes, whatever types another writer gave its fields.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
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

class SalvageTablesTest : public testing::Test {
 protected:
  /// What the store reads of the file with this page made noise, once it has set the file aside.
  Store::Values readWithNoiseOn(std::uint32_t page) {
    std::string bytes = readFile(file).value();
    bytes.replace((page - 1) * kPage, kPage, noise(kPage, page));
    return readDamaged(bytes);
  }

  Store::Values readDamaged(const std::string& bytes) {
    std::filesystem::remove_all(damaged.parent_path());
    std::filesystem::create_directory(damaged.parent_path());
    std::ofstream(damaged, std::ios::binary) << bytes;
    device.logs.clear();
    Store::Values kept = openDatabase(damaged)->read();
    EXPECT_TRUE(std::filesystem::exists(damaged.string() + ".damaged-1"));
    return kept;
  }

  /// The leaves of the store's table in the sound file.
  [[nodiscard]] std::vector<std::uint32_t> leaves() const {
    std::vector<std::uint32_t> leaves;
    for (const SalvagedRow& row : platform::salvageRows(readFile(file).value(), {"entries", 3}))
      if (row.source == SalvagedRow::kTable && !std::ranges::count(leaves, row.pages[0]))
        leaves.push_back(row.pages[0]);
    return leaves;
  }
  TestDevice device;
  std::string file = device.folder() + "/store.db";
  std::filesystem::path damaged = std::filesystem::path(device.folder()) / "damaged" / "store.db";
};

TEST_F(SalvageTablesTest, AnotherTablesRowsNeverReplaceTheStoresOwn) {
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

TEST_F(SalvageTablesTest, ASalvageTakesEveryRowThatTheSoundReadTakes) {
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
