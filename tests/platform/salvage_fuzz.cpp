// Whatever happens to a store file, reading what is left of it stays within its bytes and finds every row
// that lies on pages that were left alone.
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/salvage.h"
#include "support/TestDevice.h"

namespace {

using platform::SalvagedRow;
using platform::Store;

constexpr std::size_t kPage = 4096;

struct Damaged {
  std::string bytes;
  std::set<std::uint32_t> touched;
};

/// Noise over a stretch, a few flipped bits, a page copied over another, a leaf whose cells all name one of
/// them, or the end cut off.
Damaged damage(const std::string& sound, std::mt19937& random) {
  Damaged damaged{sound, {}};
  std::string& bytes = damaged.bytes;
  const auto touch = [&](std::size_t from, std::size_t count) {
    for (std::size_t page = from / kPage; page <= (from + count - 1) / kPage; ++page)
      damaged.touched.insert(page + 1);
  };
  const auto at = [&] { return random() % bytes.size(); };
  switch (random() % 5) {
    case 0: {
      const std::size_t from = at();
      const std::size_t count = std::min<std::size_t>(1 + (random() % (2 * kPage)), bytes.size() - from);
      for (std::size_t i = from; i < from + count; ++i) bytes[i] = static_cast<char>(random());
      touch(from, count);
      break;
    }
    case 1:
      for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips) {
        const std::size_t where = random() % 2 == 0 ? random() % 100 : at();
        bytes[where] = static_cast<char>(bytes[where] ^ (1 << (random() % 8)));
        touch(where, 1);
      }
      break;
    case 2: {
      const std::size_t pages = bytes.size() / kPage;
      const std::size_t from = random() % pages;
      const std::size_t to = random() % pages;
      bytes.replace(to * kPage, kPage, sound.substr(from * kPage, kPage));
      touch(to * kPage, kPage);
      break;
    }
    case 3: {
      const std::size_t page = 1 + (random() % (bytes.size() / kPage - 1));
      char* leaf = bytes.data() + (page * kPage);
      const auto count = static_cast<std::size_t>((static_cast<std::uint8_t>(leaf[3]) << 8) |
                                                  static_cast<std::uint8_t>(leaf[4]));
      if (leaf[0] != 13 || count == 0 || 8 + (2 * count) > kPage) break;
      const std::size_t chosen = random() % count;
      for (std::size_t cell = 0; cell < count; ++cell) {
        leaf[8 + (2 * cell)] = leaf[8 + (2 * chosen)];
        leaf[9 + (2 * cell)] = leaf[9 + (2 * chosen)];
      }
      touch(page * kPage, kPage);
      break;
    }
    default: {
      const std::size_t end = at();
      bytes.resize(end);
      for (std::size_t page = (end / kPage) + 1; page <= sound.size() / kPage; ++page)
        damaged.touched.insert(page);
    }
  }
  return damaged;
}

TEST(SalvageFuzz, AnyDamageKeepsTheRowsOnTheUntouchedPages) {
  constexpr int kRounds = 2000;
  const TestDevice device;
  const std::string file = device.folder() + "/store.db";
  for (int round = 1; round <= 3; ++round) {
    Store::Values values;
    for (int i = 0; i < 150; ++i) values["clave" + std::to_string(i)] = std::vector<int>(i % 9, round);
    for (int slot = 0; slot < 4; ++slot)
      values["registro" + std::to_string(slot)] =
          std::string(3000 + (1700 * slot), static_cast<char>('a' + round));
    ASSERT_TRUE(platform::openDatabase(file)->write(values));
  }
  const std::string sound = platform::readFile(file).value();
  const std::vector<SalvagedRow> rows = platform::salvageRows(sound, {"entries", 3});
  ASSERT_GT(rows.size(), 150);

  std::mt19937 random(7);
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const Damaged damaged = damage(sound, random);
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<SalvagedRow> found = platform::salvageRows(damaged.bytes, {"entries", 3});
    // What is taken comes from bytes of the file that no other row takes too.
    std::size_t taken = 0;
    std::set<std::uint32_t> overflow;
    for (const SalvagedRow& row : found) {
      for (const auto& field : row.fields) taken += field.bytes.size();
      for (std::size_t i = 1; i < row.pages.size(); ++i)
        EXPECT_TRUE(overflow.insert(row.pages[i]).second) << "page " << row.pages[i] << " serves two rows";
    }
    EXPECT_LE(taken, damaged.bytes.size());
    for (const SalvagedRow& row : rows) {
      if (std::ranges::any_of(row.pages, [&](std::uint32_t page) { return damaged.touched.contains(page); }))
        continue;
      EXPECT_TRUE(std::ranges::any_of(found, [&](const SalvagedRow& copy) {
        return copy.rowid == row.rowid && copy.fields == row.fields;
      })) << row.fields.at(0).bytes;
    }
  }
}

}  // namespace
