// A damaged store file keeps every row that lies on pages that can still be read, and nothing else, as
// SQLite's own recovery would.
#include "platform/salvage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/lists.h"
#include "support/Promptly.h"
#include "support/Recovery.h"
#include "support/TestDevice.h"
#include "support/Unprivileged.h"
#include "support/WalWriter.h"
#include "support/bytes.h"

namespace {

using platform::openDatabase;
using platform::readFile;
using platform::SalvagedRow;
using platform::salvageRows;
using platform::Store;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::size_t kPage = 4096;

/// Like the app's: many small values, some lists, and the user's tests, records of several KB that overflow
/// into one page or several.
Store::Values played(int round) {
  Store::Values values;
  for (int i = 0; i < 120; ++i) values["test" + std::to_string(i)] = (i * 7) + round;
  for (int i = 0; i < 20; ++i) values["visto" + std::to_string(i)] = std::vector<bool>(40 + i, i % 2 == 0);
  values["niveles"] = std::vector<int>(300, round);
  values["volumen"] = 0.25F * static_cast<float>(round);
  for (int slot = 0; slot < 6; ++slot)
    values["personalizado" + std::to_string(slot)] =
        "{\"titulo\":\"Test " + std::to_string(slot) + "\",\"preguntas\":\"" +
        std::string(2500 + (2900 * slot) + (40 * round), static_cast<char>('a' + slot + round)) + "\"}";
  return values;
}

class SalvageTest : public testing::Test {
 protected:
  void SetUp() override {
    // Written in several commits, as the app writes, so that pages split and are freed.
    for (int round = 1; round <= 3; ++round) {
      older = readFile(file).value_or("");
      ASSERT_TRUE(openDatabase(file)->write(played(round)));
    }
    sound = readFile(file).value();
    values = openDatabase(file)->read();
    rows = salvageRows(sound, {"entries", 3});
  }

  /// What the store reads of the file once it is damaged so.
  Store::Values readDamaged(const std::string& bytes) {
    std::ofstream(damaged, std::ios::binary) << bytes;
    return openDatabase(damaged)->read();
  }

  /// The values of the rows that lie wholly on these pages.
  [[nodiscard]] Store::Values onPages(const std::function<bool(std::uint32_t)>& sound) const {
    Store::Values kept;
    for (const SalvagedRow& row : rows) {
      const std::string& key = row.fields.at(0).bytes;
      if (std::ranges::all_of(row.pages, sound)) kept[key] = values.at(key);
    }
    return kept;
  }

  /// Every row that lies wholly on these pages is kept as it was, and a key that holds anything else is that
  /// of a row with a page among the others: read along its own pointers, it takes what they hold now.
  void expectSoundRowsKept(const Store::Values& kept, const std::function<bool(std::uint32_t)>& sound) const {
    EXPECT_THAT(kept, IsSupersetOf(onPages(sound)));
    for (const auto& [key, value] : kept) {
      ASSERT_TRUE(values.contains(key)) << key;
      if (value == values.at(key)) continue;
      EXPECT_TRUE(std::ranges::any_of(rows,
                                      [&](const SalvagedRow& row) {
                                        return row.fields.at(0).bytes == key &&
                                               !std::ranges::all_of(row.pages, sound);
                                      }))
          << key << " holds a value that it never held, though its pages are sound";
    }
  }

