#pragma once

#include <map>
#include <string>

/// Another program that writes to a store file in WAL mode and does not checkpoint while it is open, so that
/// what it commits stays in "<path>-wal" until `checkpoint`.
class WalWriter {
 public:
  explicit WalWriter(const std::string& path);
  WalWriter(const WalWriter&) = delete;
  WalWriter& operator=(const WalWriter&) = delete;
  ~WalWriter();

  /// Stores the texts in one commit, as the store keeps values of the kind "string".
  void commit(const std::map<std::string, std::string>& texts);
  /// Copies the WAL's commits into the file, as a reader would see them, and empties the WAL.
  void checkpoint();

 private:
  std::string name_;
};
