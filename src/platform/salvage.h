#pragma once

#include <cstdint>
#include <functional>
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

/// The table whose rows are wanted, and the number of fields of each of them.
struct TableShape {
  std::string_view name;
  std::size_t columns = 0;
};

/// The rows of the table's shape that can still be read from an SQLite file that may be damaged, cut short,
/// partly overwritten or made up by anyone, without SQLite, in time and memory that grow with the file alone.
/// They come first from the table's tree as far as its pages can be read, then from the trees of the other
/// tables, which a spoilt name in the list of tables leaves behind, then from the table leaves that no tree
/// reaches, which a damaged interior page or a damaged first page leaves behind; the caller tells them apart
/// by their shape and settles a key found twice by the rowid: the higher one is the newer row. Pages on the
/// freelist hold stale copies of rows and are left out while the freelist holds together, but for those that
/// a tree reaches or that its rows overflow into. A row is taken whole or not at all, and a page serves one
/// row at most: of copies of one row, which have their first field alike, the newest. Where the header is
/// spoilt, or names a page size that the file belies (the list of tables fits only in pages of another size,
/// or the file holds as many pages of another size as the header counts), the page size is the one under
/// which the most rows can be read from a tree, then in all. `take` returns whether to go on.
void salvageRows(std::string_view file, TableShape table, const std::function<bool(SalvagedRow&&)>& take);
std::vector<SalvagedRow> salvageRows(std::string_view file, TableShape table);

}  // namespace platform