  TestDevice device;
  std::string file = device.folder() + "/store.db";
  std::string damaged = device.folder() + "/damaged.db";
  /// As it was before the last commit.
  std::string older;
  std::string sound;
  Store::Values values;
  std::vector<SalvagedRow> rows;
};

TEST_F(SalvageTest, ASoundFileGivesEveryRowOnce) {
  ASSERT_GT(sound.size() / kPage, 9);
  std::map<std::string, Store::Value> found;
  for (const SalvagedRow& row : rows) {
    ASSERT_EQ(row.fields.size(), 3);
    EXPECT_TRUE(found.emplace(row.fields[0].bytes, values.at(row.fields[0].bytes)).second)
        << row.fields[0].bytes;
    EXPECT_EQ(row.fields[2].type, platform::StoredField::kBlob);
  }
  EXPECT_EQ(found.size(), values.size());
  EXPECT_TRUE(std::ranges::any_of(rows, [](const SalvagedRow& row) { return row.pages.size() > 1; }));
}

TEST_F(SalvageTest, ADamagedFileKeepsTheRowsOnItsSoundPagesAsSqliteRecoversThem) {
  const auto pages = static_cast<std::uint32_t>(sound.size() / kPage);
  struct Damage {
    std::string name;
    std::string bytes;
    std::function<bool(std::uint32_t)> sound;
    /// SQLite does not open a file whose header gives a format that it does not know.
    bool sqliteOpens = true;
  };
  std::vector<Damage> damages;
  for (std::uint32_t page = 1; page <= pages; ++page) {
    std::string bytes = sound;
    bytes.replace((page - 1) * kPage, kPage, noise(kPage, page));
    // The first page holds only the list of tables: its rows are found all the same.
    damages.push_back({"page " + std::to_string(page) + " is noise", bytes,
                       [page](std::uint32_t held) { return page == 1 || held != page; }, page != 1});
  }
  for (const std::size_t spoilt : {18, 100}) {
    std::string header = sound;
    header.replace(0, spoilt, noise(spoilt, 0));
    damages.push_back({"the first " + std::to_string(spoilt) + " bytes are noise", header,
                       [](std::uint32_t) { return true; }, spoilt < 19});
  }
  for (const std::size_t end : {kPage * 3, (kPage * 5) + 100}) {
    damages.push_back({"it ends at " + std::to_string(end), sound.substr(0, end),
                       [end](std::uint32_t page) { return page * kPage <= end; }});
  }

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    device.logs.clear();
    const Store::Values kept = readDamaged(damage.bytes);
    // SQLite does not look into the free pages.
    if (!std::filesystem::exists(damaged + ".damaged-1")) {
      EXPECT_EQ(kept, values);
      continue;
    }
    const Store::Values sound = onPages(damage.sound);
    expectSoundRowsKept(kept, damage.sound);
    // The damaged file is kept as it was, and what was kept is in the new file already.
    ASSERT_TRUE(readFile(damaged + ".damaged-1") == damage.bytes);
    EXPECT_THAT(device.logs, Contains(HasSubstr("Set aside")));
    EXPECT_EQ(openDatabase(damaged)->read(), kept);
    // SQLite's recovery also takes rows whose overflow pages were overwritten, with the noise as their
    // values.
    const auto recovered = recoveredBySqlite(damaged + ".damaged-1");
    EXPECT_EQ(recovered.has_value(), damage.sqliteOpens);
    EXPECT_THAT(recovered.value_or(sound), IsSupersetOf(sound));
    std::filesystem::remove(damaged + ".damaged-1");
  }
}

std::uint32_t pageSizeOf(const std::string& file) {
  const auto size = static_cast<std::uint32_t>((static_cast<std::uint8_t>(file[16]) << 8) |
                                               static_cast<std::uint8_t>(file[17]));
  return size == 1 ? 65536 : size;
}

