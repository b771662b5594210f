#include "platform/salvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

// The layout of the file: a 100-byte header on the first page, then b-tree pages whose cells hold records.
// Any of it may have been written by anyone, so every count and offset is checked before it is used, and no
// work is done twice over the same bytes.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
constexpr std::uint32_t kSmallestUsable = 480;
enum PageType : std::uint8_t { kInteriorIndex = 2, kInteriorTable = 5, kLeafIndex = 10, kLeafTable = 13 };
/// As deep as SQLite's own cursors go.
constexpr int kDeepest = 20;
/// The list of tables: type, name, table name, root page, SQL.
constexpr TableShape kSchema{"sqlite_master", 5};

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

/// Moves past the varint; none if it runs past the end.
std::optional<std::int64_t> varint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9 && at < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    if (i == 8) return static_cast<std::int64_t>((value << 8) | byte);
    value = (value << 7) | (byte & 0x7FU);
    if ((byte & 0x80U) == 0) return static_cast<std::int64_t>(value);
  }
  return std::nullopt;
}

/// How many bytes a field of this serial type takes; none for the two reserved types.
std::optional<std::uint64_t> fieldSize(std::int64_t type) {
  constexpr std::array<std::uint64_t, 12> kFixed{0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  if (type < 0 || type == 10 || type == 11) return std::nullopt;
  if (type < 12) return kFixed.at(type);
  return static_cast<std::uint64_t>((type - 12) / 2);
}

/// How many bytes a record takes whose header lies in `local`, if it has the table's number of fields and
/// they take no more than `room`.
std::optional<std::uint64_t> recordLength(std::string_view local, std::uint64_t room, std::size_t columns) {
  std::size_t at = 0;
  const auto header = varint(local, at);
  if (!header || *header < static_cast<std::int64_t>(at) ||
      static_cast<std::uint64_t>(*header) > local.size())
    return std::nullopt;
  std::uint64_t data = static_cast<std::uint64_t>(*header);
  std::size_t fields = 0;
  while (at < static_cast<std::size_t>(*header)) {
    const auto type = varint(local.substr(0, *header), at);
    const auto width = type ? fieldSize(*type) : std::nullopt;
    if (!width || ++fields > columns || *width > room - std::min(room, data)) return std::nullopt;
    data += *width;
  }
  return fields == columns ? std::optional(data) : std::nullopt;
}

StoredField field(std::int64_t type, std::string_view bytes) {
  StoredField field;
  if (type >= 1 && type <= 6) {
    field.type = StoredField::kInteger;
    const auto width = static_cast<int>(bytes.size());
    const std::uint64_t raw = bigEndian(bytes, 0, width);
    // Sign-extends from the field's own width.
    const std::uint64_t sign = std::uint64_t{1} << ((width * 8) - 1);
    field.integer = static_cast<std::int64_t>((raw ^ sign) - sign);
  } else if (type == 7) {
    field.type = StoredField::kReal;
    field.real = std::bit_cast<double>(bigEndian(bytes, 0, 8));
  } else if (type == 8 || type == 9) {
    field.type = StoredField::kInteger;
    field.integer = type - 8;
  } else if (type >= 12) {
    field.type = type % 2 == 0 ? StoredField::kBlob : StoredField::kText;
    field.bytes = bytes;
  }
  return field;
}

/// The fields of a whole payload that `fits` has passed.
std::vector<StoredField> record(std::string_view payload) {
  std::size_t at = 0;
  const auto header = static_cast<std::size_t>(varint(payload, at).value_or(0));
  std::vector<StoredField> fields;
  for (std::size_t data = header; at < header;) {
    const std::int64_t type = varint(payload, at).value_or(0);
    const auto width = static_cast<std::size_t>(fieldSize(type).value_or(0));
    fields.push_back(field(type, payload.substr(data, width)));
    data += width;
  }
  return fields;
}

/// The first field of a record whose start lies in `local`, where it lies there whole and is a text or a
/// blob.
std::optional<std::string_view> firstField(std::string_view local) {
  std::size_t at = 0;
  const auto header = varint(local, at);
  const auto type = varint(local, at);
  if (!header || !type || *type < 12 || static_cast<std::uint64_t>(*header) > local.size())
    return std::nullopt;
  const auto width = static_cast<std::uint64_t>((*type - 12) / 2);
  if (width > local.size() - static_cast<std::size_t>(*header)) return std::nullopt;
  return local.substr(static_cast<std::size_t>(*header), width);
}

/// Whether the header holds together, so that its page size can be trusted.
bool soundHeader(std::string_view file, std::uint32_t& pageSize, std::uint32_t& reserved) {
  if (file.size() < kHeaderSize || !file.starts_with(kMagic)) return false;
  pageSize = static_cast<std::uint32_t>(bigEndian(file, 16, 2));
  if (pageSize == 1) pageSize = kLargestPage;
  reserved = static_cast<std::uint8_t>(file[20]);
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
  const auto versions = [&](std::size_t at) { return byte(at) == 1 || byte(at) == 2; };
  const std::uint64_t schemaFormat = bigEndian(file, 44, 4);
  const std::uint64_t encoding = bigEndian(file, 56, 4);
  return std::has_single_bit(pageSize) && pageSize >= kSmallestPage && pageSize <= kLargestPage &&
         pageSize - reserved >= kSmallestUsable && versions(18) && versions(19) && byte(21) == 64 &&
         byte(22) == 32 && byte(23) == 32 && schemaFormat >= 1 && schemaFormat <= 4 && encoding >= 1 &&
         encoding <= 3;
}

/// Whether the list of tables, on the first page, lies within a page of this size: its cells lie at the
/// page's end, so where the header names a smaller size than the file's, they lie beyond it.
bool firstPageFits(std::string_view file, std::uint32_t usable) {
  if (file.size() < usable) return false;
  const std::string_view bytes = file.substr(0, usable);
  const auto type = static_cast<std::uint8_t>(bytes[kHeaderSize]);
  if (type != kLeafTable && type != kInteriorTable) return false;
  const std::size_t pointers = kHeaderSize + (type == kInteriorTable ? 12 : 8);
  const auto count = bigEndian(bytes, kHeaderSize + 3, 2);
  std::size_t content = bigEndian(bytes, kHeaderSize + 5, 2);
  if (content == 0) content = kLargestPage;
  if (pointers + (2 * count) > usable || content > usable) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = bigEndian(bytes, pointers + (2 * i), 2);
    if (offset < std::max(content, pointers + (2 * count)) || offset >= usable) return false;
  }
  return true;
}

