// Whatever happens to a store file, reading what is left of it stays within its bytes and finds every row
// that lies on pages that were left alone; and whatever a file holds, reading it takes time and memory in
// proportion to its size.
#include <gmock/gmock.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <set>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/salvage.h"
#include "platform/unicode.h"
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
  const int kRounds = std::getenv("SONDARA_FULL") != nullptr ? 40000 : 2000;
  const TestDevice device;
  const std::string file = device.folder() + "/store.db";
  for (int round = 1; round <= 3; ++round) {
    Store::Values values;
    for (int i = 0; i < 150; ++i) values["clave" + std::to_string(i)] = std::vector<int>(i % 9, round);
    for (int slot = 0; slot < 4; ++slot)
      values["registro" + std::to_string(slot)] =
          std::string(3000 + (5000 * slot), static_cast<char>('a' + round));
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
    // What is taken comes from bytes of the file that no other row takes too, but where chains meet, and
    // those give no more than the file again.
    std::size_t taken = 0;
    std::map<std::uint32_t, const SalvagedRow*> overflow;
    for (const SalvagedRow& row : found) {
      for (const auto& field : row.fields) taken += field.bytes.size();
      for (std::size_t i = 1; i < row.pages.size(); ++i) {
        const auto [page, first] = overflow.emplace(row.pages[i], &row);
        if (!first) {
          EXPECT_TRUE(row.sharesPages && page->second->sharesPages) << "page " << row.pages[i];
        }
      }
    }
    EXPECT_LE(taken, 2 * damaged.bytes.size());
    for (const SalvagedRow& row : rows) {
      if (std::ranges::any_of(row.pages, [&](std::uint32_t page) { return damaged.touched.contains(page); }))
        continue;
      EXPECT_TRUE(std::ranges::any_of(found, [&](const SalvagedRow& copy) {
        return copy.rowid == row.rowid && copy.fields == row.fields;
      })) << row.fields.at(0).bytes;
    }
  }
}

// What the program holds on the heap through `new`, and the most that it has held since `resetPeak`.
std::atomic<std::size_t> held;
std::atomic<std::size_t> peak;
constexpr std::size_t kTag = alignof(std::max_align_t);

void resetPeak() { peak = held.load(); }

/// Crafted pages of an SQLite file: structures that a writer never makes but anyone can, each many times.
class Crafted {
 public:
  Crafted(std::uint32_t pageSize, std::mt19937& random) : size_(pageSize), random_(random) {}

  /// A sound header: the reader trusts its page size.
  std::string file(std::uint32_t freeTrunk = 0, std::uint32_t freePages = 0, std::uint32_t pages = 0) {
    std::string first = leaf({}, true);
    first.replace(0, 16, std::string("SQLite format 3\0", 16));
    first[16] = static_cast<char>(size_ == 65536 ? 0 : size_ >> 8);
    first[17] = static_cast<char>(size_ == 65536 ? 1 : size_ & 0xFF);
    first[18] = first[19] = 1;
    first[21] = 64;
    first[22] = first[23] = 32;
    setNumber(first, 28, pages != 0 ? pages : static_cast<std::uint32_t>(1 + (pages_.size() / size_)));
    setNumber(first, 32, freeTrunk);
    setNumber(first, 36, freePages);
    setNumber(first, 44, 4);
    setNumber(first, 56, 1);
    return first + pages_;
  }

  /// The number that the next page will have.
  [[nodiscard]] std::uint32_t next() const { return static_cast<std::uint32_t>(2 + (pages_.size() / size_)); }
  [[nodiscard]] std::size_t bytes() const { return pages_.size(); }
  [[nodiscard]] std::uint32_t usable() const { return size_; }
  [[nodiscard]] std::uint64_t least() const { return ((size_ - 12) * 32 / 255) - 23; }
  [[nodiscard]] std::uint64_t most() const { return size_ - 35; }

  /// A table leaf whose cells are packed from its end, as many as fit.
  std::string leaf(std::vector<std::string> cells, bool first = false) const {
    std::string page(size_, '\0');
    const std::size_t from = first ? 100 : 0;
    std::size_t end = size_;
    std::size_t count = 0;
    for (const std::string& cell : cells) {
      if (end < cell.size() || end - cell.size() < from + 8 + (2 * (count + 1))) break;
      end -= cell.size();
      page.replace(end, cell.size(), cell);
      setShort(page, from + 8 + (2 * count++), end);
    }
    page[from] = 13;
    setShort(page, from + 3, count);
    setShort(page, from + 5, end == 65536 ? 0 : end);
    return page;
  }