TEST_F(SalvageTest, EachKindOfDamageKeepsEveryRowThatSqliteRecoversAsItWas) {
  struct Damage {
    std::string name;
    std::string bytes;
    /// What must be kept at least, beside what SQLite recovers as it was.
    Store::Values kept;
    /// The row whose own page or pointer is spoilt, which may hold what they lead to now.
    std::string spoilt = {};
  };
  std::vector<Damage> damages;
  damages.push_back({"it is cut inside its sixth page", sound.substr(0, (5 * kPage) + 1000),
                     onPages([](std::uint32_t page) { return page <= 5; })});

  const std::string large = device.folder() + "/large.db";
  std::filesystem::copy_file(file, large);
  runSqlite(large, "PRAGMA page_size = 65536; VACUUM;");
  const std::string larger = readFile(large).value();
  ASSERT_EQ(pageSizeOf(larger), 65536);
  ASSERT_GE(larger.size() / 65536, 3);
  damages.push_back(
      {"of 64 KB pages, its last page is cut short", larger.substr(0, larger.size() - 5000), {}});

  // A freelist entry names a live leaf, and the list's count still holds.
  const std::uint32_t trunk = numberAt(sound, 32);
  ASSERT_NE(trunk, 0) << "the store has free pages";
  ASSERT_GE(numberAt(sound, ((trunk - 1) * kPage) + 4), 1);
  std::vector<std::uint32_t> leaves;
  for (const SalvagedRow& row : rows)
    if (row.pages[0] != 1 && !contains(leaves, row.pages[0])) leaves.push_back(row.pages[0]);
  ASSERT_GE(leaves.size(), 2);
  std::string freed = sound;
  setNumberAt(freed, ((trunk - 1) * kPage) + 8, leaves[1]);
  damages.push_back({"its freelist names a live leaf", freed, values});
  const auto overflowing =
      std::ranges::find_if(rows, [](const SalvagedRow& row) { return row.pages.size() > 2; });
  setNumberAt(freed = sound, ((trunk - 1) * kPage) + 8, overflowing->pages[2]);
  damages.push_back({"its freelist names a live overflow page", freed, values});

  // One bit makes the size of the first cell in a leaf's bytes a longer number, which spans the cells after
  // it: a leaf whose first cell has a short size and rowid.
  std::string lengthened = sound;
  std::string raised = sound;
  Store::Values beside;
  for (const std::uint32_t leaf : leaves) {
    const std::size_t from = (leaf - 1) * kPage;
    const std::size_t cells =
        (static_cast<std::uint8_t>(sound[from + 3]) << 8) | static_cast<std::uint8_t>(sound[from + 4]);
    std::size_t first = kPage;
    for (std::size_t cell = 0; cell < cells; ++cell)
      first = std::min<std::size_t>(first, (static_cast<std::uint8_t>(sound[from + 8 + (2 * cell)]) << 8) |
                                               static_cast<std::uint8_t>(sound[from + 9 + (2 * cell)]));
    const auto size = static_cast<std::uint8_t>(sound[from + first]);
    std::int64_t rowid = 0;
    for (std::size_t at = from + first + 1; rowid == 0 || (sound[at - 1] & 0x80) != 0; ++at)
      rowid = (rowid << 7) | (sound[at] & 0x7F);
    if (cells < 3 || size >= 0x70) continue;
    lengthened[from + first] = static_cast<char>(size | 0x80);
    raised[from + first] = static_cast<char>(size + 5);
    beside = values;
    for (const SalvagedRow& row : rows)
      if (row.rowid == rowid) beside.erase(row.fields[0].bytes);
    break;
  }
  ASSERT_EQ(beside.size(), values.size() - 1);
  damages.push_back({"the size of a leaf's first cell spans the cells after it", lengthened, beside});
  damages.push_back({"the size of a leaf's first cell is larger than its record", raised, values});

  // The header names another page size that is as valid: a smaller one, in which the list of tables does not
  // fit, or a larger one, of which the file holds fewer pages than the header counts.
  for (const int kilobytes : {1, 8, 64}) {
    std::string resized = sound;
    resized[16] = static_cast<char>(kilobytes == 64 ? 0 : kilobytes * 4);
    resized[17] = static_cast<char>(kilobytes == 64 ? 1 : 0);
    damages.push_back({"the header names a page of " + std::to_string(kilobytes) + " KB", resized, values});
  }

  // One bit of the table's name in the list of tables.
  std::string renamed = sound;
  const std::size_t name = renamed.find("tableentriesentries");
  ASSERT_LT(name, kPage);
  renamed[name + 5] = static_cast<char>(renamed[name + 5] ^ 0x01);
  damages.push_back({"the table's name is spoilt", renamed, values});

  // The first overflow page of one user's test holds a copy of that of another with as many pages, so that
  // the damaged row's chain runs into the sound row's pages, and is read first.
  const SalvagedRow* damaged = nullptr;
  const SalvagedRow* copied = nullptr;
  for (const SalvagedRow& row : rows)
    for (const SalvagedRow& other : rows)
      if (row.pages.size() >= 3 && other.pages.size() == row.pages.size() && row.rowid < other.rowid &&
          !damaged) {
        damaged = &row;
        copied = &other;
      }
  ASSERT_NE(damaged, nullptr);
  std::string overwritten = sound;
  overwritten.replace((damaged->pages[1] - 1) * kPage, kPage,
                      sound.substr((copied->pages[1] - 1) * kPage, kPage));
  Store::Values others = values;
  others.erase(damaged->fields[0].bytes);
  damages.push_back(
      {"an overflow page holds a copy of another row's", overwritten, others, damaged->fields[0].bytes});

  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const Store::Values kept = readDamaged(damage.bytes);
    ASSERT_TRUE(std::filesystem::exists(this->damaged + ".damaged-1"));
    EXPECT_THAT(kept, IsSupersetOf(damage.kept));
    for (const auto& [key, value] : kept) {
      if (key != damage.spoilt) {
        EXPECT_EQ(value, values.at(key)) << key;
      }
    }
    const auto recovered = recoveredBySqlite(this->damaged + ".damaged-1");
    ASSERT_TRUE(recovered.has_value());
    for (const auto& [key, value] : *recovered) {
      if (values.contains(key) && values.at(key) == value) {
        EXPECT_TRUE(kept.contains(key)) << key << " is recovered by SQLite";
      }
    }
    std::filesystem::remove(this->damaged + ".damaged-1");
  }
}

