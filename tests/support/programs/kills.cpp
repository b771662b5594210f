// kills --seed N --kills N --salvages N: sends SIGKILL to the app in the middle of play, over and over on one
// data folder. Each time the folder must hold what the last finished frame left, or all that the next one
// did, and the app must start on it. What those frames left is learnt by playing the same again, unharmed, on
// a copy. Then it kills starts that salvage damaged files, at every step of the salvage, and the next start
// must keep all that a start which nothing stopped keeps.
//
// At full size: build/kills --kills 200 --salvages 400
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/files.h"

#include "engine/Datos_Globales.h"
#include "platform/database.h"
#include "platform/lists.h"
#include "platform/store.h"
#include "support/Monkey.h"
#include "support/TemporaryFolder.h"
#include "support/programs/options.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;

/// Where a few taps store something: challenges, favourites, settings, riddles, continents, custom tests and
/// the best scores of short games.
constexpr std::array kStarts = {"screen 4", "screen 7", "screen 8", "open 57", "open 28",
                                "open 25",  "open 40",  "open 70",  "open 20", "open 35"};

/// Plays until `afterFrame` throws. The date moves on now and then, which draws challenges and a horoscope.
[[noreturn]] void play(const fs::path& folder, int round, unsigned seed, std::function<void()> afterFrame) {
  Driver driver({.data = folder, .seed = seed, .date = {2026 + (round / 3), 3, 14}});
  driver.afterFrame = std::move(afterFrame);
  Monkey monkey(driver, seed);
  for (std::mt19937 random(seed);;) monkey.visit(kStarts.at(random() % kStarts.size()), 25, Monkey::kCurious);
}

Store::Values scoresIn(const fs::path& folder) {
  return platform::openDatabase(folder / "game-services.db")->read();
}

/// Starts the app on the killed folder and holds what it finds against the frames around the kill.
void verify(const fs::path& killed, const fs::path& copy, int round, unsigned seed, long finished) {
  struct Enough {};
  std::vector<Store::Values> stores;
  std::vector<Store::Values> scores;
  long frame = 0;
  const auto note = [&] {
    // From memory, so that what should have reached the disk and never did is missed there.
    stores.push_back(platform::store().values());
    scores.push_back(scoresIn(copy));
  };
  if (finished == 0) {
    const TestDevice device({.data = copy});
    note();
  }
  try {
    play(copy, round, seed, [&] {
      if (++frame >= finished) note();
      if (frame > finished) throw Enough();
    });
  } catch (const Enough&) {
    Driver driver({.data = killed, .date = {2026 + (round / 3), 3, 14}});
    if (!contains(stores, platform::store().values()))
      throw Finding("the store is not as a whole frame left it");
    if (!contains(scores, scoresIn(killed))) throw Finding("the scores are not as a whole frame left them");
    for (const std::string& line : driver.device.logs) throw Finding(line);
    Monkey(driver, seed).visit("launch", 0, Monkey::kEarnest);
  }
}

/// Qt lives only in the children, as its threads would not survive a fork.
pid_t inChild(const fs::path& scratch, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // A child never gets to clear up after itself.
  setenv("TMPDIR", scratch.c_str(), 1);
  try {
    work();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    std::_Exit(1);
  }
  std::_Exit(0);
}

int statusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

/// Returns as the database begins its nth write from now, which it does by making a journal.
void awaitWrites(int watch, int writes) {
  constexpr int kPatienceMs = 20000;
  std::array<char, 4096> events{};
  for (pollfd waiting{watch, POLLIN, 0}; writes > 0 && poll(&waiting, 1, kPatienceMs) > 0; --writes)
    if (read(watch, events.data(), events.size()) < 0) return;
}