/// Reads the file under one page size: first which cells hold rows of the table's shape and which of them
/// can be read whole, then, for those, the rows themselves.
class Reader {
 public:
  Reader(std::string_view file, std::uint32_t pageSize, std::uint32_t reserved, TableShape table)
      : file_(file),
        pageSize_(pageSize),
        usable_(pageSize - reserved),
        count_(static_cast<std::uint32_t>(file.size() / pageSize)),
        table_(table),
        marks_(std::size_t{count_} + 1),
        chains_(std::size_t{count_} + 1) {
    const bool intact = file_.size() >= kHeaderSize && file_.starts_with(kMagic);
    readTrees();
    if (intact) {
      // A page that a tree's rows overflow into is no more free than the tree's own pages.
      for (const Cell& cell : cells_)
        if (cell.overflows) markChain(cell, kLive);
      readFreelist();
      std::ranges::fill(chains_, Chain{});
    }
    // What no tree reaches: a damaged interior page or first page would otherwise lose its leaves' rows.
    for (std::uint32_t number = 1; number <= count_; ++number)
      if ((marks_[number] & (kReached | kFree)) == 0 && type(number) == kLeafTable)
        readLeaf(number, kLost, cells_);
    settleOverflow();
  }

  /// How many rows can be read from the trees, and how many in all.
  [[nodiscard]] std::pair<std::size_t, std::size_t> rows() const {
    std::pair<std::size_t, std::size_t> rows;
    for (const Cell& cell : cells_) {
      rows.first += cell.kept && cell.origin != kLost ? 1 : 0;
      rows.second += cell.kept ? 1 : 0;
    }
    return rows;
  }