TEST_F(SalvageTest, ASalvageThatStartsDidNotFinishIsTakenUpAndAtLastGivenUp) {
  std::string bytes = sound;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  const Store::Values kept = readDamaged(bytes);
  ASSERT_FALSE(kept.empty());
  // As a start that was stopped while it wrote the new file leaves the folder, after one start and then
  // after three; a new file whose first commit was rolled back is empty.
  for (const auto& [tries, begun] : {std::pair{1, "the new file, begun"}, {1, ""}, {3, ""}}) {
    SCOPED_TRACE(std::to_string(tries) + " starts stopped, " + std::to_string(std::strlen(begun)) + " bytes");
    std::filesystem::remove(damaged);
    std::ofstream(damaged + ".new", std::ios::binary) << begun;
    std::ofstream(damaged + ".salvaging") << "1 " << tries << '\n';
    device.logs.clear();
    const Store::Values read = openDatabase(damaged)->read();
    EXPECT_FALSE(std::filesystem::exists(damaged + ".salvaging"));
    EXPECT_FALSE(std::filesystem::exists(damaged + ".new"));
    EXPECT_TRUE(readFile(damaged + ".damaged-1") == bytes);
    EXPECT_FALSE(std::filesystem::exists(damaged + ".damaged-2"));
    if (tries < 3) {
      EXPECT_EQ(read, kept);
      EXPECT_EQ(openDatabase(damaged)->read(), kept);
    } else {
      EXPECT_THAT(read, testing::IsEmpty());
      EXPECT_THAT(device.logs, Contains(HasSubstr("Giving up the salvage")));
      EXPECT_FALSE(std::filesystem::exists(damaged));
    }
  }
}