  void add(const std::string& page) { pages_ += page; }

  static std::string varint(std::uint64_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    for (value >>= 7; value != 0; value >>= 7) bytes.insert(0, 1, static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
  }

  static void setNumber(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (std::size_t i = at + 4; i-- > at; number >>= 8) bytes[i] = static_cast<char>(number & 0xFF);
  }
  static void setShort(std::string& bytes, std::size_t at, std::size_t number) {
    bytes[at] = static_cast<char>((number >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(number & 0xFF);
  }

  unsigned roll(unsigned sides) { return random_() % sides; }

 private:
  std::uint32_t size_;
  std::mt19937& random_;
  std::string pages_;
};

/// The part on its leaf of an entry of the store, whose value is a blob that fills the payload, for a payload
/// that overflows from the least that stays on the leaf into pages from `first` on.
std::string entry(const Crafted& crafted, const std::string& key, std::uint64_t payload,
                  std::uint32_t first) {
  // The header: its size, a text key, the kind "string", and a blob as long as the rest.
  std::string blob(3, '\0');
  for (int pass = 0; pass < 2; ++pass)
    blob = Crafted::varint(12 + (2 * (payload - 9 - key.size() - blob.size())));
  std::string local{static_cast<char>(3 + blob.size()), static_cast<char>(13 + (2 * key.size())), 25};
  local += blob + key + "string";
  std::string pointer(4, '\0');
  Crafted::setNumber(pointer, 0, first);
  return local + std::string(crafted.least() - local.size(), 'v') + pointer;
}

/// A file of about this size that holds many copies of one crafted structure.
std::string craft(int shape, std::uint32_t pageSize, std::size_t size, std::mt19937& random) {
  Crafted crafted(pageSize, random);
  const auto full = [&] { return crafted.bytes() + pageSize > size; };
  std::uint32_t rowid = 1;
  const auto cell = [&](std::uint64_t payload, const std::string& local) {
    return Crafted::varint(payload) + Crafted::varint(rowid++) + local;
  };
  // Overflow pages from `first` on, whose last names the first where the chain is broken.
  const auto chain = [&](std::uint32_t first, std::uint32_t length, bool broken) {
    for (std::uint32_t page = 0; page < length; ++page) {
      std::string overflow(pageSize, 'y');
      Crafted::setNumber(overflow, 0, page + 1 < length ? first + page + 1 : (broken ? first : 0));
      crafted.add(overflow);
    }
  };
  switch (shape) {
    case 0:
    case 6: {
      // Many cells that name one overflow chain, whose end is broken or sound; or many entries, each with a
      // key of its own, whose values all overflow into one chain: read along their own pointers, each would
      // give all of it.
      const auto length = static_cast<std::uint32_t>(size / pageSize / 2);
      const std::uint32_t leaves = length;
      const std::uint32_t first = crafted.next() + leaves;
      const std::uint64_t payload = crafted.least() + (length * (crafted.usable() - 4ULL));
      std::string pointer(4, '\0');
      Crafted::setNumber(pointer, 0, first);
      for (std::uint32_t page = 0; page < leaves; ++page) {
        if (shape == 0) {
          crafted.add(crafted.leaf(
              std::vector(pageSize / 100, cell(payload, std::string(crafted.least(), 'x') + pointer))));
          continue;
        }
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < pageSize / 400; ++i)
          cells.push_back(cell(payload, entry(crafted, "k" + std::to_string(rowid), payload, first)));
        crafted.add(crafted.leaf(cells));
      }
      chain(first, length, shape == 0 && crafted.roll(2) == 0);
      return crafted.file();
    }
    case 1:
    case 2: {
      // Cells as small as a record can be, or as small as an entry of the store can be, each with a new key.
      while (!full()) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < pageSize / 4; ++i) {
          const std::string key = std::to_string(rowid);
          cells.push_back(shape == 1 ? cell(2, std::string{2, 0})
                                     : cell(4 + key.size() + 4,
                                            std::string{4, static_cast<char>(13 + (2 * key.size())), 19, 14} +
                                                key + "int1"));
        }
        crafted.add(crafted.leaf(cells));
      }
      return crafted.file();
    }
    case 3: {
      // Records whose header is all NULL fields, on their leaf or spilling into overflow pages.
      const bool overflows = crafted.roll(2) == 0;
      while (!full()) {
        const std::uint64_t payload = overflows ? crafted.least() + crafted.usable() - 4 : crafted.most();
        const std::uint64_t header = overflows ? crafted.least() : payload;
        std::string local = Crafted::varint(header);
        local += std::string(header - local.size(), '\0');
        if (!overflows) {
          crafted.add(crafted.leaf({cell(payload, local)}));
          continue;
        }
        std::string pointer(4, '\0');
        Crafted::setNumber(pointer, 0, crafted.next() + 1);
        crafted.add(crafted.leaf({cell(payload, local + pointer)}));
        crafted.add(std::string(pageSize, '\0'));
      }
      return crafted.file();
    }
    case 4: {
      // Freelist trunks that list pages far past the end of the file.
      const std::uint32_t first = crafted.next();
      const std::uint32_t perTrunk = (pageSize / 4) - 2;
      std::uint32_t listed = 0;
      while (!full()) {
        std::string trunk(pageSize, '\0');
        Crafted::setNumber(trunk, 0, crafted.next() + 1);
        Crafted::setNumber(trunk, 4, perTrunk);
        for (std::uint32_t i = 0; i < perTrunk; ++i)
          Crafted::setNumber(trunk, 8 + (4 * i), 0x10000000 + listed++);
        crafted.add(trunk);
      }
      std::string file = crafted.file(first, listed + ((crafted.next() - first)), 0x7FFFFFF0);
      Crafted::setNumber(file, file.size() - pageSize, 0);
      return file;
    }
    case 5: {
      // Cells that overlap one another a byte apart, and interior pages whose children are anywhere.
      const auto pages = static_cast<std::uint32_t>(size / pageSize);
      while (!full()) {
        std::string page = crafted.leaf({});
        if (crafted.roll(2) == 0) {
          const std::size_t count = (pageSize - 8) / 3;
          Crafted::setShort(page, 3, count);
          for (std::size_t i = 0; i < count; ++i) {
            Crafted::setShort(page, 8 + (2 * i), pageSize - 1 - (i % (pageSize / 3)));
            page[pageSize - 1 - i] = static_cast<char>(2 + (i % 3));
          }
        } else {
          page[0] = 5;
          const std::size_t count = (pageSize - 12) / 8;
          Crafted::setShort(page, 3, count);
          Crafted::setShort(page, 5, 12 + (2 * count));
          for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = 12 + (2 * count) + (4 * i);
            Crafted::setShort(page, 12 + (2 * i), at);
            Crafted::setNumber(page, at, 1 + crafted.roll(pages));
          }
          Crafted::setNumber(page, 8, 2 + crafted.roll(pages));
        }
        crafted.add(page);
      }
      return crafted.file();
    }
    default: return {};
  }
}

}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<char*>(std::malloc(size + kTag));
  if (block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t now = held += size;
  for (std::size_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
  }
  return block + kTag;
}
void operator delete(void* pointer) noexcept {
  if (pointer == nullptr) return;
  char* block = static_cast<char*>(pointer) - kTag;
  held -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*quiet*/) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& quiet) noexcept {
  return operator new(size, quiet);
}
void operator delete[](void* pointer) noexcept { operator delete(pointer); }
void operator delete(void* pointer, std::size_t /*size*/) noexcept { operator delete(pointer); }
void operator delete[](void* pointer, std::size_t /*size*/) noexcept { operator delete(pointer); }

