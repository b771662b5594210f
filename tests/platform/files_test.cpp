// The data folder's files are read and written as anyone may have left them.
#include "platform/files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace {

using platform::readFile;

TEST(Files, AFileIsReadUpToTheBoundWhateverItsSizeSays) {
  // Its size says 0.
  ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0);
  // With a size of 0, a reader that sized its buffer by it would return nothing; it has to read on
  // to the end.
  EXPECT_THAT(readFile("/proc/self/status").value(), testing::StartsWith("Name:"));
  EXPECT_EQ(readFile("/proc/self/status", 3), "Nam");

  const TemporaryFolder folder;
  const auto path = folder.path() / "file";
  // That makes 12293 bytes, no multiple of 4096, and the different last byte shows whether the
  // tail arrives.
  std::string bytes(3 * 4096 + 5, 'x');
  bytes.back() = 'y';
  std::ofstream(path, std::ios::binary) << bytes;
  EXPECT_EQ(readFile(path), bytes);
  EXPECT_EQ(readFile(path, 4097), bytes.substr(0, 4097));
}

TEST(Files, AFileIsRewrittenInPlaceOnlyWhereItHoldsAsManyBytesAndNeverThroughALink) {
  const TemporaryFolder folder;
  const auto note = folder.path() / "note";
  const auto elsewhere = folder.path() / "elsewhere";
  std::ofstream(note) << "1 1\n";
  EXPECT_TRUE(platform::overwriteFile(note, "1 2\n"));
  // The new text has 5 bytes and the file 4, so it is refused and the earlier "1 2" must survive.
  EXPECT_FALSE(platform::overwriteFile(note, "1 10\n"));
  EXPECT_EQ(readFile(note), "1 2\n");

  std::filesystem::remove(note);
  std::ofstream(elsewhere) << "1 1\n";
  std::filesystem::create_symlink(elsewhere, note);
  // The lengths match here, 4 bytes each, so the link alone is the reason for the refusal.
  EXPECT_FALSE(platform::overwriteFile(note, "1 2\n"));
  // The link itself is replaced.
  EXPECT_TRUE(platform::writeFile(note, "1 3\n"));
  EXPECT_EQ(readFile(note), "1 3\n");
  EXPECT_FALSE(std::filesystem::is_symlink(note));
  EXPECT_EQ(readFile(elsewhere), "1 1\n");
  // Just the note and its former target remain: writing leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