TEST_F(SalvageTest, ANoteThatOutlivedItsSalvageLeavesTheStoreAsItIs) {
  // An older set-aside file and its note, beside a store that has been damaged since: it is set aside in
  // its turn, and nothing of the older file comes back.
  std::string bytes = sound;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  const Store::Values kept = readDamaged(bytes);
  std::ofstream(damaged + ".damaged-1", std::ios::binary) << older;
  std::ofstream(damaged, std::ios::binary) << bytes;
  std::ofstream(damaged + ".salvaging") << "1 1\n";
  EXPECT_EQ(openDatabase(damaged)->read(), kept);
  EXPECT_TRUE(readFile(damaged + ".damaged-2") == bytes);
  EXPECT_FALSE(std::filesystem::exists(damaged + ".salvaging"));
  // A note that is no file is passed over, however it came there.
  std::filesystem::remove_all(damaged + ".salvaging");
  std::filesystem::create_directory(damaged + ".salvaging");
  EXPECT_EQ(openDatabase(damaged)->read(), kept);
}

TEST_F(SalvageTest, AFileFarLargerThanAStoreIsReadInPart) {
  // Rows of the store's shape with a new key each, which a file of this size can hold by the thousand.
  Store::Values many;
  for (int i = 0; i < 25000; ++i) many["k" + std::to_string(i)] = i;
  ASSERT_TRUE(openDatabase(damaged)->write(many));
  const std::string manyBytes = readFile(damaged).value();
  std::string bytes = manyBytes;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  const Store::Values kept = readDamaged(bytes);
  EXPECT_EQ(kept.size(), 20000);
  for (const auto& [key, value] : kept) EXPECT_EQ(value, many.at(key));
  EXPECT_THAT(device.logs, Contains(HasSubstr("Read only a part of")));

  // And one of more bytes than any store: the rows that lie past them are not read.
  std::filesystem::remove(damaged + ".damaged-1");
  device.logs.clear();
  bytes = sound;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  bytes.resize(std::size_t{64} << 20);
  EXPECT_EQ(readDamaged(bytes + manyBytes), onPages([](std::uint32_t page) { return page != 2; }));
  EXPECT_THAT(device.logs, Contains(HasSubstr("Read only a part of")));
}

// Nothing in the file tells which of the two cells was spoilt: each row is read along its own pointers.
TEST_F(SalvageTest, AnOverflowPointerSpoiltToNameTheChainOfAnotherRowOnItsLeafReadsBothAsSqliteDoes) {
  // Written at once, as a first start writes, so that the rows' chains lie in the order of the rows.
  Store::Values written;
  for (int i = 0; i < 20; ++i) written["test" + std::to_string(i)] = i;
  written["personalizado0"] = std::string(10000, 'a');
  written["personalizado1"] = std::string(10000, 'b');
  const std::string fresh = device.folder() + "/fresh.db";
  ASSERT_TRUE(openDatabase(fresh)->write(written));
  const std::string bytes = readFile(fresh).value();
  std::map<std::string, SalvagedRow> found;
  for (SalvagedRow& row : salvageRows(bytes, {"entries", 3})) found[row.fields.at(0).bytes] = std::move(row);
  const SalvagedRow& older = found.at("personalizado0");
  const SalvagedRow& younger = found.at("personalizado1");
  ASSERT_EQ(older.pages[0], younger.pages[0]);
  ASSERT_EQ(older.pages.size(), younger.pages.size());
  ASSERT_LT(older.rowid, younger.rowid);
  ASSERT_LT(older.pages[1], younger.pages[1]);

  std::vector<std::size_t> pointers;
  const std::size_t leaf = (older.pages[0] - 1) * kPage;
  for (std::size_t at = leaf; at + 4 <= leaf + kPage; ++at)
    if (numberAt(bytes, at) == older.pages[1]) pointers.push_back(at);
  ASSERT_EQ(pointers.size(), 1);
  std::string redirected = bytes;
  setNumberAt(redirected, pointers[0], younger.pages[1]);

  const Store::Values kept = readDamaged(redirected);
  Store::Values others = written;
  others.erase("personalizado0");
  EXPECT_THAT(kept, IsSupersetOf(others));
  EXPECT_THAT(device.logs, Contains(HasSubstr("personalizado0, personalizado1")));
  const auto recovered = recoveredBySqlite(damaged + ".damaged-1");
  ASSERT_TRUE(recovered.has_value());
  EXPECT_EQ(kept, *recovered);
}

