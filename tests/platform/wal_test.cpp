// A store that another program left in WAL mode reads, once its WAL is applied, as SQLite reads it: with
// every commit up to the first fault in the WAL, and nothing after it.
#include "platform/wal.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/salvage.h"
#include "support/TestDevice.h"
#include "support/WalWriter.h"

namespace {

using platform::openDatabase;
using platform::readFile;
using platform::Store;
using platform::withCommittedWal;

constexpr std::size_t kPage = 4096;
constexpr std::size_t kWalHeader = 32;
// A frame is a 24-byte header and one page, 4120 bytes in all.
constexpr std::size_t kFrame = 24 + kPage;

// Reads four bytes, the most significant first. The cast to an unsigned byte keeps bytes from 0x80
// up from spreading their sign over the number. The caller must make sure that four bytes remain.
std::uint32_t numberAt(std::string_view bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + 4; ++i) number = (number << 8) | static_cast<std::uint8_t>(bytes[i]);
  return number;
}

void setNumberAt(std::string& bytes, std::size_t at, std::uint32_t number) {
  // Runs from the last byte back, so that the lowest eight bits land last, as numberAt expects
  // them.
  for (std::size_t i = at + 4; i-- > at; number >>= 8) bytes[i] = static_cast<char>(number & 0xFF);
}

struct Frame {
  std::uint32_t page = 0;
  /// The database's size after the commit that the frame ends; 0 within a commit.
  std::uint32_t committed = 0;
  std::string bytes;
};

// Keeps each frame's page number, commit size and page, and drops its salts and checksums, which
// walOf works out anew. A partial frame at the end is left out.
std::vector<Frame> framesOf(std::string_view wal) {
  std::vector<Frame> frames;
  for (std::size_t at = kWalHeader; at + kFrame <= wal.size(); at += kFrame)
    frames.push_back({numberAt(wal, at), numberAt(wal, at + 4), std::string(wal.substr(at + 24, kPage))});
  return frames;
}

/// A WAL of these frames, with their checksums worked out over words of either byte order.
std::string walOf(const std::vector<Frame>& frames, bool bigEndian, std::string_view salts,
                  std::uint32_t sequence = 0) {
  // One running sum covers the header and then each frame in turn. It is not reset between them,
  // so a changed byte upsets the checksums of what follows too.
  std::array<std::uint32_t, 2> sum{};
  const auto add = [&](std::string_view bytes) {
    // Takes eight bytes at a time, so the length must be a multiple of eight; the 24, 8 and 4096
    // bytes passed here are.
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
      std::array<std::uint32_t, 2> words{};
      for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + i]);
        // The bytes 1, 0, 0, 0 make 0x01000000 as a big-endian word and 1 as a little-endian one.
        words.at(i / 4) |= static_cast<std::uint32_t>(byte) << (8 * (bigEndian ? 3 - (i % 4) : i % 4));
      }
      sum[0] += words[0] + sum[1];
      // Needs the first sum already updated; swapping these two lines would give other checksums.
      sum[1] += words[1] + sum[0];
    }
  };
  std::string wal(kWalHeader, '\0');
  // The magic's lowest bit tells the byte order of the checksummed words. The numbers stored in
  // the WAL are big-endian either way.
  setNumberAt(wal, 0, bigEndian ? 0x377f0683 : 0x377f0682);
  setNumberAt(wal, 4, 3007000);
  setNumberAt(wal, 8, kPage);
  setNumberAt(wal, 12, sequence);
  // The salts must be exactly eight bytes, or replace would shift the fields behind them.
  wal.replace(16, 8, salts);
  // Covers the fields set above, so it has to come after them and before the checksum itself is
  // stored.
  add(std::string_view(wal).substr(0, 24));
  setNumberAt(wal, 24, sum[0]);
  setNumberAt(wal, 28, sum[1]);
  for (const Frame& frame : frames) {
    std::string header(24, '\0');
    setNumberAt(header, 0, frame.page);
    setNumberAt(header, 4, frame.committed);
    header.replace(8, 8, salts);
    // Only the page number and the commit size are summed from the frame's header, then the page.
    // The salts are left out, so a changed salt has to be noticed by comparing it with the
    // header's.
    add(std::string_view(header).substr(0, 8));
    add(frame.bytes);
    setNumberAt(header, 16, sum[0]);
    setNumberAt(header, 20, sum[1]);
    wal += header + frame.bytes;
  }
  return wal;
}