/// Pages of cells that a reader has to look at, and keeps nothing of: they make a salvage take a while.
std::string busyPages(std::size_t pages) {
  constexpr std::size_t kPage = 4096;
  std::string bytes;
  for (std::size_t page = 0; page < pages; ++page) {
    std::string leaf(kPage, '\0');
    // Cells of a record with one empty field, packed from the end of the page.
    const std::size_t cells = (kPage - 8) / 6;
    leaf[0] = 13;
    leaf[3] = static_cast<char>(cells >> 8);
    leaf[4] = static_cast<char>(cells & 0xFF);
    for (std::size_t cell = 0; cell < cells; ++cell) {
      const std::size_t at = kPage - (4 * (cell + 1));
      leaf.replace(at, 4, std::string{2, static_cast<char>(1 + (cell % 100)), 2, 0});
      leaf[8 + (2 * cell)] = static_cast<char>(at >> 8);
      leaf[9 + (2 * cell)] = static_cast<char>(at & 0xFF);
    }
    leaf[5] = leaf[8 + (2 * (cells - 1))];
    leaf[6] = leaf[9 + (2 * (cells - 1))];
    bytes += leaf;
  }
  return bytes;
}

/// A folder played on, then with a page of each file spoilt and many pages that take time to read added.
void damageAfterPlay(const fs::path& scratch, const fs::path& folder, unsigned seed) {
  struct Enough {};
  long frames = 0;
  if (statusOf(inChild(scratch, [&] {
        try {
          play(folder, 0, seed, [&] {
            if (++frames > 3000 && fs::exists(folder / "game-services.db")) throw Enough();
          });
        } catch (const Enough&) {
          // Each frame has stored what it changed.
        }
      })) != 0)
    throw std::runtime_error("cannot play");
  std::mt19937 random(seed);
  for (const char* name : {"store.db", "game-services.db"}) {
    if (!fs::exists(folder / name)) throw std::runtime_error(std::string("the play left no ") + name);
    std::string bytes = platform::readFile(folder / name).value();
    for (std::size_t i = 4096; i < std::min<std::size_t>(bytes.size(), 8192); ++i)
      bytes[i] = static_cast<char>(random());
    std::ofstream(folder / name, std::ios::binary) << bytes << busyPages(600);
  }
}

/// What a start keeps of each file of the folder.
std::vector<Store::Values> startOn(const fs::path& folder) {
  const TestDevice device({.data = folder});
  return {platform::store().values(), scoresIn(folder)};
}

/// What a start changes in a folder: files made, written, moved and removed.
constexpr std::uint32_t kChanges = IN_CREATE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

int watchChanges(const fs::path& folder) {
  const int watch = inotify_init();
  inotify_add_watch(watch, folder.c_str(), kChanges);
  return watch;
}

/// Waits for this many changes, or only journals made, or until the child that makes them has ended; returns
/// how many came.
int awaitChanges(int watch, int changes, pid_t child, bool journals = false) {
  constexpr int kGlanceMs = 20;
  int seen = 0;
  std::array<char, 4096> events{};
  for (pollfd waiting{watch, POLLIN, 0}; seen < changes;) {
    if (poll(&waiting, 1, kGlanceMs) == 0) {
      siginfo_t ended{};
      if (waitid(P_PID, child, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child) break;
      continue;
    }
    const ssize_t size = read(watch, events.data(), events.size());
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<inotify_event*>(&events.at(at));
      const std::string_view name = event->len > 0 ? event->name : "";
      if (!journals || ((event->mask & IN_CREATE) != 0 && name.ends_with("-journal"))) ++seen;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return seen;
}

/// Whether the folder holds the damaged file as it was, set aside.
bool setAside(const fs::path& folder, const std::string& name, const std::string& bytes) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with(name + ".damaged-") && !file.ends_with("-journal") &&
        platform::readFile(entry.path()) == bytes)
      return true;
  }
  return false;
}

