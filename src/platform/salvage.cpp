#include "platform/salvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <tuple>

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

/// Reads the file under one page size: first which cells hold rows of the table's shape, then which of them
/// can be read whole along their own pointers, then, for those, the rows themselves.
class Reader {
 public:
  Reader(std::string_view file, std::uint32_t pageSize, std::uint32_t reserved, TableShape table)
      : file_(file),
        pageSize_(pageSize),
        usable_(pageSize - reserved),
        count_(static_cast<std::uint32_t>(file.size() / pageSize)),
        table_(table),
        marks_(std::size_t{count_} + 1),
        reach_(std::size_t{count_} + 1),
        need_(std::size_t{count_} + 1),
        owner_(std::size_t{count_} + 1) {
    const bool intact = file_.size() >= kHeaderSize && file_.starts_with(kMagic);
    readTrees();
    if (intact) {
      // A page that a tree's rows overflow into is no more free than the tree's own pages.
      serveChains(false);
      for (std::uint32_t number = 1; number <= count_; ++number)
        if (need_[number] != 0) marks_[number] |= kLive;
      readFreelist();
    }
    // What no tree reaches: a damaged interior page or first page would otherwise lose its leaves' rows.
    tree_ = 0;
    for (std::uint32_t number = 1; number <= count_; ++number)
      if ((marks_[number] & (kReached | kFree)) == 0 && type(number) == kLeafTable)
        readLeaf(number, kLost, cells_);
    // The table's own rows first, then those that no tree reaches, then the other tables'.
    std::ranges::stable_sort(cells_, {}, &Cell::origin);
    serveChains(true);
    mendMeetings();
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

  [[nodiscard]] SalvageReport report() const { return report_; }

  void take(const std::function<bool(SalvagedRow&&)>& take) const {
    for (std::uint32_t i = 0; i < cells_.size(); ++i)
      if (cells_[i].kept && !take(row(i))) return;
  }

 private:
  enum Mark : std::uint8_t { kReached = 1, kFree = 2, kLive = 4, kOwn = 8, kNamed = 16, kFollows = 32 };
  /// Where a cell was found, in the order in which rows are taken.
  enum Origin : std::uint8_t { kTable, kLost, kOtherTable };
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  /// Of `reach_`: a page on the path being followed, and a page whose chain does not end well.
  static constexpr std::uint32_t kOnPath = kNone;
  static constexpr std::uint32_t kBroken = kNone - 1;

  /// Kept small: a file can hold millions.
  struct Cell {
    std::uint32_t page;
    std::uint16_t offset;
    /// Of a record that is whole where the cell's size is not; none where the size holds.
    std::uint16_t length = 0;
    /// Which of `trees_` reaches it; the first, none, for a leaf that no tree reaches.
    std::uint16_t tree = 0;
    Origin origin = kTable;
    bool overflows : 1 = false;
    bool kept : 1 = true;
    /// Whether its chain shares pages with another row's.
    bool shares : 1 = false;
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

  /// A row that goes on with a stray chain after the first `own` pages of its own.
  struct Mend {
    std::uint32_t cell;
    std::uint32_t own;
    std::uint32_t wanted;
    std::uint32_t stray = 0;
  };

  /// Where the chain of a row served runs into one served before, the partner's: how many pages of their
  /// own each has before that page, and how many each takes from it on.
  struct Meeting {
    std::uint32_t cell;
    std::uint32_t own;
    std::uint32_t left;
    std::uint32_t partner;
    std::uint32_t partnerOwn;
    std::uint32_t partnerLeft;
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

  /// Whether an overflow chain may pass the page: one of the file's, and neither a tree's nor free.
  [[nodiscard]] bool eligible(std::uint32_t number) const {
    return number != 0 && number <= count_ && (marks_[number] & (kReached | kFree)) == 0;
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
    // The table's fields: type, name, table name, root page, SQL.
    std::vector<std::vector<StoredField>> tables;
    for (const Cell& cell : schema) {
      const Parsed parsed = parse(cell).value();
      // The list of tables is short: a row of it that overflows is left to the search for lost leaves.
      if (parsed.overflowPages > 0) continue;
      std::vector<StoredField> fields = record(page(cell.page).substr(parsed.at, parsed.local));
      if (fields[0].bytes == "table" && fields[3].type == StoredField::kInteger)
        tables.push_back(std::move(fields));
    }
    // The store's own table is the one whose name, table name and SQL agree best that it is: a spoilt byte
    // may give another table its name, or take it from it.
    const auto votes = [&](const std::vector<StoredField>& fields) {
      return static_cast<int>(fields[1].bytes == table_.name) +
             static_cast<int>(fields[2].bytes == table_.name) +
             static_cast<int>(createdName(fields[4].bytes) == table_.name);
    };
    const auto own = std::ranges::max_element(tables, {}, votes);
    for (auto fields = tables.begin(); fields != tables.end(); ++fields) {
      const auto root = (*fields)[3].integer;
      const bool named = fields == own && votes(*own) > 0;
      // Such a table keeps its rows in a tree of another kind, which is not read.
      if (named &&
          (withoutRowid((*fields)[4].bytes) || (root >= 2 && root <= count_ &&
                                                (type(static_cast<std::uint32_t>(root)) == kLeafIndex ||
                                                 type(static_cast<std::uint32_t>(root)) == kInteriorIndex))))
        report_.withoutRowid = true;
      if (root < 2 || root > count_) continue;
      if (trees_.size() <= std::numeric_limits<std::uint16_t>::max())
        trees_.push_back(static_cast<std::uint32_t>(root));
      tree_ = static_cast<std::uint16_t>(trees_.size() - 1);
      walk(static_cast<std::uint32_t>(root), 0, named ? kTable : kOtherTable, table_, cells_);
    }
  }

  /// The name that a table's SQL gives it, without quotes.
  static std::string createdName(std::string_view sql) {
    const auto word = [&](std::size_t& at) {
      while (at < sql.size() && (sql[at] == ' ' || sql[at] == '\t' || sql[at] == '\n' || sql[at] == '\r'))
        ++at;
      const std::size_t from = at;
      if (at < sql.size() && (sql[at] == '"' || sql[at] == '`' || sql[at] == '[' || sql[at] == '\'')) {
        const char close = sql[at] == '[' ? ']' : sql[at];
        const std::size_t end = sql.find(close, at + 1);
        at = end == std::string_view::npos ? sql.size() : end + 1;
        return std::string(sql.substr(from + 1, at - from - 2));
      }
      while (at < sql.size() && sql[at] != ' ' && sql[at] != '(' && sql[at] != '\t' && sql[at] != '\n' &&
             sql[at] != '\r')
        ++at;
      std::string found(sql.substr(from, at - from));
      return found;
    };
    const auto upper = [](std::string text) {
      for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
      return text;
    };
    std::size_t at = 0;
    if (upper(word(at)) != "CREATE" || upper(word(at)) != "TABLE") return {};
    std::size_t after = at;
    if (upper(word(after)) == "IF" && upper(word(after)) == "NOT" && upper(word(after)) == "EXISTS")
      at = after;
    return word(at);
  }

  static bool withoutRowid(std::string_view sql) {
    std::string upper(sql);
    for (char& letter : upper)
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const std::size_t without = upper.rfind("WITHOUT");
    return without != std::string::npos && upper.find("ROWID", without) != std::string::npos;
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
      const auto parsed = parse({number, offset});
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
      Cell cell{number, (*offsets)[i], lengths[i], tree_, origin};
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

  /// Marks the pages of the freelist, unless it does not hold together. A page that a tree reaches, or
  /// that a tree's rows overflow into, is not free, whatever the list says.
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

  /// How many pages a chain can take from this page on along the pages' pointers: pages that may hold
  /// overflow, each once. A chain ends where its payload does, so what the last page's pointer names is no
  /// evidence against it. However many chains pass a page, it is followed once.
  std::uint32_t reach(std::uint32_t first) {
    if (!eligible(first)) return 0;
    path_.clear();
    std::uint32_t after = 0;
    for (std::uint32_t number = first;;) {
      if (reach_[number] != 0) {
        after = reach_[number];
        break;
      }
      reach_[number] = kOnPath;
      path_.push_back(number);
      const std::uint32_t following = next(number);
      if (!eligible(following)) break;
      if (reach_[following] == kOnPath) {
        // The pointers go round: each page of the loop reaches every page of it once.
        const auto loop = std::ranges::find(path_, following);
        after = static_cast<std::uint32_t>(path_.end() - loop);
        for (auto it = loop; it != path_.end(); ++it) reach_[*it] = after;
        path_.erase(loop, path_.end());
        break;
      }
      number = following;
    }
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) reach_[*it] = ++after;
    return reach_[first];
  }

  /// Of a chain that is served: how many of its pages a chain served before has served too, and where it
  /// first runs into one: how many pages of its own it has before, how many it takes from there, whose chain
  /// that was and how many that one takes from there.
  struct Served {
    std::uint64_t shared = 0;
    std::uint32_t own = 0;
    std::uint32_t left = 0;
    std::uint32_t partner = kNone;
    std::uint32_t partnerLeft = 0;
  };

  /// Serves a chain that can be read whole, noting on each of its pages the most pages that a chain served
  /// so far still takes from there, so that a chain that runs into pages served already stops where the rest
  /// of its way is known. None once `steps` are spent.
  std::optional<Served> serve(std::uint32_t cell, std::uint32_t first, std::uint64_t pages,
                              std::uint64_t& steps) {
    Served served;
    for (std::uint32_t number = first, left = static_cast<std::uint32_t>(pages);; number = next(number)) {
      if (steps == 0) return std::nullopt;
      --steps;
      if (need_[number] != 0 && served.partner == kNone) {
        served = {0, static_cast<std::uint32_t>(pages) - left, left, owner_[number], need_[number]};
      }
      if (need_[number] >= left) {
        served.shared += left;
        return served;
      }
      if (need_[number] != 0)
        ++served.shared;
      else
        owner_[number] = cell;
      need_[number] = left;
      if (--left == 0) return served;
    }
  }

  /// Serves every chain that can be read whole along its own pointers and, with `keep`, keeps their rows. A
  /// page of a sound file serves one row at most, so where chains meet one of their pointers was spoilt, and
  /// each row is read as its own pointers lead, as SQLite itself reads it, so that the sound one is never
  /// lost, unless the file settles which it was (`mendMeetings`). What pages serve twice over is held to the
  /// size of the file, and the work to a few steps a page. So that what spoilt cells may spend of those
  /// cannot be missed by a sound one, the chains that start where no page leads come first, the store's
  /// before others, then those that run into another's from a cell: a sound chain starts on a page that no
  /// other names.
  void serveChains(bool keep) {
    std::ranges::fill(reach_, 0);
    std::ranges::fill(need_, 0);
    for (std::uint32_t number = 1; number <= count_; ++number) marks_[number] &= ~kFollows;
    for (std::uint32_t number = 1; number <= count_; ++number)
      if (eligible(number) && eligible(next(number))) marks_[next(number)] |= kFollows;
    // Whether a page leads to the first, the place it was found in, the newest first among those no tree
    // reaches, the first page and the longest chain first, so that each page is walked once by the chains
    // that start on it.
    using Turn = std::tuple<bool, Origin, std::int64_t, std::uint32_t, std::uint64_t, std::uint32_t>;
    std::vector<Turn> turns;
    for (std::uint32_t i = 0; i < cells_.size(); ++i) {
      if (!cells_[i].overflows) continue;
      const Parsed parsed = parse(cells_[i]).value();
      turns.emplace_back(eligible(parsed.overflow) && (marks_[parsed.overflow] & kFollows) != 0,
                         cells_[i].origin, cells_[i].origin == kLost ? ~parsed.rowid : 0, parsed.overflow,
                         ~parsed.overflowPages, i);
    }
    std::ranges::sort(turns);
    std::uint64_t steps = (std::uint64_t{count_} * 3) + cells_.size();
    std::uint64_t shareable = count_;
    for (const Turn& turn : turns) {
      const std::uint32_t i = std::get<5>(turn);
      Cell& cell = cells_[i];
      const Parsed parsed = parse(cell).value();
      const bool whole = parsed.overflowPages <= count_ && reach(parsed.overflow) >= parsed.overflowPages;
      if (!keep) {
        if (whole) serve(i, parsed.overflow, parsed.overflowPages, steps);
        continue;
      }
      cell.kept = false;
      if (!whole) {
        unserved_.push_back(i);
        continue;
      }
      const auto served = serve(i, parsed.overflow, parsed.overflowPages, steps);
      if (!served || served->shared > shareable) {
        report_.inPart = true;
        continue;
      }
      shareable -= served->shared;
      cell.kept = true;
      if (served->partner == kNone) continue;
      const auto partnerPages =
          static_cast<std::uint32_t>(parse(cells_[served->partner]).value().overflowPages);
      meetings_.push_back({i, served->own, served->left, served->partner, partnerPages - served->partnerLeft,
                           served->partnerLeft});
    }
  }

  /// Whether a page may belong to a stray chain: one that may hold overflow, which no chain served takes
  /// and no row that is being mended holds.
  [[nodiscard]] bool loose(std::uint32_t number) const {
    return eligible(number) && need_[number] == 0 && (marks_[number] & kOwn) == 0;
  }

  /// How many pages the stray chain has from this page to its end, where its pointer is 0; broken if it
  /// leaves the loose pages or goes round first.
  std::uint32_t ended(std::uint32_t first) {
    path_.clear();
    std::uint32_t after = kBroken;
    for (std::uint32_t number = first;;) {
      if (reach_[number] != 0) {
        after = reach_[number] == kOnPath ? kBroken : reach_[number];
        break;
      }
      reach_[number] = kOnPath;
      path_.push_back(number);
      const std::uint32_t following = next(number);
      if (following == 0) {
        after = 0;
        break;
      }
      if (!loose(following)) break;
      number = following;
    }
    for (auto it = path_.rbegin(); it != path_.rend(); ++it)
      reach_[*it] = after = after == kBroken ? kBroken : after + 1;
    return reach_[first];
  }

  /// Where a chain runs into another's, or into its own, a pointer was spoilt, and what it named is often
  /// still in the file: a stray chain, which no pointer names, of just the length that the row lacks. Each
  /// reading, that of one row's pointer spoilt, wants a stray of the length that this row takes from the
  /// meeting on. Where one reading alone finds the one stray of its length, which no other reading wants, the
  /// file settles it, and that row goes on with the stray after its own pages; where it does not, the rows
  /// stay as their own pointers read them, and are said to share pages. A row whose chain cannot be read
  /// whole has only the one reading.
  void mendMeetings() {
    std::vector<Mend> wanted;
    for (const std::uint32_t i : unserved_) {
      const Parsed parsed = parse(cells_[i]).value();
      if (parsed.overflowPages > count_) continue;
      const auto pages = static_cast<std::uint32_t>(parsed.overflowPages);
      std::uint32_t own = 0;
      std::uint32_t number = parsed.overflow;
      bool meets = false;
      // Each page is walked by one such row at most: a row that runs into another's own pages is not mended.
      while (eligible(number) && own < pages) {
        if (need_[number] != 0 || (marks_[number] & kOwn) != 0) {
          meets = need_[number] != 0 || owner_[number] == i;
          break;
        }
        marks_[number] |= kOwn;
        owner_[number] = i;
        ++own;
        number = next(number);
      }
      if (meets) wanted.push_back({i, own, pages - own});
    }
    if (wanted.empty() && meetings_.empty()) return;
    std::fill(reach_.begin(), reach_.end(), 0);
    for (std::uint32_t number = 1; number <= count_; ++number)
      if (loose(number) && loose(next(number))) marks_[next(number)] |= kNamed;
    // By their length, then their first page.
    using Stray = std::pair<std::uint32_t, std::uint32_t>;
    std::vector<Stray> strays;
    for (std::uint32_t number = 1; number <= count_; ++number)
      if (loose(number) && (marks_[number] & kNamed) == 0 && ended(number) != kBroken)
        strays.emplace_back(reach_[number], number);
    std::ranges::sort(strays);
    const auto fits = [&](std::uint32_t length) {
      return std::ranges::equal_range(strays, length, {}, &Stray::first).size() == 1;
    };
    // Which meeting each reading comes from, none for a row that cannot be read whole.
    std::vector<std::uint32_t> from(wanted.size(), kNone);
    for (std::uint32_t m = 0; m < meetings_.size(); ++m) {
      const Meeting& meeting = meetings_[m];
      const bool cell = fits(meeting.left);
      const bool partner = fits(meeting.partnerLeft);
      if (meeting.left == meeting.partnerLeft || cell == partner) continue;
      wanted.push_back(cell ? Mend{meeting.cell, meeting.own, meeting.left}
                            : Mend{meeting.partner, meeting.partnerOwn, meeting.partnerLeft});
      from.push_back(m);
    }
    // A stray that two readings want, or a row that two readings would mend, is settled by neither.
    std::vector<std::uint32_t> order(wanted.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto clashes = [&](auto key) {
      std::vector<bool> clash(wanted.size());
      std::ranges::sort(order, {}, [&](std::uint32_t i) { return key(wanted[i]); });
      for (std::size_t i = 1; i < order.size(); ++i)
        if (key(wanted[order[i]]) == key(wanted[order[i - 1]])) clash[order[i]] = clash[order[i - 1]] = true;
      return clash;
    };
    const std::vector<bool> sameStray = clashes([](const Mend& mend) { return mend.wanted; });
    const std::vector<bool> sameRow = clashes([](const Mend& mend) { return mend.cell; });
    std::vector<bool> settled(meetings_.size());
    for (std::uint32_t i = 0; i < wanted.size(); ++i) {
      if (sameStray[i] || sameRow[i] || !fits(wanted[i].wanted)) continue;
      Mend mend = wanted[i];
      mend.stray = std::ranges::equal_range(strays, mend.wanted, {}, &Stray::first).front().second;
      cells_[mend.cell].kept = true;
      mends_.push_back(mend);
      if (from[i] != kNone) settled[from[i]] = true;
    }
    std::ranges::sort(mends_, {}, &Mend::cell);
    for (std::uint32_t m = 0; m < meetings_.size(); ++m) {
      if (settled[m]) continue;
      cells_[meetings_[m].cell].shares = true;
      if (meetings_[m].partner != kNone) cells_[meetings_[m].partner].shares = true;
    }
  }

  [[nodiscard]] SalvagedRow row(std::uint32_t index) const {
    const Cell& cell = cells_[index];
    const Parsed parsed = parse(cell).value();
    const std::string_view bytes = page(cell.page);
    SalvagedRow row;
    row.rowid = parsed.rowid;
    row.source = static_cast<SalvagedRow::Source>(cell.origin);
    row.tree = trees_[cell.tree];
    row.sharesPages = cell.shares;
    row.pages.push_back(cell.page);
    std::string payload(bytes.substr(parsed.at, parsed.local));
    payload.reserve(parsed.size);
    const auto mend = std::ranges::lower_bound(mends_, index, {}, &Mend::cell);
    const bool mended = mend != mends_.end() && mend->cell == index;
    std::uint32_t number = parsed.overflow;
    for (std::uint32_t taken = 0; payload.size() < parsed.size; ++taken, number = next(number)) {
      if (mended && taken == mend->own) number = mend->stray;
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
  /// Of each page: what `reach` found, then what `ended` found.
  std::vector<std::uint32_t> reach_;
  /// Of each page: the most pages that a chain served still takes from there, and the first cell served it.
  std::vector<std::uint32_t> need_;
  std::vector<std::uint32_t> owner_;
  std::vector<Cell> cells_;
  /// The roots of the trees read, after none, and which of them is being read.
  std::vector<std::uint32_t> trees_{0};
  std::uint16_t tree_ = 0;
  /// The cells whose chains cannot be read whole.
  std::vector<std::uint32_t> unserved_;
  std::vector<Mend> mends_;
  std::vector<Meeting> meetings_;
  /// Scratch for `reach` and `ended`.
  std::vector<std::uint32_t> path_;
  SalvageReport report_;
};

}  // namespace

SalvageReport salvageRows(std::string_view file, TableShape table,
                          const std::function<bool(SalvagedRow&&)>& take) {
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
  return best->report();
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
