// monkey --seed N --events N: sends random input to every test and screen, and fails on a crash, a warning, a
// play that ends twice or a screen with no way out. A failure prints the `drive` script that repeats it.
//
// At full size, a million events:
//   seq 100 | xargs -P "$(nproc)" -I{} build/monkey --seed {} --events 10000
#include "support/Monkey.h"

#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/lists.h"
#include "support/programs/options.h"

namespace {

unsigned install_seed = 0;
const Monkey* playing = nullptr;

void printScript() {
  if (!playing) return;
  std::fprintf(stderr, "\nTo repeat it:\nbuild/drive --seed %u <<'END'\n%sdump\nEND\n", install_seed,
               playing->script.c_str());
}

}  // namespace

// An abort or a failed assertion also goes through the sanitizer, and so prints the script. The rest nearly
// halves the time; ASAN_OPTIONS=malloc_context_size=30 tells in full where a block was allocated and freed.
extern "C" const char* __asan_default_options() {
  return "handle_abort=1:malloc_context_size=2:quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1";
}
// The font library keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

int main(int argc, char** argv) {
  int seed = 1;
  int events = 10000;
  if (!readNumbers(argc, argv, {{"--seed", &seed}, {"--events", &events}})) {
    std::cerr << "usage: monkey [--seed N] [--events N]\n";
    return 2;
  }
  __sanitizer_set_death_callback(printScript);

  // A new install, from an empty data folder, every few visits keeps the scripts short.
  constexpr int kVisitsPerInstall = 16;
  constexpr int kLongestVisit = 400;
  constexpr std::array kTempers = {Monkey::kCurious, Monkey::kCurious, Monkey::kWild};
  std::mt19937 random(seed);
  std::vector<std::string> order = everyStart();
  std::ranges::shuffle(order, random);
  std::set<int> ended;
  int visits = 0;
  for (int left = events; left > 0;) {
    install_seed = random();
    Driver driver({.seed = install_seed});
    Monkey monkey(driver, install_seed);
    playing = &monkey;
    for (int i = 0; i < kVisitsPerInstall && left > 0; ++i, ++visits) {
      // Short runs still pay every start a visit. Most tests end early, and leave their share to the others.
      const int unvisited = std::max(1, count(order) - visits);
      const int most = std::min({std::max(1, 2 * left / (unvisited + 1)), kLongestVisit, left});
      try {
        left -= monkey.visit(order[visits % order.size()], most, kTempers.at(random() % kTempers.size()));
      } catch (const Finding& finding) {
        std::cerr << "FAILED: " << finding.what() << '\n';
        printScript();
        std::_Exit(1);
      }
    }
    playing = nullptr;
    ended.merge(monkey.ended);
  }
  std::cout << "seed " << seed << ", " << events
            << " events with no finding: " << std::min(visits, count(order)) << " of " << order.size()
            << " tests and screens visited, " << ended.size() << " tests played to their result page:";
  for (const int test : ended) std::cout << ' ' << test;
  std::cout << '\n';
}
