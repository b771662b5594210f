// kills --seed N --kills N: sends SIGKILL to the app in the middle of play, over and over on one data folder.
// Each time the folder must hold what the last finished frame left, or all that the next one did, and the app
// must start on it. What those frames left is learnt by playing the same again, unharmed, on a copy.
//
// At full size: build/kills --kills 200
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
#include <iostream>
#include <thread>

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

}  // namespace

int main(int argc, char** argv) {
  int seed = 1;
  int kills = 200;
  if (!readNumbers(argc, argv, {{"--seed", &seed}, {"--kills", &kills}})) {
    std::cerr << "usage: kills [--seed N] [--kills N]\n";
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
}