  void take(const std::function<bool(SalvagedRow&&)>& take) const {
    for (const Cell& cell : cells_)
      if (cell.kept && !take(row(cell))) return;
  }

 private:
  enum Mark : std::uint8_t { kReached = 1, kFree = 2, kInGroup = 4, kUsed = 8, kFollowed = 16, kLive = 32 };
  /// Where a cell was found; an earlier place is the likelier to hold the live row.
  enum Origin : std::uint8_t { kTable, kOtherTable, kLost };

  /// How a page of a chain was reached: the row, the place that it was found in, a step from a leaf or from
  /// a page, whether the page before could have led to a stray chain instead, how far the step went beside
  /// that, the row's age beside a stray where the step is from a leaf, and the cell. The least is the
  /// likeliest.
  using Step = std::tuple<Origin, bool, bool, std::int64_t, std::int64_t, std::uint32_t>;

  struct Cell {
    std::uint32_t page;
    std::uint16_t offset;
    Origin origin;
    bool overflows = false;
    bool kept = true;
    /// Of a record that is whole where the cell's size is not; none where the size holds.
    std::uint16_t length = 0;
  };

  /// What the bytes of a cell on a table leaf say.
  struct Parsed {
    std::int64_t rowid = 0;
    std::uint64_t size = 0;
    /// Where the payload starts on the leaf, and how much of it is there.
    std::size_t at = 0;
    std::size_t local = 0;
    /// Past the cell.
    std::size_t end = 0;
    std::uint32_t overflow = 0;
    std::uint64_t overflowPages = 0;
  };

  /// Of an overflow page: how many pages the chain has from it to its end, and which page that is.
  struct Chain {
    static constexpr std::uint32_t kUnknown = 0;
    static constexpr std::uint32_t kBroken = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t kFollowing = kBroken - 1;
    std::uint32_t length = kUnknown;
    std::uint32_t last = 0;
  };

  /// Where the page's b-tree header starts: after the file's header on the first page.
  static std::size_t start(std::uint32_t page) { return page == 1 ? kHeaderSize : 0; }

  [[nodiscard]] std::string_view page(std::uint32_t number) const {
    if (number == 0 || number > count_) return {};
    return file_.substr(std::size_t{number - 1} * pageSize_, usable_);
  }

  [[nodiscard]] std::uint8_t type(std::uint32_t number) const {
    return static_cast<std::uint8_t>(page(number)[start(number)]);
  }

  [[nodiscard]] std::uint32_t next(std::uint32_t overflow) const {
    return static_cast<std::uint32_t>(bigEndian(page(overflow), 0, 4));
  }

