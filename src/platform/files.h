#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the app keeps its files; there is no slash at the end.
std::string dataFolder();

/// What lies at a path, as far as this user can tell. A link is what it leads to, and one that leads nowhere
/// is something other than a file.
enum class Entry : std::uint8_t { kNothing, kFile, kOther };
Entry entryAt(const std::string& path);

/// All of a regular file's bytes, or none if it cannot be read or is no regular file; no more than `most` of
/// them. A FIFO, a device, a socket or a folder is never opened for reading.
std::optional<std::string> readFile(const std::string& path, std::size_t most = std::string::npos);

/// Gives the file these bytes and no others. On failure it keeps what it had.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view text);

/// Writes the text in place over a regular file of as many bytes, which needs no room that a full disk may
/// lack. Follows no link.
[[nodiscard]] bool overwriteFile(const std::string& path, std::string_view text);

/// Makes the file if it is missing. On failure the file keeps what it had and nothing more.
[[nodiscard]] bool appendFile(const std::string& path, std::string_view text);

}  // namespace platform