namespace {

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + (static_cast<double>(now.tv_nsec) / 1e9);
}

struct Cost {
  double secondsPerMegabyte = 0;
  /// The most of the heap that it took.
  std::size_t bytes = 0;
  Store::Values values;
};

/// What the store's start on this damaged file costs.
Cost startOn(const TestDevice& device, const std::string& bytes) {
  const std::string folder = device.folder() + "/crafted";
  const std::string file = folder + "/store.db";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  std::ofstream(file, std::ios::binary) << bytes;
  resetPeak();
  const std::size_t before = held;
  const double start = threadSeconds();
  const Store::Values values = platform::openDatabase(file)->read();
  const double seconds = threadSeconds() - start;
  EXPECT_TRUE(std::filesystem::exists(file + ".damaged-1"));
  const auto megabytes = static_cast<double>(bytes.size()) / (1 << 20);
  return {seconds / megabytes, peak - before, values};
}

TEST(SalvageFuzz, CraftedFilesCostTimeAndMemoryInProportionToTheirSize) {
  constexpr int kRounds = 70;
  const TestDevice device;
  // The dearest of sound stores to salvage, by the byte: all small values, as many as are kept at most.
  Store::Values many;
  for (int i = 0; i < 20000; ++i) many["clave" + std::to_string(i)] = i;
  const std::string store = device.folder() + "/store.db";
  ASSERT_TRUE(platform::openDatabase(store)->write(many));
  std::string sound = platform::readFile(store).value();
  sound.replace(kPage, kPage, std::string(kPage, 'x'));
  Cost yardstick{1e9, 0, {}};
  for (int run = 0; run < 3; ++run) {
    const Cost cost = startOn(device, sound);
    yardstick = {std::min(yardstick.secondsPerMegabyte, cost.secondsPerMegabyte), cost.bytes, {}};
  }

  std::mt19937 random(11);
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    const int shape = round % 7;
    const std::uint32_t pageSize = 512U << (random() % 8);
    const std::size_t size = std::max<std::size_t>(4 * pageSize, (1 << 20) + (random() % (1 << 20)));
    std::string bytes = craft(shape, pageSize, size, random);
    if (random() % 2 == 0)
      for (int flips = 0; flips < 20; ++flips)
        bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
    SCOPED_TRACE("shape " + std::to_string(shape) + ", pages of " + std::to_string(pageSize) + ", " +
                 std::to_string(bytes.size()) + " bytes");
    const Cost cost = startOn(device, bytes);
    EXPECT_LT(cost.secondsPerMegabyte, 3 * yardstick.secondsPerMegabyte);
    // Beside the values that it keeps, a few times the file.
    EXPECT_LT(cost.bytes, (4 * bytes.size()) + yardstick.bytes);
  }
}