/// Kills starts that salvage damaged files after any of the changes that a start makes to them, or while it
/// reads them, once or twice in a row. The next start must keep all that an unharmed start keeps, and the
/// damaged files must lie beside as they were.
bool killSalvages(const fs::path& scratch, std::mt19937& random, int kills) {
  const fs::path damaged = scratch / "damaged";
  const fs::path killed = scratch / "killed";
  const fs::path unharmed = scratch / "unharmed";
  fs::create_directory(damaged);
  damageAfterPlay(scratch, damaged, random());
  fs::copy(damaged, unharmed);
  int watch = watchChanges(unharmed);
  const pid_t probe = inChild(scratch, [&] { startOn(unharmed); });
  const int changes = awaitChanges(watch, std::numeric_limits<int>::max(), probe);
  statusOf(probe);
  close(watch);
  fs::remove_all(unharmed);

  int landed = 0;
  int midSalvage = 0;
  for (int round = 0; round < kills; ++round) {
    fs::remove_all(killed);
    fs::copy(damaged, killed);
    for (int time = 0; time < (round % 3 == 2 ? 2 : 1); ++time) {
      watch = watchChanges(killed);
      const pid_t victim = inChild(scratch, [&] { startOn(killed); });
      // Writing the new file takes a small part of the time, so every fourth kill is aimed at it.
      if (round % 4 == 3) {
        awaitChanges(watch, 1 + static_cast<int>(random() % 2), victim, true);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 400));
      } else {
        awaitChanges(watch, static_cast<int>(random() % (changes + 1)), victim);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (round % 2 == 0 ? 2000 : 150000)));
      }
      kill(victim, SIGKILL);
      const int status = statusOf(victim);
      close(watch);
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++landed;
      for (const char* name : {"store.db.salvaging", "game-services.db.salvaging"})
        if (fs::exists(killed / name)) ++midSalvage;
    }
    const int verdict = statusOf(inChild(scratch, [&] {
      fs::copy(damaged, unharmed);
      const std::vector<Store::Values> kept = startOn(unharmed);
      const std::vector<Store::Values> after = startOn(killed);
      if (after.at(0) != kept.at(0)) throw Finding("the store is not as an unharmed salvage leaves it");
      if (after.at(1) != kept.at(1)) throw Finding("the scores are not as an unharmed salvage leaves them");
      for (const char* name : {"store.db", "game-services.db"})
        if (!setAside(killed, name, platform::readFile(damaged / name).value()))
          throw Finding(std::string(name) + " is not set aside as it was");
    }));
    fs::remove_all(unharmed);
    if (verdict != 0) {
      std::cerr << "FAILED: salvage " << round + 1 << '\n';
      return false;
    }
  }
  std::cout << kills << " salvages, " << landed << " starts killed in them, " << midSalvage
            << " of those with a salvage unfinished: nothing lost\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int seed = 1;
  int kills = 200;
  int salvages = 40;
  if (!readNumbers(argc, argv, {{"--seed", &seed}, {"--kills", &kills}, {"--salvages", &salvages}})) {
    std::cerr << "usage: kills [--seed N] [--kills N] [--salvages N]\n";
    return 2;
  }
  const TemporaryFolder scratch;
  const fs::path data = scratch.path() / "data";
  const fs::path copy = scratch.path() / "copy";
  fs::create_directory(data);
  auto& frames = *new (mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<long>;

  std::mt19937 random(seed);
  int midWrite = 0;
  for (int round = 0; round < kills; ++round) {
    fs::remove_all(copy);
    fs::copy(data, copy);
    frames = 0;
    const unsigned playSeed = random();
    const int watch = inotify_init();
    inotify_add_watch(watch, data.c_str(), IN_CREATE);
    const pid_t victim = inChild(scratch.path(), [&] { play(data, round, playSeed, [&] { ++frames; }); });
    // Writes take a small part of the time, so every other kill is aimed at one.
    awaitWrites(watch, 1 + static_cast<int>(random() % 5));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (round % 2 == 0 ? 1500 : 200000)));
    kill(victim, SIGKILL);
    const int status = statusOf(victim);
    close(watch);
    if (fs::exists(data / "store.db-journal") || fs::exists(data / "game-services.db-journal")) ++midWrite;

    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL ||
        statusOf(inChild(scratch.path(), [&] { verify(data, copy, round, playSeed, frames); })) != 0) {
      std::cerr << "FAILED: kill " << round + 1 << ", after frame " << frames << '\n';
      return 1;
    }
  }
  std::cout << kills << " kills, " << midWrite << " of them in the middle of a write: nothing lost or torn\n";
  return killSalvages(scratch.path(), random, salvages) ? 0 : 1;
}
