// monkey --seed N --events N: sends random input to every test and screen, and fails on a crash, a warning, a
// play that ends twice or a screen with no way out. A failure prints the `drive` script that repeats it.
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "app/pantallas.h"
#include "engine/Datos_Globales.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"
#include "support/commands.h"

namespace {

std::string script;

void printScript() { std::fprintf(stderr, "\nTo repeat it:\n%sEND\n", script.c_str()); }

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "FAILED: %s\n", why.c_str());
  printScript();
  std::_Exit(1);
}

template <class... Words>
std::string line(const Words&... words) {
  std::ostringstream text;
  ((text << words << ' '), ...);
  return text.str().substr(0, text.str().size() - 1);
}

/// One install of the app, from an empty data folder.
class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed), driver_({.seed = seed}) {
    script = line("build/drive --seed", seed, "<<END\n");
  }

  /// Opens a test or screen, plays `events` events from there and then looks for the way back to the menu.
  void visit(const std::string& start, int events) {
    if (!send(start)) fail('"' + start + "\" was refused");
    for (int i = 0; i < events; ++i) event();
    leave();
  }

  std::set<int> ended;

 private:
  bool send(const std::string& command) {
    script += command + '\n';
    const bool ok = runCommand(driver_, command)["ok"].as<bool>().value();
    for (const std::string& warning : driver_.takeWarnings()) fail(warning);
    if (contains(driver_.device.logs, ManagerGameplay::YA_TERMINADO)) fail("a play ended twice");
    if (const auto* screen = ManagerGameplay::manager; screen && screen->terminado())
      ended.insert(screen->test_data->MY_INDEX_TEST);
    return ok;
  }

  int upTo(int bound) { return static_cast<int>(random_() % bound); }

  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return choices.begin()[upTo(count(choices))];
  }

  std::string somewhere() {
    const int x = upTo(driver_.windowSize().width);
    return line(x, upTo(driver_.windowSize().height));
  }

  static bool leadsAway(const Widget& widget) {
    return widget.picture.ends_with("icons/home") || widget.picture.ends_with("icons/back") ||
           contains(std::vector<std::string>{"bt_menu", "bt_salir"}, widget.name);
  }

  /// The controls that a finger could hit now.
  std::vector<Widget> controls() {
    std::vector<Widget> widgets = driver_.dump();
    std::erase_if(widgets, [](const Widget& widget) {
      return !widget.enabled ||
             !contains(std::vector<std::string>{"button", "toggle", "dropdown", "field"}, widget.kind);
    });
    std::ranges::shuffle(widgets, random_);
    return widgets;
  }

  void use(const Widget& control, int taps) {
    if (control.kind == "field" && upTo(4) > 0) {
      send(line("type", control.name,
                oneOf<std::string>({"", " ", "Ana", "María José Ñáñez", "37", "-1", "99999999999",
                                    "<b>\"\\</size><img src=x>", "😀 %1 ; | $", std::string(700, 'w')})));
      return;
    }
    for (; taps > 0; --taps) send(line("click", control.center().x, control.center().y));
  }

  void tapSomething(int taps) {
    for (const Widget& control : controls()) {
      // Leaving is always on offer, and would otherwise end most visits before they got anywhere.
      if (leadsAway(control) && upTo(25) > 0) continue;
      if (driver_.reachable(control)) return use(control, taps);
    }
    send("wait 0.3");
  }

  void event() {
    const int dice = upTo(100);
    if (dice < 48) return tapSomething(1);
    if (dice < 56) return tapSomething(2);
    if (dice < 61) {
      send("click " + somewhere());
    } else if (dice < 69) {
      const std::string from = somewhere();
      const std::string to = somewhere();
      send(line("drag", from, to, oneOf({0.0, 0.05, 0.15, 0.4})));
    } else if (dice < 75) {
      send(line("key", upTo(15) == 0 ? "Back" : oneOf({"Left", "Right", "Up", "Down", "Enter", "a", "D"})));
    } else if (dice < 78) {
      const WindowSize size = kWindowSizes[upTo(count(kWindowSizes))];
      send(line("size", size.width, size.height));
    } else if (dice < 79) {
      send("shot /dev/null");
    } else {
      send(line("wait", upTo(200) == 0 ? 361 : upTo(20) == 0 ? 11 : oneOf({0.02, 0.1, 0.3, 0.5, 0.6, 1.1})));
    }
  }

  void leave() {
    for (int tries = 0; tries < 40; ++tries) {
      if (driver_.currentScreen() == Datos_Globales::SCENE_MENU) return;
      send("key Back");
      send("wait 1");
      for (const Widget& control : controls()) {
        const bool goesOn = control.name == "bt_ok" || control.name == "bt_continue";
        if (!(goesOn || leadsAway(control)) || !driver_.reachable(control)) continue;
        use(control, 1);
        break;
      }
    }
    fail(line("screen", driver_.currentScreen(), "has no way out"));
  }

  std::mt19937 random_;
  Driver driver_;
};

std::vector<std::string> starts() {
  std::vector<std::string> commands = {"launch"};
  for (const auto& [screen, prefab] : pantallas()) commands.push_back(line("screen", screen));
  const TestDevice device;
  Datos_Globales::initTestBDDATA();
  for (const BD_DATA* test : Datos_Globales::tests_en_orden)
    commands.push_back(line("open", test->MY_INDEX_TEST));
  return commands;
}

}  // namespace

// An abort or a failed assertion also goes through the sanitizer, and so prints the script.
extern "C" const char* __asan_default_options() { return "handle_abort=1"; }
// The font library keeps its configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

int main(int argc, char** argv) {
  unsigned seed = 1;
  int events = 5000;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    std::istringstream value(i + 1 < argc ? argv[i + 1] : "");
    if ((name == "--seed" && value >> seed) || (name == "--events" && value >> events)) continue;
    std::cerr << "usage: monkey [--seed N] [--events N]\n";
    return 2;
  }
  __sanitizer_set_death_callback(printScript);

  // Short runs pay every start a brief visit. A new install every few visits keeps the scripts short.
  constexpr int kLongestVisit = 250;
  constexpr int kVisitsPerInstall = 8;
  std::mt19937 random(seed);
  std::vector<std::string> order = starts();
  std::ranges::shuffle(order, random);
  const int length = std::clamp(events / count(order), 1, kLongestVisit);
  std::set<int> ended;
  int visits = 0;
  for (int left = events; left > 0;) {
    Monkey monkey(random());
    for (int i = 0; i < kVisitsPerInstall && left > 0; ++i, left -= length)
      monkey.visit(order[visits++ % order.size()], std::min(length, left));
    ended.merge(monkey.ended);
  }
  __sanitizer_set_death_callback(nullptr);
  std::cout << events << " events with no finding: " << std::min(visits, count(order)) << " of "
            << order.size() << " tests and screens visited, " << ended.size()
            << " tests played to their end\n";
}