// A list value can be as long as the file, and is read item by item: a string for each item took twenty times
// the file.
TEST(SalvageFuzz, ALongListCostsAFewTimesItsFile) {
  const TestDevice device;
  for (const Store::Value& list :
       {Store::Value(std::vector<int>(1 << 20, 7)), Store::Value(std::vector<bool>(1 << 21, true))}) {
    const std::string store = device.folder() + "/list.db";
    std::filesystem::remove(store);
    ASSERT_TRUE(platform::openDatabase(store)->write({{"lista", list}}));
    std::string bytes = platform::readFile(store).value();
    // The key's index: the row and its overflow pages stay whole.
    bytes.replace(2 * kPage, kPage, std::string(kPage, 'x'));
    const Cost cost = startOn(device, bytes);
    EXPECT_EQ(cost.values.at("lista"), list);
    const std::size_t kept =
        std::holds_alternative<std::vector<int>>(list) ? (1 << 20) * sizeof(int) : (1 << 21) / 8;
    // Beside the value that it keeps, a few times the file.
    EXPECT_LT(cost.bytes, (4 * bytes.size()) + kept);
  }
}

/// Keys of 240 bytes, all UTF-8, whose last 8 bytes are chosen so that libstdc++'s `std::hash` gives every
/// key one value, as anyone who writes a file can choose them; or, failing `chosen`, keys like them.
std::vector<std::string> keysOfOneHash(std::size_t count, bool chosen) {
  // The hash takes the key 8 bytes at a time: each goes into the state through steps that can be undone,
  // so that the last can be found that takes any state to the same one.
  using Word = std::uint64_t;
  constexpr Word kMultiplier = (Word{0xc6a4a793} << 32) + 0x5bd1e995;
  constexpr std::size_t kSize = 240;
  const auto mix = [](Word value) { return value ^ (value >> 47); };
  const auto inverse = [](Word odd) {
    Word inverse = odd;
    for (int step = 0; step < 6; ++step) inverse *= 2 - (odd * inverse);
    return inverse;
  };
  const Word undo = inverse(kMultiplier);
  std::mt19937_64 random(5);
  std::set<std::string> keys;
  const auto step = [&](Word state, const char* bytes) {
    Word word = 0;
    std::memcpy(&word, bytes, 8);
    return (state ^ (mix(word * kMultiplier) * kMultiplier)) * kMultiplier;
  };
  while (keys.size() < count) {
    std::string key(kSize, 'a');
    for (char& letter : key) letter = static_cast<char>('a' + (random() % 26));
    Word state = 0xc70f6907 ^ (kSize * kMultiplier);
    for (std::size_t at = 0; at + 16 < kSize; at += 8) state = step(state, key.data() + at);
    // The letters before the last 8 bytes are UTF-8 already; those 8 are tried until they are too.
    for (bool found = !chosen; !found;) {
      for (std::size_t at = kSize - 16; at < kSize - 8; ++at)
        key[at] = static_cast<char>('a' + (random() % 26));
      const Word last =
          mix(((0x1234567890abcdef * undo) ^ step(state, key.data() + kSize - 16)) * undo) * undo;
      std::memcpy(key.data() + kSize - 8, &last, 8);
      const std::string_view chosenBytes = std::string_view(key).substr(kSize - 8);
      found = chosenBytes.find('\0') == std::string_view::npos &&
              utf8::encode(utf8::decode(chosenBytes)) == chosenBytes;
    }
    keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

// A store can hold keys that anyone chose: the salvage keeps them in no container that such keys can slow.
TEST(SalvageFuzz, KeysChosenToShareAHashCostWhatOthersCost) {
  const TestDevice device;
  std::vector<double> seconds;
  for (const bool chosen : {true, false}) {
    const std::vector<std::string> keys = keysOfOneHash(20000, chosen);
    if (chosen) {
      std::set<std::size_t> hashes;
      for (const std::string& key : keys) hashes.insert(std::hash<std::string>{}(key));
      ASSERT_EQ(hashes.size(), 1) << "the standard library hashes another way now: choose the keys anew";
    }
    Store::Values values;
    for (const std::string& key : keys) values[key] = 1;
    const std::string store = device.folder() + "/keys.db";
    std::filesystem::remove(store);
    ASSERT_TRUE(platform::openDatabase(store)->write(values));
    std::string bytes = platform::readFile(store).value();
    bytes.replace(5 * kPage, kPage, std::string(kPage, 'x'));
    double least = 1e9;
    for (int run = 0; run < 2; ++run) {
      const Cost cost = startOn(device, bytes);
      EXPECT_GT(cost.values.size(), 19000);
      least = std::min(least, cost.secondsPerMegabyte);
    }
    seconds.push_back(least);
  }
  EXPECT_LT(seconds[0], 3 * seconds[1]);
}

// Cells that are spoilt and name pages inside a sound row's chain can be read whole along their pointers, and
// so share its pages: whatever they spend of what a file may give twice over, the sound rows keep theirs.
TEST(SalvageFuzz, SpoiltCellsThatNameTheMiddleOfASoundChainLeaveTheSoundRowsTheirs) {
  std::mt19937 random(3);
  Crafted crafted(4096, random);
  std::int64_t rowid = 1;
  const auto cell = [&](std::uint64_t payload, const std::string& local) {
    return Crafted::varint(payload) + Crafted::varint(rowid++) + local;
  };
  // Two leaves, then the long row's 79 pages and the short one's 3.
  constexpr std::uint32_t kLong = 79;
  constexpr std::uint32_t kShort = 3;
  const std::uint32_t first = crafted.next() + 2;
  const auto payload = [&](std::uint32_t pages) {
    return crafted.least() + (pages * (crafted.usable() - 4ULL));
  };
  crafted.add(crafted.leaf({cell(payload(kLong), entry(crafted, "largo", payload(kLong), first)),
                            cell(payload(kShort), entry(crafted, "corto", payload(kShort), first + kLong))}));
  // Written after them, and so served before them where rows are served newest first.
  std::vector<std::string> spoilt;
  for (std::uint32_t i = 1; i <= 8; ++i)
    spoilt.push_back(cell(payload(40), entry(crafted, "roto" + std::to_string(i), payload(40), first + i)));
  crafted.add(crafted.leaf(spoilt));
  for (std::uint32_t page = 0; page < kLong + kShort; ++page) {
    std::string overflow(4096, static_cast<char>('a' + (page % 26)));
    const bool last = page + 1 == kLong || page + 1 == kLong + kShort;
    Crafted::setNumber(overflow, 0, last ? 0 : first + page + 1);
    crafted.add(overflow);
  }
  const std::string file = crafted.file();

  std::map<std::string, std::vector<std::uint32_t>> pages;
  platform::salvageRows(file, {"entries", 3}, [&](SalvagedRow&& row) {
    pages[row.fields.at(0).bytes] = row.pages;
    return true;
  });
  for (const auto& [key, from, count] :
       {std::tuple("largo", first, kLong), std::tuple("corto", first + kLong, kShort)}) {
    ASSERT_TRUE(pages.contains(key)) << key;
    EXPECT_EQ(pages.at(key).size(), count + 1) << key;
    for (std::uint32_t page = 0; page < count; ++page)
      EXPECT_EQ(pages.at(key).at(page + 1), from + page) << key;
  }
}

}  // namespace