std::string noise(std::size_t size, unsigned seed) {
  // The generator's output is fixed by the standard, so a seed gives the same bytes on each run.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// With the first page's header naming pages of 1 KB.
std::string withSmallPages(std::string file) {
  // The page size is a big-endian number at offset 16: 4 * 256 + 0 = 1024.
  file[16] = 4;
  file[17] = 0;
  return file;
}

class WalTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(openDatabase(path)->write(values[0]));
    WalWriter writer(path);
    // Starts at 1 because entry 0 stands for the store's own write. The same index then serves
    // texts, values and ends.
    for (std::size_t commit = 1; commit < std::size(texts); ++commit) {
      writer.commit(texts[commit]);
      // Each state starts as a copy of the one before, so keys that a commit doesn't touch carry
      // over: after commit 2, "nombre" is still "Bea" and "visto" still the store's list.
      values.push_back(values.back());
      for (const auto& [key, text] : texts[commit]) values.back()[key] = text;
      ends.push_back(readFile(path + "-wal").value().size());
    }
    // Both must be read before the checkpoint, which copies the WAL's pages into the file.
    file = readFile(path).value();
    wal = readFile(path + "-wal").value();
    writer.checkpoint();
    checkpointed = readFile(path).value();
  }

  /// The values that the store reads in a file of these bytes, which SQLite must take for a sound one.
  Store::Values readAs(const std::string& bytes) {
    // A new name for each read keeps one case's file, and whatever SQLite leaves beside it, away
    // from the next.
    const std::string copy = device.folder() + "/read" + std::to_string(++reads) + ".db";
    std::ofstream(copy, std::ios::binary) << bytes;
    Store::Values read = openDatabase(copy)->read();
    EXPECT_FALSE(std::filesystem::exists(copy + ".damaged-1"));
    return read;
  }

  // Must be declared before path, whose initializer asks it for the folder.
  TestDevice device;
  std::string path = device.folder() + "/store.db";
  /// What the store wrote, then what the other program commits, the last one over several pages.
  std::vector<Store::Values> values{
      {{"nivel", 3}, {"nombre", std::string("Ana")}, {"visto", std::vector<bool>{true, false}}}};
  std::array<std::map<std::string, std::string>, 4> texts{{
      {},
      {{"nombre", "Bea"}},
      {{"nivel", "cuatro"}, {"nuevo", "si"}},
      {{"nombre", "Carla"}, {"notas", std::string(5 * kPage, 'n')}},
  }};
  /// Where each commit ends in the WAL, from its header on.
  std::vector<std::size_t> ends{kWalHeader};
  std::string file;
  std::string wal;
  /// The file once SQLite has copied the WAL's commits into it.
  std::string checkpointed;
  int reads = 0;
};

TEST_F(WalTest, TheWalsCommitsGiveTheFileThatSqliteCopiesThemInto) {
  // Rebuilding SQLite's own WAL byte for byte shows that walOf can be relied on for the made-up
  // WALs.
  ASSERT_TRUE(walOf(framesOf(wal), false, wal.substr(16, 8), numberAt(wal, 12)) == wal)
      << "The WALs below are made as SQLite makes them";
  const std::vector<Frame> frames = framesOf(wal);
  ASSERT_EQ(kWalHeader + (frames.size() * kFrame), wal.size());
  // These conditions keep the cases meaningful: a last commit of several frames can lose its final
  // one and leave others uncommitted, the WAL brings its own first page, and the file has to grow.
  ASSERT_GE((ends[3] - ends[2]) / kFrame, 2);
  ASSERT_TRUE(std::ranges::any_of(frames, [](const Frame& frame) { return frame.page == 1; }));
  ASSERT_GT(checkpointed.size(), file.size());
  EXPECT_EQ(readAs(file), values[0]);
  EXPECT_EQ(readAs(checkpointed), values[3]);

  std::string noisyHeader = file;
  // The first 100 bytes are the database header.
  noisyHeader.replace(0, 100, noise(100, 1));
  const struct {
    std::string name;
    std::string file;
    std::string wal;
  } cases[] = {
      {"as SQLite wrote it", file, wal},
      {"with checksums over big-endian words", file, walOf(frames, true, "anysalts")},
      // The WAL holds the first page: its header is the one that counts.
      {"where the file's header is noise", noisyHeader, wal},
      {"where the file's header names another page size", withSmallPages(file), wal},
  };
  for (const auto& with : cases) {
    SCOPED_TRACE(with.name);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(withCommittedWal(with.file, with.wal) == checkpointed);
  }

  // What a damaged file still holds is read without SQLite: it finds the newest rows too.
  const auto newest = [](const std::string& bytes) {
    // A later row replaces an earlier one with the same key, so the result depends on the order in
    // which rows are salvaged.
    std::map<std::string, std::string> newest;
    for (const platform::SalvagedRow& row : platform::salvageRows(bytes, {"entries", 3}))
      newest[row.fields.at(0).bytes] = row.fields.at(2).bytes;
    return newest;
  };
  // "notas" first appears in the third commit, so the file alone can't hold it.
  EXPECT_FALSE(newest(file).contains("notas"));
  const auto salvaged = newest(withCommittedWal(noisyHeader, wal));
  EXPECT_EQ(salvaged.at("nombre"), "Carla");
  EXPECT_EQ(salvaged.at("notas"), texts[3].at("notas"));
}

