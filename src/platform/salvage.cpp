#include "platform/salvage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <set>

namespace platform {
namespace {

// The layout of the file: a 100-byte header on the first page, then b-tree pages whose cells hold records.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
constexpr std::uint32_t kSmallestUsable = 480;
enum PageType : std::uint8_t { kInteriorIndex = 2, kInteriorTable = 5, kLeafIndex = 10, kLeafTable = 13 };
/// As deep as SQLite's own cursors go.
constexpr int kDeepest = 20;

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
std::optional<std::size_t> fieldSize(std::int64_t type) {
  constexpr std::array<std::size_t, 12> kFixed{0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
  if (type < 0 || type == 10 || type == 11) return std::nullopt;
  if (type < 12) return kFixed.at(type);
  return static_cast<std::size_t>((type - 12) / 2);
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

/// A record's fields, if its header and its data account for every byte of it.
std::optional<std::vector<StoredField>> record(std::string_view payload) {
  std::size_t at = 0;
  const auto header = varint(payload, at);
  if (!header || *header < static_cast<std::int64_t>(at) ||
      *header > static_cast<std::int64_t>(payload.size()))
    return std::nullopt;
  const std::string_view types = payload.substr(0, *header);
  std::vector<std::pair<std::int64_t, std::size_t>> layout;
  std::size_t data = types.size();
  while (at < types.size()) {
    const auto type = varint(types, at);
    const auto size = type ? fieldSize(*type) : std::nullopt;
    if (!size || *size > payload.size() - data) return std::nullopt;
    layout.emplace_back(*type, *size);
    data += *size;
  }
  if (data != payload.size()) return std::nullopt;
  std::vector<StoredField> fields;
  data = types.size();
  for (const auto& [type, size] : layout) {
    fields.push_back(field(type, payload.substr(data, size)));
    data += size;
  }
  return fields;
}

class Reader {
 public:
  Reader(std::string_view file, std::uint32_t pageSize, std::uint32_t reserved)
      : file_(file), pageSize_(pageSize), usable_(pageSize - reserved), count_(file.size() / pageSize) {}

  std::vector<SalvagedRow> rows(std::string_view table) {
    const bool intact = file_.size() >= kHeaderSize && file_.starts_with(kMagic);
    if (intact) readFreelist();
    std::vector<SalvagedRow> schema;
    walk(1, 0, schema);
    std::vector<SalvagedRow> found;
    for (const SalvagedRow& row : schema) {
      const auto& fields = row.fields;
      if (fields.size() != 5 || fields[0].bytes != "table" || fields[3].type != StoredField::kInteger)
        continue;
      const auto root = fields[3].integer;
      if (root < 2 || root > count_) continue;
      std::vector<SalvagedRow> rows;
      walk(static_cast<std::uint32_t>(root), 0, rows);
      if (fields[1].bytes == table) found = std::move(rows);
    }
    // What no tree reaches: a damaged interior page or first page would otherwise lose its leaves' rows.
    for (std::uint32_t page = 1; page <= count_; ++page)
      if (!reached_.contains(page) && !free_.contains(page)) readLeaf(page, found);
    return found;
  }

 private:
  /// Where the page's b-tree header starts: after the file's header on the first page.
  static std::size_t start(std::uint32_t page) { return page == 1 ? kHeaderSize : 0; }

  [[nodiscard]] std::uint8_t type(std::uint32_t number) const {
    return static_cast<std::uint8_t>(page(number)[start(number)]);
  }

  [[nodiscard]] std::string_view page(std::uint32_t number) const {
    if (number == 0 || number > count_) return {};
    return file_.substr(std::size_t{number - 1} * pageSize_, usable_);
  }

  /// The offsets of the cells of a b-tree page of this type, leaving out those that point outside it.
  [[nodiscard]] std::optional<std::vector<std::size_t>> cells(std::uint32_t number,
                                                              std::initializer_list<PageType> types) const {
    const std::string_view bytes = page(number);
    const std::size_t from = start(number);
    if (bytes.size() < from + 12 || std::ranges::find(types, type(number)) == types.end())
      return std::nullopt;
    const bool interior = type(number) == kInteriorTable || type(number) == kInteriorIndex;
    const std::size_t pointers = from + (interior ? 12 : 8);
    const auto count = bigEndian(bytes, from + 3, 2);
    std::size_t content = bigEndian(bytes, from + 5, 2);
    if (content == 0) content = kLargestPage;
    if (pointers + (2 * count) > bytes.size() || content > bytes.size()) return std::nullopt;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t offset = bigEndian(bytes, pointers + (2 * i), 2);
      if (offset >= std::max(content, pointers + (2 * count)) && offset < bytes.size())
        offsets.push_back(offset);
    }
    return offsets;
  }

  void walk(std::uint32_t number, int depth, std::vector<SalvagedRow>& rows) {
    if (depth > kDeepest || free_.contains(number) || !reached_.insert(number).second) return;
    const auto offsets = cells(number, {kInteriorTable, kLeafTable});
    if (!offsets) return;
    const std::string_view bytes = page(number);
    if (type(number) == kLeafTable) return readCells(number, *offsets, rows);
    for (const std::size_t offset : *offsets)
      if (offset + 4 <= bytes.size()) walk(bigEndian(bytes, offset, 4), depth + 1, rows);
    walk(bigEndian(bytes, start(number) + 8, 4), depth + 1, rows);
  }

  void readLeaf(std::uint32_t number, std::vector<SalvagedRow>& rows) {
    if (const auto offsets = cells(number, {kLeafTable})) readCells(number, *offsets, rows);
  }

  void readCells(std::uint32_t number, const std::vector<std::size_t>& offsets,
                 std::vector<SalvagedRow>& rows) {
    // Cells of a sound page never overlap; those of a crafted one could repeat one cell many times over.
    std::vector<std::pair<std::size_t, std::size_t>> taken;
    for (const std::size_t offset : offsets) {
      SalvagedRow row;
      row.pages.push_back(number);
      std::size_t at = offset;
      const std::string_view bytes = page(number);
      const auto size = varint(bytes, at);
      const auto rowid = varint(bytes, at);
      if (!size || !rowid || *size < 0) continue;
      row.rowid = *rowid;
      const auto total = static_cast<std::uint64_t>(*size);
      const std::uint64_t local = localSize(total);
      const std::size_t end = at + local + (total > local ? 4 : 0);
      if (std::ranges::any_of(taken, [&](auto cell) { return offset < cell.second && cell.first < end; }))
        continue;
      const auto payload = this->payload(bytes.substr(at), total, row.pages);
      auto fields = payload ? record(*payload) : std::nullopt;
      if (!fields) continue;
      taken.emplace_back(offset, end);
      row.fields = std::move(*fields);
      rows.push_back(std::move(row));
    }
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

  /// The whole payload, following its overflow pages; none if any of them cannot be read. An overflow page
  /// serves one payload only: the first to reach it, which is the live row where a stale copy points there
  /// too. So what is taken never outgrows the file, however many cells a crafted file aims at one chain.
  std::optional<std::string> payload(std::string_view cell, std::uint64_t size,
                                     std::vector<std::uint32_t>& pages) {
    const std::uint64_t local = localSize(size);
    if (local > cell.size() || (size > local && local + 4 > cell.size())) return std::nullopt;
    if (size - local > std::uint64_t{count_} * (usable_ - 4)) return std::nullopt;
    std::string whole(cell.substr(0, local));
    std::uint64_t next = size > local ? bigEndian(cell, local, 4) : 0;
    std::set<std::uint32_t> chain;
    while (whole.size() < size) {
      const std::string_view overflow = page(next);
      const auto number = static_cast<std::uint32_t>(next);
      if (overflow.empty() || claimed_.contains(number) || !chain.insert(number).second ||
          free_.contains(number))
        return std::nullopt;
      pages.push_back(number);
      whole += overflow.substr(4, std::min<std::uint64_t>(size - whole.size(), usable_ - 4));
      next = bigEndian(overflow, 0, 4);
    }
    // The last page of a chain points nowhere: one that was overwritten would not.
    if (next != 0) return std::nullopt;
    claimed_.insert(chain.begin(), chain.end());
    return whole;
  }

  /// Marks the pages of the freelist, unless it does not hold together.
  void readFreelist() {
    const std::string_view header = file_.substr(0, kHeaderSize);
    const std::uint64_t listed = bigEndian(header, 36, 4);
    // A file cut short may list pages that are gone.
    const std::uint64_t pages = std::max<std::uint64_t>(count_, bigEndian(header, 28, 4));
    std::set<std::uint32_t> free;
    bool whole = true;
    for (std::uint64_t trunk = bigEndian(header, 32, 4); trunk != 0;) {
      if (trunk > pages || !free.insert(trunk).second) return;
      const std::string_view bytes = page(trunk);
      if (bytes.empty()) {
        whole = false;
        break;
      }
      const std::uint64_t leaves = bigEndian(bytes, 4, 4);
      if (leaves > (usable_ / 4) - 2) return;
      for (std::uint64_t i = 0; i < leaves; ++i) {
        const std::uint64_t leaf = bigEndian(bytes, 8 + (4 * i), 4);
        if (leaf == 0 || leaf > pages || !free.insert(leaf).second) return;
      }
      trunk = bigEndian(bytes, 0, 4);
    }
    if (whole && free.size() != listed) return;
    free_ = std::move(free);
  }

  std::string_view file_;
  std::uint32_t pageSize_;
  std::uint32_t usable_;
  std::uint32_t count_;
  std::set<std::uint32_t> reached_;
  std::set<std::uint32_t> free_;
  /// The overflow pages of the payloads taken so far.
  std::set<std::uint32_t> claimed_;
};

}  // namespace

std::vector<SalvagedRow> salvageRows(std::string_view file, std::string_view table) {
  std::vector<SalvagedRow> best;
  if (file.size() >= kHeaderSize && file.starts_with(kMagic)) {
    std::uint32_t size = bigEndian(file, 16, 2);
    if (size == 1) size = kLargestPage;
    const auto reserved = static_cast<std::uint8_t>(file[20]);
    if (std::has_single_bit(size) && size >= kSmallestPage && size <= kLargestPage &&
        size - reserved >= kSmallestUsable)
      best = Reader(file, size, reserved).rows(table);
  }
  // A spoilt header gives no page size or a wrong one: the right one is that under which the most rows read.
  for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    std::vector<SalvagedRow> rows = Reader(file, size, 0).rows(table);
    if (rows.size() > best.size()) best = std::move(rows);
  }
  return best;
}

}  // namespace platform
