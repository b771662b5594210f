#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the app keeps its files; there is no slash at the end.
std::string dataFolder();

/// All of a file's bytes, or none if it cannot be read; no more than `most` of them.
std::optional<std::string> readFile(const std::string& path, std::size_t most = std::string::npos);

/// Makes the file if it is missing. On failure the file keeps what it had and nothing more.
[[nodiscard]] bool appendFile(const std::string& path, std::string_view text);

}  // namespace platform