  /// The offsets of the cells of a b-tree page, leaving out those that point outside it; none if it is not
  /// a table page.
  [[nodiscard]] std::optional<std::vector<std::uint16_t>> offsets(std::uint32_t number) const {
    const std::string_view bytes = page(number);
    const std::size_t from = start(number);
    if (bytes.size() < from + 12 || (type(number) != kInteriorTable && type(number) != kLeafTable))
      return std::nullopt;
    const std::size_t pointers = from + (type(number) == kInteriorTable ? 12 : 8);
    const auto count = bigEndian(bytes, from + 3, 2);
    std::size_t content = bigEndian(bytes, from + 5, 2);
    if (content == 0) content = kLargestPage;
    if (pointers + (2 * count) > bytes.size() || content > bytes.size()) return std::nullopt;
    std::vector<std::uint16_t> offsets;
    offsets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t offset = bigEndian(bytes, pointers + (2 * i), 2);
      if (offset >= std::max(content, pointers + (2 * count)) && offset < bytes.size())
        offsets.push_back(static_cast<std::uint16_t>(offset));
    }
    return offsets;
  }

  void readTrees() {
    std::vector<Cell> schema;
    walk(1, 0, kTable, kSchema, schema);
    for (const Cell& cell : schema) {
      const Parsed parsed = parse(cell).value();
      // The list of tables is short: a row of it that overflows is left to the search for lost leaves.
      if (parsed.overflowPages > 0) continue;
      const std::vector<StoredField> fields = record(page(cell.page).substr(parsed.at, parsed.local));
      if (fields[0].bytes != "table" || fields[3].type != StoredField::kInteger) continue;
      const auto root = fields[3].integer;
      if (root < 2 || root > count_) continue;
      walk(static_cast<std::uint32_t>(root), 0, fields[1].bytes == table_.name ? kTable : kOtherTable, table_,
           cells_);
    }
    // The table's own rows come first, wherever its tree lies among the others.
    std::ranges::stable_sort(cells_, {}, &Cell::origin);
  }

  void walk(std::uint32_t number, int depth, Origin origin, TableShape shape, std::vector<Cell>& cells) {
    if (depth > kDeepest || number == 0 || number > count_ || (marks_[number] & kReached) != 0) return;
    // A damaged pointer may name any page: only a table page is taken for one of the tree's.
    if (type(number) != kLeafTable && type(number) != kInteriorTable) return;
    marks_[number] |= kReached;
    if (type(number) == kLeafTable) return readLeaf(number, origin, cells, shape);
    const auto offsets = this->offsets(number);
    if (!offsets) return;
    const std::string_view bytes = page(number);
    for (const std::size_t offset : *offsets)
      if (offset + 4 <= bytes.size())
        walk(static_cast<std::uint32_t>(bigEndian(bytes, offset, 4)), depth + 1, origin, shape, cells);
    walk(static_cast<std::uint32_t>(bigEndian(bytes, start(number) + 8, 4)), depth + 1, origin, shape, cells);
  }

  /// The cells of the shape, in the order of the page. Cells of a sound page never overlap; those of a
  /// crafted one could repeat one cell many times over, and only the first in the page's bytes counts.
  void readLeaf(std::uint32_t number, Origin origin, std::vector<Cell>& cells, TableShape shape) const {
    const auto offsets = this->offsets(number);
    if (!offsets || offsets->empty()) return;
    std::vector<std::pair<std::uint16_t, std::size_t>> order;
    order.reserve(offsets->size());
    for (std::size_t i = 0; i < offsets->size(); ++i) order.emplace_back((*offsets)[i], i);
    std::ranges::sort(order);
    std::vector<bool> leftOut(offsets->size());
    std::vector<std::uint16_t> lengths(offsets->size());
    // Where the next cell starts, past each, in the order of the page's bytes.
    std::vector<std::size_t> following(order.size(), page(number).size());
    for (std::size_t i = order.size() - 1; i-- > 0;)
      following[i] = order[i + 1].first > order[i].first ? order[i + 1].first : following[i + 1];
    std::size_t end = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const auto [offset, index] = order[i];
      const auto parsed = parse({number, offset, origin});
      if (!parsed || offset < end) {
        leftOut[index] = true;
        continue;
      }
      const auto length =
          recordLength(page(number).substr(parsed->at, parsed->local), parsed->size, shape.columns);
      leftOut[index] = length != parsed->size;
      // Cells lie end to end: a record that is whole up to where the next cell starts, or the page ends, has
      // only its size spoilt.
      if (leftOut[index] && parsed->overflowPages == 0 && length && parsed->at + *length == following[i]) {
        leftOut[index] = false;
        lengths[index] = static_cast<std::uint16_t>(*length);
      }
      // A cell that is no record of the shape may be a pointer gone astray: it claims no bytes.
      if (!leftOut[index]) end = lengths[index] != 0 ? parsed->at + lengths[index] : parsed->end;
    }
    for (std::size_t i = 0; i < offsets->size(); ++i) {
      if (leftOut[i]) continue;
      Cell cell{number, (*offsets)[i], origin};
      cell.length = lengths[i];
      cell.overflows = parse(cell).value().overflowPages > 0;
      cells.push_back(cell);
    }
  }

  void readLeaf(std::uint32_t number, Origin origin, std::vector<Cell>& cells) const {
    readLeaf(number, origin, cells, table_);
  }

  [[nodiscard]] std::optional<Parsed> parse(const Cell& cell) const {
    const std::string_view bytes = page(cell.page);
    Parsed parsed;
    parsed.at = cell.offset;
    const auto size = varint(bytes, parsed.at);
    const auto rowid = varint(bytes, parsed.at);
    if (!size || !rowid || *size < 0) return std::nullopt;
    parsed.rowid = *rowid;
    parsed.size = cell.length != 0 ? cell.length : static_cast<std::uint64_t>(*size);
    parsed.local = static_cast<std::size_t>(localSize(parsed.size));
    const bool overflows = parsed.size > parsed.local;
    parsed.end = parsed.at + parsed.local + (overflows ? 4 : 0);
    if (parsed.end > bytes.size()) return std::nullopt;
    if (overflows) {
      parsed.overflow = static_cast<std::uint32_t>(bigEndian(bytes, parsed.at + parsed.local, 4));
      parsed.overflowPages = ((parsed.size - parsed.local) + (usable_ - 5)) / (usable_ - 4);
    }
    return parsed;
  }

  /// How much of a payload of this size stays on its leaf: all that fits; past that, what keeps the overflow
  /// to whole pages, within bounds.
  [[nodiscard]] std::uint64_t localSize(std::uint64_t size) const {
    const std::uint64_t most = usable_ - 35;
    const std::uint64_t least = ((usable_ - 12) * 32 / 255) - 23;
    if (size <= most) return size;
    const std::uint64_t spread = least + ((size - least) % (usable_ - 4));
    return spread <= most ? spread : least;
  }

  /// Marks the pages of the cell's overflow chain, if it can be read whole. Chains that meet share the rest,
  /// which is marked once.
  void markChain(const Cell& cell, Mark mark) {
    const Parsed parsed = parse(cell).value();
    if (parsed.overflowPages > count_ || chain(parsed.overflow).length != parsed.overflowPages) return;
    for (std::uint32_t number = parsed.overflow; (marks_[number] & mark) == 0; number = next(number)) {
      marks_[number] |= mark;
      if (chains_[number].length == 1) break;
    }
  }

  /// Marks the pages of the freelist, unless it does not hold together. A page that a tree reaches is not
  /// free, whatever the list says.
  void readFreelist() {
    const std::string_view header = file_.substr(0, kHeaderSize);
    const std::uint64_t listed = bigEndian(header, 36, 4);
    // A file cut short may list pages that are gone; those are counted, not kept.
    const std::uint64_t pages = std::max<std::uint64_t>(count_, bigEndian(header, 28, 4));
    std::vector<std::uint32_t> free;
    std::uint64_t gone = 0;
    const auto list = [&](std::uint64_t number) {
      if (number == 0 || number > pages) return false;
      if (number > count_) {
        ++gone;
        return true;
      }
      if ((marks_[number] & kFree) != 0) return false;
      marks_[number] |= kFree;
      free.push_back(static_cast<std::uint32_t>(number));
      return true;
    };
    const auto unlist = [&] {
      for (const std::uint32_t number : free) marks_[number] &= ~kFree;
    };
    bool whole = true;
    for (std::uint64_t trunk = bigEndian(header, 32, 4); trunk != 0;) {
      if (!list(trunk)) return unlist();
      const std::string_view bytes = page(static_cast<std::uint32_t>(trunk));
      if (bytes.empty()) {
        whole = false;
        break;
      }
      const std::uint64_t leaves = bigEndian(bytes, 4, 4);
      if (leaves > (usable_ / 4) - 2) return unlist();
      for (std::uint64_t i = 0; i < leaves; ++i)
        if (!list(bigEndian(bytes, 8 + (4 * i), 4))) return unlist();
      trunk = bigEndian(bytes, 0, 4);
    }
    if (whole && free.size() + gone != listed) return unlist();
    for (const std::uint32_t number : free)
      if ((marks_[number] & (kReached | kLive)) != 0) marks_[number] &= ~kFree;
  }

  /// Follows an overflow chain once, noting for each of its pages how far it is from the end; a chain that
  /// leaves the file, loops, or runs into a b-tree page or a free page is broken.
  Chain chain(std::uint32_t first) {
    path_.clear();
    Chain found{Chain::kBroken, 0};
    for (std::uint32_t number = first;;) {
      if (number == 0 || number > count_ || (marks_[number] & (kReached | kFree)) != 0) break;
      const Chain held = chains_[number];
      if (held.length == Chain::kFollowing) break;
      if (held.length != Chain::kUnknown) {
        found = held;
        break;
      }
      chains_[number].length = Chain::kFollowing;
      path_.push_back(number);
      number = next(number);
      if (number == 0) {
        found = {0, path_.back()};
        break;
      }
    }
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
      if (found.length != Chain::kBroken) ++found.length;
      chains_[*it] = found;
    }
    return path_.empty() ? found : chains_[first];
  }

  /// A page of a sound file serves one row at most. Where several cells' chains meet, all but one of them is
  /// damaged, and the first to be read is not necessarily the sound one: at each page where chains meet, the
  /// page is kept by the row found in the likelier place, then by the step that SQLite itself would have
  /// taken, which is to a page just after the one before it.
  void settleOverflow() {
    // The last page of each chain that can be read whole, and the cell.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> overflowing;
    for (std::uint32_t i = 0; i < cells_.size(); ++i) {
      Cell& cell = cells_[i];
      if (!cell.overflows) continue;
      const Parsed parsed = parse(cell).value();
      const Chain found = chain(parsed.overflow);
      cell.kept = parsed.overflowPages <= count_ && found.length == parsed.overflowPages;
      if (cell.kept) overflowing.emplace_back(found.last, i);
    }
    // Chains that share a page share their last page too.
    std::ranges::sort(overflowing);
    for (const auto& [last, cell] : overflowing) markChain(cells_[cell], kUsed);
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t from = 0, to = 0; from < overflowing.size(); from = to) {
      while (to < overflowing.size() && overflowing[to].first == overflowing[from].first) ++to;
      if (to - from < 2) continue;
      groups.emplace_back(from, to);
      for (std::size_t i = from; i < to; ++i)
        if (const auto key = keyOf(cells_[overflowing[i].second]))
          newest_.try_emplace(*key, std::numeric_limits<std::int64_t>::min());
    }
    // The newest copy of each row that contends, among all that can be read whole.
    for (const Cell& cell : cells_) {
      const auto key = cell.kept && !newest_.empty() ? keyOf(cell) : std::nullopt;
      if (const auto held = key ? newest_.find(*key) : newest_.end(); held != newest_.end())
        held->second = std::max(held->second, parse(cell).value().rowid);
    }
    std::vector<std::uint32_t> group;
    for (const auto& [from, to] : groups) {
      group.clear();
      for (std::size_t i = from; i < to; ++i) group.push_back(overflowing[i].second);
      settle(group);
    }
  }

  /// How far SQLite would have gone from one page of a chain to the next: it takes the nearest free page
  /// after, and one before only where there is none.
  [[nodiscard]] std::int64_t distance(std::uint32_t from, std::uint32_t to) const {
    return to > from ? std::int64_t{to} - from : std::int64_t{count_} + from - to;
  }

  /// The chains that no cell reaches, by their length and first page: where a damaged pointer used to lead.
  void findStrays() {
    for (std::uint32_t number = 1; number <= count_; ++number) {
      if ((marks_[number] & (kReached | kFree | kUsed)) != 0 || chain(number).length == Chain::kBroken)
        continue;
      if (next(number) != 0) marks_[next(number)] |= kFollowed;
    }
    for (std::uint32_t number = 1; number <= count_; ++number)
      if ((marks_[number] & (kReached | kFree | kUsed | kFollowed)) == 0 &&
          chains_[number].length != Chain::kBroken)
        strays_.emplace_back(chains_[number].length, number);
    std::ranges::sort(strays_);
    straysFound_ = true;
  }

  /// The stray chain of this length that lies nearest a page, as SQLite goes from it, if there is one.
  [[nodiscard]] std::optional<std::uint32_t> nearestStray(std::uint32_t from, std::uint32_t length) const {
    const auto after = std::ranges::lower_bound(strays_, std::pair(length, from));
    std::optional<std::uint32_t> nearest;
    if (after != strays_.end() && after->first == length) nearest = after->second;
    if (after != strays_.begin() && std::prev(after)->first == length &&
        (!nearest || distance(from, std::prev(after)->second) < distance(from, *nearest)))
      nearest = std::prev(after)->second;
    return nearest;
  }

  /// Which of the cells whose chains end on one page keeps them all. Where two chains meet, the pointer of
  /// one of them was damaged, and what it led to is often still there as a stray chain of the length that
  /// follows: the row kept is the one whose own step onto the page is the likelier beside its step onto the
  /// stray, or, failing strays, the one whose step SQLite would have taken. Cells that step alike from one
  /// leaf onto a chain beside such a stray are told apart by their age: SQLite gave the older row, which has
  /// the lower rowid, the chain that it made first, which lies before the other.
  void settle(const std::vector<std::uint32_t>& all) {
    // Only the newest copies of a row, by its first field, contend for pages, as the caller keeps only those:
    // an older copy on a page that is free again names pages that SQLite has since given to other rows, the
    // row's own newer copy among them.
    std::vector<std::uint32_t> group;
    for (const std::uint32_t cell : all) {
      const auto key = keyOf(cells_[cell]);
      if (!key || parse(cells_[cell]).value().rowid == newest_.at(*key)) group.push_back(cell);
    }
    const auto keep = [&](std::uint32_t winner) {
      for (const std::uint32_t cell : all) cells_[cell].kept = cell == winner;
    };
    if (group.empty()) return keep(std::numeric_limits<std::uint32_t>::max());
    if (group.size() == 1) return keep(group.front());
    if (!straysFound_) findStrays();
    const auto step = [&](std::uint32_t cell, bool fromLeaf, std::uint32_t from, std::uint32_t to) {
      const auto stray = nearestStray(from, chains_[to].length);
      if (fromLeaf) {
        const std::int64_t rowid = parse(cells_[cell]).value().rowid;
        // The row that is the likelier to own a chain after the stray is the younger.
        const std::int64_t age = stray && to > *stray ? ~rowid : rowid;
        return Step{cells_[cell].origin, true, false, distance(from, to), stray ? age : 0, cell};
      }
      return Step{cells_[cell].origin,
                  false,
                  stray.has_value(),
                  distance(from, to) - (stray ? distance(from, *stray) : 0),
                  0,
                  cell};
    };
    if (best_.empty()) best_.resize(std::size_t{count_} + 1);
    std::vector<std::uint32_t> pages;
    for (const std::uint32_t cell : group) {
      const std::uint32_t first = parse(cells_[cell]).value().overflow;
      for (std::uint32_t number = first; (marks_[number] & kInGroup) == 0;) {
        marks_[number] |= kInGroup;
        best_[number].reset();
        pages.push_back(number);
        if (chains_[number].length == 1) break;
        number = next(number);
      }
    }
    const auto consider = [&](std::uint32_t number, Step candidate) {
      if (!best_[number] || candidate < *best_[number]) best_[number] = candidate;
    };
    for (const std::uint32_t cell : group) {
      const std::uint32_t first = parse(cells_[cell]).value().overflow;
      consider(first, step(cell, true, cells_[cell].page, first));
    }
    // From the far ends of the chains towards their last page, so that every step onto a page is weighed
    // before the page passes its own on.
    std::ranges::sort(pages, std::greater<>(), [&](std::uint32_t number) { return chains_[number].length; });
    std::uint32_t winner = 0;
    for (const std::uint32_t number : pages) {
      const std::uint32_t cell = std::get<5>(*best_[number]);
      if (chains_[number].length == 1)
        winner = cell;
      else
        consider(next(number), step(cell, false, number, next(number)));
    }
    for (const std::uint32_t number : pages) marks_[number] &= ~kInGroup;
    keep(winner);
  }

  /// The first field of the cell's record, where it lies whole on the leaf.
  [[nodiscard]] std::optional<std::string_view> keyOf(const Cell& cell) const {
    const Parsed parsed = parse(cell).value();
    return firstField(page(cell.page).substr(parsed.at, parsed.local));
  }

  [[nodiscard]] SalvagedRow row(const Cell& cell) const {
    const Parsed parsed = parse(cell).value();
    const std::string_view bytes = page(cell.page);
    SalvagedRow row;
    row.rowid = parsed.rowid;
    row.pages.push_back(cell.page);
    std::string payload(bytes.substr(parsed.at, parsed.local));
    payload.reserve(parsed.size);
    for (std::uint32_t number = parsed.overflow; payload.size() < parsed.size; number = next(number)) {
      row.pages.push_back(number);
      payload += page(number).substr(4, std::min<std::uint64_t>(parsed.size - payload.size(), usable_ - 4));
    }
    row.fields = record(payload);
    return row;
  }

  std::string_view file_;
  std::uint32_t pageSize_;
  std::uint32_t usable_;
  std::uint32_t count_;
  TableShape table_;
  std::vector<std::uint8_t> marks_;
  std::vector<Chain> chains_;
  std::vector<Cell> cells_;
  /// Scratch for `chain` and `settle`.
  std::vector<std::uint32_t> path_;
  std::vector<std::optional<Step>> best_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> strays_;
  bool straysFound_ = false;
  /// Of each first field of a row whose chain meets another's, the highest rowid among the rows that can be
  /// read whole.
  std::unordered_map<std::string_view, std::int64_t> newest_;
};

}  // namespace

