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
  /// Where the row was found, in the order in which rows are taken: the table's own tree, the table leaves
  /// that no tree reaches, the trees of other tables. Rowids make one sequence within one table alone.
  enum Source : std::uint8_t { kTable, kLost, kOtherTable };
  std::int64_t rowid = 0;
  std::vector<StoredField> fields;
  /// The leaf that holds the row, then the pages that its payload overflows into.
  std::vector<std::uint32_t> pages;
  Source source = kTable;
  /// The root page of the tree that reaches the row; 0 for a leaf that no tree reaches.
  std::uint32_t tree = 0;
  /// Whether some of its overflow pages serve another row too: one of the two was led there by a spoilt
  /// pointer, and each is read as its own pointers lead.
  bool sharesPages = false;
};

/// What the reader found beside the rows.
struct SalvageReport {
  /// The table is one WITHOUT ROWID, whose rows lie in a tree of another kind, which is not read.
  bool withoutRowid = false;
  /// The file holds more chains that meet than a file of its size can hold sound: some were left out.
  bool inPart = false;
};

/// The table whose rows are wanted, and the number of fields of each of them.
struct TableShape {
  std::string_view name;
  std::size_t columns = 0;
};

/// The rows of the table's shape that can still be read from an SQLite file that may be damaged, cut short,
/// partly overwritten or made up by anyone, without SQLite, in time and memory that grow with the file alone.
/// They come first from the table's tree as far as its pages can be read, then from the table leaves that no
/// tree reaches, which a damaged interior page or a damaged first page leaves behind, then from the trees of
/// the other tables, which a spoilt name in the list of tables leaves behind; each says where it was found.
/// The table is the one whose name, table name and SQL agree best that it is. Pages on the freelist hold
/// stale copies of rows and are left out while the freelist holds together, but for those that a tree reaches
/// or that its rows overflow into. A row is taken whole or not at all, read along its own pointers: an
/// overflow chain ends where its payload does. Where chains meet, or a chain runs into its own pages, a
/// pointer was spoilt, and each row is read as its own pointers lead, unless the file settles which row it
/// was: where that row's reading alone finds the one stray chain, which no pointer names, of the length that
/// it takes from there on, the row goes on with the stray after its own pages. A row whose chain cannot be
/// read whole has that reading alone. Rows give no more than the file again through pages that they share,
/// and the chains that start where no page leads come first to it. Where the header is spoilt, or names a
/// page size that the file belies (the list of tables fits only in pages of another size, or the file holds
/// as many pages of another size as the header counts), the page size is the one under which the most rows
/// can be read from a tree, then in all. `take` returns whether to go on.
SalvageReport salvageRows(std::string_view file, TableShape table,
                          const std::function<bool(SalvagedRow&&)>& take);
std::vector<SalvagedRow> salvageRows(std::string_view file, TableShape table);

}  // namespace platform
