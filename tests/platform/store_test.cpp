/*
 * Tests the store against real files in a test device's folder, comparing what is read back with
 * what was set. Values go in through store() and reach the file on a commit or a restart; a
 * restart makes store() read the file anew, while onDisk() opens it a second time to see what was
 * really saved. Between those steps the tests spoil the bytes, fill the disk, take away
 * permissions or kill a writing process. The logs are checked as well, since they tell a quiet
 * success from a failed save or a file set aside.
 */
#include "platform/store.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "platform/database.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "support/FullDisk.h"
#include "support/Promptly.h"
#include "support/TestDevice.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::readFile;
using platform::Store;
using platform::store;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
 protected:
  // Sees what was committed, which after a failed save differs from what store() still holds in
  // memory.
  [[nodiscard]] Store::Values onDisk() const { return platform::openDatabase(file)->read(); }

  // Commit before calling this: values still unsaved are written on leaving, and would go over
  // these bytes. The stream is a temporary, so the file is closed before the restart.
  void restartWithFile(const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    device.restart();
  }

  // Declared before file, whose initializer asks it for the folder.
  TestDevice device;
  std::string file = device.folder() + "/store.db";
};

TEST_F(StoreTest, EveryKindOfValueSurvivesARestart) {
  using Float = std::numeric_limits<float>;
  // The length 6 counts ñ as two bytes and carries the string past its NUL, where a plain literal
  // would end.
  const Store::Values values{
      {"int", std::numeric_limits<int>::min()},
      {"float", 0.1F},
      {"largest", Float::max()},
      {"infinity", Float::infinity()},
      {"-infinity", -Float::infinity()},
      {"año'; DROP TABLE entries; --", std::string("ñ\0\xff,\n", 6)},
      {"empty", std::string()},
      {"digits", std::string("007")},
      {"bool", true},
      {"ints", std::vector{3, -1, 0}},
      {"no ints", std::vector<int>()},
      {"bools", std::vector{true, false}},
  };
  for (const auto& [key, value] : values) store().set(key, value);
  // Nothing was committed, so the restart itself has to save the values.
  device.restart();

  EXPECT_EQ(store().values(), values);
  // No value is converted to the type asked for: find gives nothing for the text 007, and get
  // gives the fallback 7 in place of the stored int.
  EXPECT_EQ(store().find<int>("digits"), std::nullopt);
  EXPECT_EQ(store().get<float>("int", 7), 7);
  EXPECT_THAT(device.logs, IsEmpty());
}

