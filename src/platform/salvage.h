#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One field of a row, as an SQLite file holds it.
struct StoredField {
  enum Type : std::uint8_t { kNull, kInteger, kReal, kText, kBlob };
  Type type = kNull;
  std::int64_t integer = 0;
  double real = 0;
  /// Of a text or a blob.
  std::string bytes;

  bool operator==(const StoredField&) const = default;
};

struct SalvagedRow {
  std::int64_t rowid = 0;
  std::vector<StoredField> fields;
  /// The leaf that holds the row, then the pages that its payload overflows into.
  std::vector<std::uint32_t> pages;
};

/// The rows that can still be read from an SQLite file that may be damaged, cut short or partly overwritten,
/// without SQLite. They come from the tree of `table` as far as its pages can be read, and from the table
/// leaves that no tree reaches, which a damaged interior page or a damaged first page leaves behind; those
/// may belong to any table, and the caller tells them apart by their shape. Pages on the freelist hold stale
/// copies of rows and are left out while the freelist holds together. A row is taken whole or not at all.
/// Where the header is spoilt, the page size is the one under which the most rows can be read. A key found
/// twice is settled by the rowid: the higher one is the newer row.
std::vector<SalvagedRow> salvageRows(std::string_view file, std::string_view table);

}  // namespace platform