// A leaf that was freed keeps older copies of rows, and such a copy may name the pages that SQLite has since
// given to the newer copy of the same row, or to another row. A damaged pointer of the tree that leads to the
// freed leaf in place of the live one must leave the live row its pages: neither give its key the older
// copy's start on the newer one's pages, nor lose it to the older copy of a row whose newer copy lies
// elsewhere.
TEST_F(SalvageTest, AnOlderCopyOfARowOnAFreedLeafReachedByTheTreeLeavesTheLiveRowItsPages) {
  const auto live = std::ranges::find_if(rows, [&](const SalvagedRow& row) {
    return row.pages.size() >= 2 && row.pages[0] != 2 && row.rowid % 128 > 1 &&
           std::ranges::any_of(rows, [&](const SalvagedRow& other) {
             return other.rowid > row.rowid && other.fields[0].bytes.size() == row.fields[0].bytes.size();
           });
  });
  ASSERT_NE(live, rows.end());
  const std::string key = live->fields[0].bytes;
  const auto newer = std::ranges::find_if(rows, [&](const SalvagedRow& other) {
    return other.rowid > live->rowid && other.fields[0].bytes.size() == key.size();
  });
  const std::uint32_t leaf = live->pages[0];
  const std::uint32_t trunk = numberAt(sound, 32);
  ASSERT_GE(numberAt(sound, ((trunk - 1) * kPage) + 4), 1);
  const std::uint32_t freed = numberAt(sound, ((trunk - 1) * kPage) + 8);

  for (const bool ofAnother : {false, true}) {
    SCOPED_TRACE(ofAnother ? "a copy of another row" : "a copy of the row");
    // The freed leaf holds the live leaf as it was: the row one rowid younger and its text one letter apart,
    // or under the key of a row written after it.
    std::string bytes = sound;
    std::string copy = sound.substr((leaf - 1) * kPage, kPage);
    const auto cells = static_cast<std::size_t>(numberAt(copy, 1) & 0xFFFF);
    bool aged = false;
    for (std::size_t cell = 0; cell < cells && !aged; ++cell) {
      std::size_t at = numberAt(copy, 6 + (2 * cell)) & 0xFFFF;
      while ((copy[at] & 0x80) != 0) ++at;
      std::int64_t rowid = 0;
      std::size_t last = ++at;
      for (; (copy[last] & 0x80) != 0; ++last) rowid = (rowid << 7) | (copy[last] & 0x7F);
      rowid = (rowid << 7) | copy[last];
      if (rowid != live->rowid) continue;
      copy[last] = static_cast<char>(copy[last] - 1);
      const std::size_t text = copy.find(key, last);
      if (ofAnother)
        copy.replace(text, key.size(), newer->fields[0].bytes);
      else
        copy[text + key.size() + 10] = static_cast<char>(copy[text + key.size() + 10] ^ 0x01);
      aged = true;
    }
    ASSERT_TRUE(aged);
    bytes.replace((freed - 1) * kPage, kPage, copy);
    // The table's root names the freed leaf where it named the live one.
    std::vector<std::size_t> pointers;
    for (std::size_t at = kPage; at + 4 <= 2 * kPage; ++at)
      if (numberAt(bytes, at) == leaf) pointers.push_back(at);
    ASSERT_EQ(pointers.size(), 1);
    setNumberAt(bytes, pointers[0], freed);

    const Store::Values kept = readDamaged(bytes);
    ASSERT_TRUE(kept.contains(key));
    EXPECT_EQ(kept.at(key), values.at(key));
    for (const auto& [name, value] : kept) EXPECT_EQ(value, values.at(name)) << name;
    const auto recovered = recoveredBySqlite(damaged + ".damaged-1");
    ASSERT_TRUE(recovered.has_value());
    EXPECT_EQ(recovered->at(key), values.at(key));
    std::filesystem::remove(damaged + ".damaged-1");
  }
}

