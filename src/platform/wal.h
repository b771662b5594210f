#pragma once

#include <string>
#include <string_view>

namespace platform {

/// An SQLite file's bytes as a reader sees them with its WAL beside it, where another program that left the
/// file in WAL mode may have kept its newest commits. Of each page that the frames of whole, valid commits
/// hold, the newest copy takes the place of the file's page, and the file is cut to the size that the last of
/// these commits records, or grown to it as far as the file and those frames hold pages. Reading stops at the
/// first frame that is spoilt, cut short, left from before the WAL began anew or numbered past all the pages
/// that the file and the WAL could hold, and what follows the last commit before it is left out. A WAL whose
/// header does not hold together changes nothing, nor does one whose page size differs from the one that the
/// newest copy of the first page names; where that copy's header is spoilt, pages are placed at the WAL's
/// page size. Whatever the bytes, this takes time in proportion to the two, and the result is no larger than
/// the file, in whole pages, and the WAL together.
std::string withCommittedWal(std::string file, std::string_view wal);

}  // namespace platform