TEST_F(StoreTest, AFileThatCannotBeReadIsSetAsideIntact) {
  // This one row is longer than half of the file, so the copy cut in the middle holds no whole row
  // and nothing of it is kept.
  store().set("points", std::string(20000, 'x'));
  store().commit();
  const std::string good = readFile(file).value();
  // Expected of the renamed table too: entries and another have seven letters each, so no byte
  // moves and the row still reads in full.
  const Store::Values points = store().values();
  // What it holds is kept, down to rows of the store's shape under another table's name.
  const std::vector<std::pair<std::string, Store::Values>> damages{
      {"This is no database, but it may be all that someone has.", {}},
      {good.substr(0, good.size() / 2), {}},
      {replaceAll(good, "entries", "another"), points}};
  std::vector<std::string> damaged;
  for (const auto& [bytes, kept] : damages) {
    damaged.push_back(bytes);
    device.logs.clear();
    restartWithFile(bytes);
    EXPECT_EQ(store().values(), kept);
    EXPECT_THAT(device.logs, Contains(HasSubstr("Set aside")));
    store().set("new", 1);
    store().commit();
    Store::Values stored = kept;
    stored["new"] = 1;
    EXPECT_EQ(onDisk(), stored);
  }
  // Checked after the last damage, so that a later file set aside over an earlier one would show.
  // Index 0 is .damaged-1.
  for (std::size_t i = 0; i < damaged.size(); ++i)
    EXPECT_TRUE(readFile(file + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
}

TEST_F(StoreTest, ADamagedRowReadsAsAbsent) {
  store().set("number", 123456);
  store().set("list", std::vector{77, 88});
  store().set("kind", 1.5F);
  store().set("sound", true);
  store().commit();
  std::string bytes = readFile(file).value();
  // Each replacement keeps its length, so the file stays a sound database and is not salvaged.
  // Just three values fail to parse, with one log line each: a letter in a number, an empty item
  // in a list and an unknown type name.
  for (const auto& [from, to] : {std::pair{"123456", "123x56"}, {"77,88", "77,,8"}, {"float", "fluff"}})
    bytes = replaceAll(bytes, from, to);
  restartWithFile(bytes);

  EXPECT_EQ(store().values(), (Store::Values{{"sound", true}}));
  EXPECT_EQ(device.logs.size(), 3);
}

TEST_F(StoreTest, AFullDiskTakesNoneOfACommitUntilThereIsRoom) {
  store().set("a", 1);
  store().commit();
  store().set("a", 2);
  // Too long to fit while the disk is full. The small change to a shares its commit, so a must
  // stay 1 on disk.
  store().set("b", std::string(100000, 'x'));
  {
    const FullDisk full(50000);
    store().commit();
  }
  EXPECT_THAT(device.logs, Contains(HasSubstr("Cannot save")));
  EXPECT_EQ(store().get<int>("a"), 2);
  EXPECT_EQ(onDisk(), (Store::Values{{"a", 1}}));

  // The next commit has to carry a and b as well, which the failed one left unsaved.
  store().set("c", 3);
  store().commit();
  EXPECT_TRUE(onDisk() == store().values());
}

TEST_F(StoreTest, WhatWasNotSavedIsTriedAgainOnLeaving) {
  store().set("a", 1);
  {
    const FullDisk full;
    store().commit();
  }
  EXPECT_THAT(onDisk(), IsEmpty());
  device.restart();
  EXPECT_EQ(store().get<int>("a"), 1);
}

TEST_F(StoreTest, AReadOnlyFolderIsStillRead) {
  using std::filesystem::perms;
  store().set("a", 1);
  store().commit();
  std::filesystem::permissions(file, perms(0444));
  std::filesystem::permissions(device.folder(), perms(0555));
  {
    // Root passes over permission bits, so the modes set above bind only while this object lives.
    const Unprivileged user;
    device.restart();
    store().set("a", store().get<int>("a") + 1);
    store().commit();
  }
  std::filesystem::permissions(device.folder(), perms::owner_all);

  EXPECT_EQ(store().get<int>("a"), 2);
  EXPECT_THAT(device.logs, testing::ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(onDisk(), (Store::Values{{"a", 1}}));
}

TEST_F(StoreTest, TwoCopiesKeepEachOthersChanges) {
  Store other(platform::openDatabase(file));
  for (int round = 1; round <= 2; ++round) {
    store().set("mine", round);
    store().commit();
    other.set("theirs", round);
    other.commit();
  }
  // A commit that wrote its copy's whole view could put back the other's value from round 1; 2 and
  // 2 show that each adds its own change.
  EXPECT_EQ(onDisk(), (Store::Values{{"mine", 2}, {"theirs", 2}}));
  EXPECT_THAT(device.logs, IsEmpty());
}

/// Each thing in a folder: its kind, and what a file holds or where a link leads.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Taken of the link itself: following one to /dev/zero would report a device.
    const fs::file_type type = entry.symlink_status().type();
    std::string& held = contents[entry.path().filename()] = std::to_string(static_cast<int>(type)) + ' ';
    if (type == fs::file_type::symlink) held += fs::read_symlink(entry.path()).string();
    // Other kinds are not opened, since reading a FIFO without a writer would block.
    if (type == fs::file_type::regular) held += readFile(entry.path()).value();
  }
  return contents;
}

// Anything but a regular file under one of the store's names, which anyone may have put there: a FIFO would
// hold the start for good, and a device would never end. It is never opened, and nothing is saved over it.
TEST_F(StoreTest, WhatIsNoFileUnderAnyOfTheStoresNamesIsLeftAsItIs) {
  store().set("kept", 1);
  store().commit();
  const std::string sound = readFile(file).value();
  // Two pages at least, so that the replacement below spoils the second and leaves the length as
  // it was.
  ASSERT_GE(sound.size(), 8192);
  std::string damaged = sound;
  damaged.replace(4096, 4096, std::string(4096, 'x'));
  int socket = -1;
  // Each returns whether it could make the thing.
  const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> kinds{
      {"a FIFO", [](const std::string& path) { return mkfifo(path.c_str(), 0666) == 0; }},
      {"a folder", [](const std::string& path) { return fs::create_directory(path); }},
      {"a socket",
       [&](const std::string& path) {
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         // Stops one byte short of the zeroed array, which keeps the path terminated.
         path.copy(address.sun_path, sizeof(address.sun_path) - 1);
         socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         return bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
       }},
      {"the device that /dev/zero is",
       [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
      {"a link to /dev/zero",
       [](const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; }},
      {"a link to nothing", [](const std::string& path) { return symlink("nowhere", path.c_str()) == 0; }},
  };
  // The thing's name, and what lies beside it.
  const std::vector<std::pair<std::string, std::map<std::string, std::string>>> places{
      {"store.db", {}},
      {"store.db-journal", {{"store.db", sound}}},
      {"store.db-wal", {{"store.db", sound}}},
      {"store.db-shm", {{"store.db", sound}}},
      {"store.db.salvaging", {{"store.db.damaged-1", sound}}},
      {"store.db.damaged-1", {{"store.db.salvaging", "1 1\n"}}},
      // A damaged store, whose salvage would note itself there.
      {"store.db.salvaging", {{"store.db", damaged}}},
      // A salvage that waits, which would make a store beside it, or read the file without its log.
      {"store.db-wal", {{"store.db.damaged-1", sound}, {"store.db.salvaging", "1 0\n"}}},
      {"store.db.damaged-1-wal", {{"store.db.damaged-1", sound}, {"store.db.salvaging", "1 0\n"}}},
  };
  int made = 0;
  for (const auto& [kind, make] : kinds) {
    for (const auto& [name, beside] : places) {
      SCOPED_TRACE(name + " is " + kind);
      // A new folder for each of the 54 pairs of 6 kinds and 9 places, so that none sees what
      // another left.
      const fs::path folder = device.folder() + "/" + std::to_string(++made);
      fs::create_directory(folder);
      for (const auto& [other, bytes] : beside) std::ofstream(folder / other, std::ios::binary) << bytes;
      if (!make(folder / name)) {
        EXPECT_EQ(kind, "the device that /dev/zero is") << "cannot be made";
        continue;
      }
      const auto before = contentsOf(folder);
      device.logs.clear();
      // The time limit turns a blocked open into a failure. The database is closed inside the
      // lambda, so the folder is compared after any files it would leave.
      const auto [read, wrote] = promptly([&] {
        const auto disk = platform::openDatabase(folder / "store.db");
        Store::Values values = disk->read();
        return std::pair(values, disk->write({{"new", 1}}));
      });
      // Only the socket kind sets this. Resetting it to -1 keeps a later pass from closing a
      // descriptor number that has since been reused.
      close(std::exchange(socket, -1));
      EXPECT_THAT(read, IsEmpty());
      EXPECT_FALSE(wrote);
      EXPECT_THAT(device.logs, Contains(HasSubstr("Starting on the defaults and leaving " +
                                                  (folder / name).string() + ":")));
      EXPECT_THAT(device.logs, Contains(HasSubstr("Cannot save to")));
      EXPECT_EQ(contentsOf(folder), before);
    }
  }
}

TEST_F(StoreTest, BeingKilledLeavesWholeCommits) {
  for (int round = 1; round <= 8; ++round) {
    // Tells the parent when the first commit is done: the child then closes its write end.
    std::array<int, 2> started{};
    ASSERT_EQ(pipe(started.data()), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Store own(platform::openDatabase(file));
      // Both keys get the same n, so a commit saved in part would show as a mismatch. The child
      // never leaves this loop, and so never runs the rest of the test.
      for (int n = round * 1000000;; ++n) {
        own.set("first", n);
        own.set("long", std::vector(5000, n));
        own.commit();
        close(std::exchange(started[1], -1));
      }
    }
    // With its own write end open, the parent would never see the end of the pipe, and the read
    // below would block.
    close(started[1]);
    char none = 0;
    EXPECT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    // From 1.3 ms in round 1 to 10.4 ms in round 8, so that the kill falls at different points of
    // a commit.
    std::this_thread::sleep_for(std::chrono::microseconds(1300 * round));
    kill(writer, SIGKILL);
    // The child must be gone, and its file locks with it, before the file is opened again.
    waitpid(writer, nullptr, 0);

    const Store found(platform::openDatabase(file));
    // Round 3, for example, must give at least 3000000: its first commit was finished before the
    // kill, and earlier rounds count from lower numbers.
    EXPECT_GE(found.get<int>("first"), round * 1000000);
    EXPECT_TRUE(found.get<std::vector<int>>("long") == std::vector(5000, found.get<int>("first")));
  }
  // An interrupted commit is undone without a word; it does not count as damage.
  EXPECT_THAT(device.logs, IsEmpty());
}

}  // namespace