TEST_F(SalvageTest, AnOlderCopyOfARowNeverWinsOverTheNewerOne) {
  // The pages of an older state of the file, which no tree reaches, and a first page that tells nothing.
  std::string bytes = sound + older.substr(kPage);
  bytes.replace(0, kPage, noise(kPage, 1));
  ASSERT_NE(played(2), values);
  EXPECT_EQ(readDamaged(bytes), values);
}

/// Gives the files and the folder to the user whom Unprivileged makes of root, as if that user had made them.
void giveToUnprivileged(const std::filesystem::path& folder) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) return;
  std::vector<std::filesystem::path> paths{folder};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) paths.push_back(entry.path());
  for (const auto& path : paths) ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
}

// Another program left the store in WAL mode, with a commit in its log alone, and the file read-only to the
// app: SQLite leaves the log as it is, and would lay its pages over the new store, which would then fail its
// check at every start.
TEST_F(SalvageTest, AStoreInWalModeIsSetAsideWithItsLog) {
  const std::string other = device.folder() + "/other.db";
  std::filesystem::copy_file(file, other);
  std::map<std::string, std::string> texts{{"personalizado0", std::string(9000, 'z')}};
  for (int i = 0; i < 10; ++i) texts["later" + std::to_string(i)] = std::string(2000, 'l');
  {
    WalWriter writer(other);
    writer.commit(texts);
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::copy_file(other + end, damaged + end);
  }
  const std::string wal = readFile(damaged + "-wal").value();
  // A leaf whose page the log does not hold, which the check reads from the file.
  std::vector<std::uint32_t> logged;
  for (std::size_t frame = 32; frame + 24 + kPage <= wal.size(); frame += 24 + kPage)
    logged.push_back(numberAt(wal, frame));
  const auto leaf = std::ranges::find_if(
      rows, [&](const SalvagedRow& row) { return row.pages[0] != 1 && !contains(logged, row.pages[0]); });
  ASSERT_NE(leaf, rows.end());
  std::string bytes = readFile(damaged).value();
  bytes.replace((leaf->pages[0] - 1) * kPage, kPage, noise(kPage, 1));
  std::ofstream(damaged, std::ios::binary) << bytes;
  std::filesystem::permissions(damaged, std::filesystem::perms(0444));
  giveToUnprivileged(device.folder());

  const Unprivileged user;
  const Store::Values kept = openDatabase(damaged)->read();
  ASSERT_TRUE(std::filesystem::exists(damaged + ".damaged-1"));
  // What was committed only to the log is kept, as SQLite reads it.
  for (const auto& [key, text] : texts) EXPECT_EQ(kept.at(key), Store::Value(text)) << key;
  EXPECT_TRUE(readFile(damaged + ".damaged-1-wal") == wal);
  // SQLite keeps the log's index there, and changes it as it reads.
  EXPECT_TRUE(std::filesystem::exists(damaged + ".damaged-1-shm"));
  device.logs.clear();
  EXPECT_EQ(openDatabase(damaged)->read(), kept);
  EXPECT_THAT(device.logs, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(damaged + ".damaged-2"));
}

// A start that reads a set-aside file and cannot save what it read was not stopped by the file, and one that
// cannot read it learnt nothing of it: neither counts as a try, and the salvage waits, with nothing in the
// store's place, for the first start that can see it through.

