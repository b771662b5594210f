#include "platform/wal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

namespace platform {
namespace {

// A WAL is a header, then frames of a header and a page each. A commit is a run of frames whose last one
// records the size of the database after it. Each frame's checksum runs on from the one before, so that a
// frame that is spoilt or cut short, or one left from before the WAL began anew, which has other salts, ends
// what can be read. Any of it may have been written by anyone: no count read from it is trusted before it is
// bounded by the sizes of the two inputs.
constexpr std::uint32_t kMagic = 0x377f0682;
constexpr std::uint32_t kVersion = 3007000;
constexpr std::size_t kHeaderSize = 32;
/// What the header's checksum covers.
constexpr std::size_t kSummedHeader = 24;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
constexpr std::string_view kFileMagic{"SQLite format 3\0", 16};
constexpr std::size_t kFileHeaderSize = 100;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at + 4; i-- > at;) value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

/// The checksum that runs through the header and the frames, over words in the byte order that the magic
/// names.
class Checksum {
 public:
  explicit Checksum(bool bigEndianWords) : bigEndianWords_(bigEndianWords) {}

  /// Of bytes whose count is a multiple of 8.
  void add(std::string_view bytes) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first_ += word(bytes, at) + second_;
      second_ += word(bytes, at + 4) + first_;
    }
  }

  [[nodiscard]] bool matches(std::string_view bytes, std::size_t at) const {
    return bigEndian(bytes, at) == first_ && bigEndian(bytes, at + 4) == second_;
  }

 private:
  [[nodiscard]] std::uint32_t word(std::string_view bytes, std::size_t at) const {
    return bigEndianWords_ ? bigEndian(bytes, at) : littleEndian(bytes, at);
  }

  bool bigEndianWords_;
  std::uint32_t first_ = 0;
  std::uint32_t second_ = 0;
};

bool validPageSize(std::uint32_t size) {
  return std::has_single_bit(size) && size >= kSmallestPage && size <= kLargestPage;
}

/// The page size that a file's first page names, none where its header is spoilt.
std::optional<std::uint32_t> namedPageSize(std::string_view first) {
  if (first.size() < kFileHeaderSize || !first.starts_with(kFileMagic)) return std::nullopt;
  std::uint32_t size = (static_cast<std::uint8_t>(first[16]) << 8) | static_cast<std::uint8_t>(first[17]);
  if (size == 1) size = kLargestPage;
  return validPageSize(size) ? std::optional(size) : std::nullopt;
}

}  // namespace

std::string withCommittedWal(std::string file, std::string_view wal) {
  if (wal.size() < kHeaderSize) return file;
  const std::uint32_t magic = bigEndian(wal, 0);
  const std::uint32_t pageSize = bigEndian(wal, 8);
  if ((magic & ~1U) != kMagic || bigEndian(wal, 4) != kVersion || !validPageSize(pageSize)) return file;
  Checksum checksum((magic & 1U) != 0);
  checksum.add(wal.substr(0, kSummedHeader));
  if (!checksum.matches(wal, kSummedHeader)) return file;

  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  const std::size_t frames = (wal.size() - kHeaderSize) / frameSize;
  // A database grows by pages that are written, to the file or to the WAL: no sound WAL numbers a page past
  // all of the file's and its own, so that the result is never larger than the file, in whole pages, and the
  // WAL's pages together.
  const std::size_t filePages = (file.size() + pageSize - 1) / pageSize;
  const std::uint64_t mostPages = std::uint64_t{filePages} + frames;
  const auto frame = [&](std::size_t index) {
    return wal.substr(kHeaderSize + (index * frameSize), frameSize);
  };

  // How many frames count, the size that the last commit among them records, the furthest page that they
  // hold and the last of them that holds the first page.
  std::size_t counted = 0;
  std::uint32_t size = 0;
  std::uint64_t furthest = 0;
  std::optional<std::size_t> first;
  std::uint64_t furthestSoFar = 0;
  std::optional<std::size_t> firstSoFar;
  for (std::size_t index = 0; index < frames; ++index) {
    const std::string_view bytes = frame(index);
    const std::uint32_t number = bigEndian(bytes, 0);
    if (number == 0 || number > mostPages || bytes.substr(8, 8) != wal.substr(16, 8)) break;
    checksum.add(bytes.substr(0, 8));
    checksum.add(bytes.substr(kFrameHeaderSize));
    if (!checksum.matches(bytes, 16)) break;
    furthestSoFar = std::max<std::uint64_t>(furthestSoFar, number);
    if (number == 1) firstSoFar = index;
    if (const std::uint32_t committed = bigEndian(bytes, 4); committed != 0) {
      counted = index + 1;
      size = committed;
      furthest = furthestSoFar;
      first = firstSoFar;
    }
  }
  if (counted == 0) return file;

  // The header that a reader goes by is that of the newest copy of the first page.
  const auto named = namedPageSize(first ? frame(*first).substr(kFrameHeaderSize) : std::string_view(file));
  if (named && *named != pageSize) return file;

  file.resize(std::max<std::size_t>(file.size(), furthest * pageSize));
  for (std::size_t index = 0; index < counted; ++index) {
    const std::string_view bytes = frame(index);
    const std::size_t at = std::size_t{bigEndian(bytes, 0) - 1} * pageSize;
    std::ranges::copy(bytes.substr(kFrameHeaderSize), file.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // A size that records more pages than the file and the frames hold would only add empty ones: it grows the
  // file no further than they reach.
  const std::uint64_t pages = std::min<std::uint64_t>(size, std::max<std::uint64_t>(filePages, furthest));
  file.resize(pages * pageSize);
  return file;
}

}  // namespace platform