TEST_F(WalTest, OnlyTheCommitsBeforeAFaultInTheWalCount) {
  // Changes the lowest bit of one byte. At offset 3 that turns the magic 0x377f0682 into
  // 0x377f0683.
  const auto flipped = [&](std::size_t at) {
    std::string bytes = wal;
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    return bytes;
  };
  // The number is how many commits survive. Offsets count from where a commit ends: ends[1] + 24 +
  // 1000 skips a frame's header and falls in the second commit's first page, and ends[2] + 8 is a
  // salt in the third's first frame.
  const struct {
    std::string name;
    std::string wal;
    std::size_t commits;
  } cases[] = {
      {"the last commit lacks its commit frame", wal.substr(0, ends[3] - kFrame), 2},
      {"it ends inside the last commit frame", wal.substr(0, ends[3] - 1), 2},
      {"it ends inside the second commit's first frame", wal.substr(0, ends[1] + 30), 1},
      {"a page of the second commit is spoilt", flipped(ends[1] + 24 + 1000), 1},
      {"a frame of the last commit has another salt", flipped(ends[2] + 8), 2},
      {"the first page number is spoilt", flipped(kWalHeader + 3), 0},
      {"the checkpoint's number in its header is spoilt", flipped(15), 0},
      // The frames' checksums run on from the header's.
      {"its header's checksum is spoilt", flipped(31), 0},
      {"its magic names the other byte order", flipped(3), 0},
      {"it is noise", noise(wal.size(), 2), 0},
      {"it is only a header", wal.substr(0, kWalHeader), 0},
      {"it is empty", "", 0},
  };
  for (const auto& with : cases) {
    SCOPED_TRACE(with.name);
    const std::string result = withCommittedWal(file, with.wal);
    EXPECT_EQ(readAs(result), values.at(with.commits));
    // Without a single good commit the file must come back byte for byte; with one or more it must
    // differ.
    EXPECT_EQ(result == file, with.commits == 0);
  }
}

TEST_F(WalTest, FramesOfAnyNumbersGrowTheFileOnlyByTheirPages) {
  const auto pages = static_cast<std::uint32_t>(file.size() / kPage);
  ASSERT_EQ(file.size(), pages * kPage);
  const std::string page = noise(kPage, 3);
  // The expected file when page 2 alone is replaced. Pages count from 1, so page 2 starts at
  // offset kPage.
  std::string second = file;
  second.replace(kPage, kPage, page);
  std::string noisyHeader = file;
  noisyHeader.replace(0, 100, noise(100, 4));
  std::string placed = noisyHeader;
  placed.replace(kPage, kPage, page);

  // A file may grow by no more pages than the WAL has frames. With two frames, page pages + 2 is
  // placed and the gap before it is zeros, while pages + 3 is ignored. Otherwise a single frame
  // for page 0xFFFFFFFF would ask for about 16 TiB. A commit can also shrink the file: recording
  // one page cuts it to its first, even though the frame holds page 2.
  const struct {
    std::string name;
    std::vector<Frame> frames;
    std::string file;
    std::string result;
  } cases[] = {
      {"a commit that records more pages than there are", {{2, 0xFFFFFFFF, page}}, file, second},
      {"a commit that records one page", {{2, 1, page}}, file, file.substr(0, kPage)},
      {"a frame that commits nothing", {{2, 0, page}}, file, file},
      {"a page just past the file's end", {{pages + 1, pages + 1, page}}, file, file + page},
      {"a page past the file's end and another frame",
       {{pages + 2, pages + 2, page}, {2, pages + 2, page}},
       file,
       second + std::string(kPage, '\0') + page},
      {"a page past the file's end and every frame",
       {{2, pages, page}, {pages + 3, pages + 3, page}},
       file,
       second},
      {"the last page number there can be", {{0xFFFFFFFF, 0xFFFFFFFF, page}}, file, file},
      {"page 0", {{0, pages, page}}, file, file},
      {"pages of another size than the file's header names",
       {{2, pages, page}},
       withSmallPages(file),
       withSmallPages(file)},
      {"pages in a file whose header is noise", {{2, pages, page}}, noisyHeader, placed},
  };
  for (const auto& with : cases) {
    SCOPED_TRACE(with.name);
    EXPECT_TRUE(withCommittedWal(with.file, walOf(with.frames, false, "oursalts")) == with.result);
  }
}

}  // namespace