TEST_F(SalvageTest, AFullDiskLeavesTheSalvageWaitingForRoom) {
  if (geteuid() != 0) GTEST_SKIP() << "a small disk of its own needs root to mount";
  std::string bytes = sound;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  const Store::Values kept = readDamaged(bytes);
  ASSERT_THAT(kept, Not(IsEmpty()));
  const std::string disk = device.folder() + "/disk";
  const std::string store = disk + "/store.db";
  std::filesystem::create_directory(disk);

  for (const bool roomForTheNote : {true, false}) {
    SCOPED_TRACE(roomForTheNote ? "with room for the note alone" : "with no room at all");
    const bool mounted = promptly(
        [&] {
          // Seen by this thread alone, and gone with it.
          if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
              mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
            return false;
          std::ofstream(store, std::ios::binary) << bytes;
          const int filler = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
          const std::string block(kPage, 'x');
          off_t filled = 0;
          for (ssize_t wrote = 0; (wrote = write(filler, block.data(), block.size())) > 0;) filled += wrote;
          EXPECT_EQ(errno, ENOSPC);
          EXPECT_EQ(ftruncate(filler, roomForTheNote ? filled - static_cast<off_t>(kPage) : filled), 0);
          close(filler);

          for (int start = 1; start <= 4; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            device.logs.clear();
            const auto full = openDatabase(store);
            EXPECT_EQ(full->read(), kept);
            EXPECT_FALSE(full->write({{"new", start}}));
            EXPECT_THAT(device.logs, Contains(HasSubstr(roomForTheNote ? "disk is full" : "Cannot save")));
            EXPECT_THAT(device.logs, Not(Contains(HasSubstr("Giving up"))));
            if (roomForTheNote) {
              EXPECT_TRUE(readFile(store + ".damaged-1") == bytes);
              EXPECT_TRUE(std::filesystem::exists(store + ".salvaging"));
              EXPECT_FALSE(std::filesystem::exists(store));
            } else {
              EXPECT_TRUE(readFile(store) == bytes);
            }
          }

          std::filesystem::remove(disk + "/filler");
          const auto roomy = openDatabase(store);
          EXPECT_EQ(roomy->read(), kept);
          EXPECT_TRUE(roomy->write({{"new", 5}}));
          Store::Values stored = kept;
          stored["new"] = 5;
          EXPECT_EQ(openDatabase(store)->read(), stored);
          EXPECT_TRUE(readFile(store + ".damaged-1") == bytes);
          EXPECT_FALSE(std::filesystem::exists(store + ".damaged-2"));
          EXPECT_FALSE(std::filesystem::exists(store + ".salvaging"));
          umount(disk.c_str());
          return true;
        },
        std::chrono::seconds(60));
    if (!mounted) GTEST_SKIP() << "cannot mount a small disk";
  }
}

TEST_F(SalvageTest, ASetAsideFileThatThisUserMayNotReadWaitsForOneWhoMay) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
  std::string bytes = sound;
  bytes.replace(kPage, kPage, noise(kPage, 1));
  const Store::Values kept = readDamaged(bytes);
  // As a start that was stopped in the salvage leaves the folder.
  std::filesystem::remove(damaged);
  std::ofstream(damaged + ".salvaging") << "1 1\n";
  std::filesystem::permissions(damaged + ".damaged-1", std::filesystem::perms::none);
  std::filesystem::permissions(device.folder(), std::filesystem::perms::all);
  {
    const Unprivileged user;
    for (int start = 1; start <= 4; ++start) {
      SCOPED_TRACE("start " + std::to_string(start));
      device.logs.clear();
      const auto unread = openDatabase(damaged);
      EXPECT_THAT(unread->read(), IsEmpty());
      EXPECT_FALSE(unread->write({{"new", start}}));
      EXPECT_THAT(device.logs,
                  Contains(HasSubstr("leaving " + damaged + ".damaged-1: this user may not read it")));
      EXPECT_THAT(device.logs, Contains(HasSubstr("Cannot save")));
      EXPECT_THAT(device.logs, Not(Contains(HasSubstr("Kept"))));
      EXPECT_TRUE(readFile(damaged + ".salvaging") == "1 1\n");
      EXPECT_FALSE(std::filesystem::exists(damaged));
    }
  }
  EXPECT_EQ(openDatabase(damaged)->read(), kept);
  EXPECT_FALSE(std::filesystem::exists(damaged + ".salvaging"));
  EXPECT_TRUE(readFile(damaged + ".damaged-1") == bytes);
}

}  // namespace
