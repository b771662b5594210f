#pragma once

#include <optional>
#include <string>

#include "platform/store.h"

/// Runs SQL on a file with the SQLite shell, which unlike the app's SQLite leaves deleted rows in the file.
void runSqlite(const std::string& file, const std::string& sql);

/// What the SQLite shell's own recovery takes from a store file, read as the store reads its values: the rows
/// of its table and those of the same shape among the rows it finds lost, the newest of each key. None if the
/// shell does not take the file for a database at all.
std::optional<platform::Store::Values> recoveredBySqlite(const std::string& file);