void salvageRows(std::string_view file, TableShape table, const std::function<bool(SalvagedRow&&)>& take) {
  std::uint32_t pageSize = 0;
  std::uint32_t reserved = 0;
  std::optional<Reader> best;
  const auto consider = [&](std::uint32_t size, std::uint32_t unused) {
    Reader reader(file, size, unused, table);
    // Rows that a tree reaches tell the page size best: a value's bytes may look like leaves of any size.
    if (!best || reader.rows() > best->rows()) best.emplace(std::move(reader));
  };
  // A header that holds together may still name a page size that is not the file's: where the file holds
  // just as many pages of another size as the header counts, or where the list of tables does not fit in a
  // page of the size named but does in one of another, it is not.
  bool sound = soundHeader(file, pageSize, reserved);
  const std::uint64_t counted =
      sound && bigEndian(file, 24, 4) == bigEndian(file, 92, 4) ? bigEndian(file, 28, 4) : 0;
  for (std::uint32_t size = kSmallestPage; size <= kLargestPage && sound; size *= 2)
    sound = size == pageSize ||
            !((counted != 0 && file.size() != counted * pageSize && file.size() == counted * size) ||
              (!firstPageFits(file, pageSize - reserved) && firstPageFits(file, size)));
  if (sound) {
    consider(pageSize, reserved);
    // The app's files leave no bytes of a page unused: where the header says so, it may be one spoilt byte.
    if (reserved != 0) consider(pageSize, 0);
  } else {
    // A spoilt header gives no page size or a wrong one: the right one is that under which the most rows
    // read.
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) consider(size, 0);
  }
  best->take(take);
}

std::vector<SalvagedRow> salvageRows(std::string_view file, TableShape table) {
  std::vector<SalvagedRow> rows;
  salvageRows(file, table, [&](SalvagedRow&& row) {
    rows.push_back(std::move(row));
    return true;
  });
  return rows;
}

}  // namespace platform
