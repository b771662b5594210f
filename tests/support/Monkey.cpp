/*
 * Plays the app at random by composing text commands and running them through `runCommand`.
 * `visit` opens a start, mixes aimed and blind events by temper, and finally looks for the way
 * back to the menu. The events read the controls on offer, `pick` draws one by the weights of
 * `appeal`, and `send` records the command, runs it and checks for trouble. All chance comes from
 * one generator, so the order in which numbers are drawn is part of what makes a seed repeatable.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/arranque.h"
#include "app/pantallas.h"
#include "engine/Datos_Globales.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/digits.h"
#include "platform/lists.h"
#include "support/commands.h"

namespace {

// Joins the words with blanks and drops the last blank: "click", 3 and 4 give "click 3 4". An
// empty last word leaves the blank before it, so "type" still finds where its text begins.
template <class... Words>
std::string line(const Words&... words) {
  std::ostringstream text;
  ((text << words << ' '), ...);
  return text.str().substr(0, text.str().size() - 1);
}

bool leadsAway(const Widget& control) {
  return control.picture.ends_with("icons/home") || control.picture.ends_with("icons/back") ||
         control.name == "bt_menu" || control.name == "bt_salir";
}

bool leadsOn(const Widget& control) {
  return control.name.starts_with("bt_continu") || control.name == "bt_ok";
}

/// On offer during a play, but no way to its end.
bool distracts(const Widget& control) {
  return control.name == "bt_reportar_errores" || control.name == "bt_informacion" ||
         control.name == "bt_anterior" || control.name == "bt_reset" || control.name == "bt_bajar";
}

std::string identity(const Widget& control) { return control.name + control.text + control.picture; }

bool resultShown() { return ManagerGameplay::manager && ManagerGameplay::manager->terminado(); }

/// In a quiz one wrong answer may end the play, and its later questions would never be seen.
bool isWrongAnswer(const Widget& control) {
  const ManagerGameplay* screen = ManagerGameplay::manager;
  if (!screen || control.name != "opciones" || !screen->test_data->useHighscore) return false;
  const std::string counter = screen->txt_paginacion.text();
  // A counter such as "3/10" is cut at the slash to "3" and gives index 2. Text without a number
  // gives -1, which the range check turns away.
  const int number = parseNumber<int>(counter.substr(0, counter.find('/'))).value_or(0) - 1;
  if (!inRange(number, screen->test_data->questions)) return false;
  const std::vector<OptionTest>& options = screen->test_data->questions[number].options;
  // Answers are compared by text with the first option of the highest score, as a control does not
  // tell which option it shows.
  return !options.empty() && std::ranges::max_element(options, {}, &OptionTest::score)->text != control.text;
}

}  // namespace

// The counts of use start afresh with each visit, while `script` and `ended` go on growing over
// all visits of this object. The commands that `leave` sends are not counted in the result.
int Monkey::visit(const std::string& start, int most, Temper temper) {
  constexpr int kEventsAfterwards = 10;
  temper_ = temper;
  uses_.clear();
  send(start);
  const int screen = driver_.currentScreen();
  const bool isTest = start.starts_with("open");
  int events = 0;
  for (; events < most; ++events) {
    // With `kWild` 65 of the 100 numbers lead to a blind event; with `kEarnest` none does.
    if (upTo(100) < temper)
      blindEvent();
    else
      aimedEvent();
    // Once the play is over, a few more events try what the result page offers. If that first
    // shows at event 20, `most` drops to 30, and later rounds cannot raise it because the minimum
    // is kept.
    if (isTest && (resultShown() || driver_.currentScreen() != screen))
      most = std::min(most, events + kEventsAfterwards);
  }
  leave();
  return events;
}

void Monkey::send(const std::string& command) {
  // Recorded before it runs, so that the script of a failed visit ends with the command that
  // failed.
  script += command + '\n';
  const bool ok = runCommand(driver_, command)["ok"].as<bool>().value();
  // A field may be gone or covered by the time it is typed in; all else can always be done.
  if (!ok && !command.starts_with("type")) throw Finding('"' + command + "\" was refused");
  for (const std::string& warning : driver_.takeWarnings()) throw Finding(warning);
  if (contains(driver_.device.logs, ManagerGameplay::YA_TERMINADO)) throw Finding("a play ended twice");
  if (resultShown()) ended.insert(ManagerGameplay::manager->test_data->MY_INDEX_TEST);
}

/// In whole pixels, which the script holds exactly, and never outside the window, where nobody can press.
Vec2 Monkey::within(const Widget& widget) {
  // Picks a point between 5 and 95 percent of the length, away from the edges. A control from 10
  // with a length of 200 gives 20 to 200, and the clamp then holds it within the window.
  const auto along = [this](float from, float length, int window) {
    const float at = from + (length * static_cast<float>(5 + upTo(91)) / 100);
    return std::clamp(std::round(at), 0.F, static_cast<float>(window - 1));
  };
  const WindowSize window = driver_.windowSize();
  // Braces evaluate from left to right, so x is drawn before y whatever the compiler; plain
  // function arguments would not promise that.
  return {along(widget.x, widget.w, window.width), along(widget.y, widget.h, window.height)};
}

Vec2 Monkey::anywhere() {
  const WindowSize window = driver_.windowSize();
  return {static_cast<float>(upTo(window.width)), static_cast<float>(upTo(window.height))};
}

double Monkey::appeal(const Widget& control) const {
  // Leaving is always on offer, and would otherwise end most visits before they got anywhere.
  if (leadsAway(control)) return temper_ == kWild ? 0.02 : 0.002;
  if (distracts(control)) return temper_ == kWild ? 0.3 : 0.01;
  if (isWrongAnswer(control)) return temper_ == kWild ? 1 : 0.002;
  if (leadsOn(control)) return 3;
  // What has not been tried leads to what has not been seen, but answers such as "Si" come up again.
  const auto used = uses_.find(identity(control));
  // An untried control weighs 1, after one use 0.5, and from the fourth use on 0.2.
  return used == uses_.end() ? 1 : std::max(0.2, 1.0 / (1 + used->second));
}

/// Null where it would rather do something else, as it mostly does when all that is on offer is to leave.
const Widget* Monkey::pick(const std::vector<Widget>& controls) {
  // The pointer returned leads into `controls`, so the caller has to keep that list alive and
  // unchanged while using it.
  std::vector<double> weights;
  weights.reserve(controls.size() + 1);
  for (const Widget& control : controls) weights.push_back(appeal(control));
  // One weight more than there are controls: drawing it gives an index past the end, hence null.
  // Beside a lone way out at 0.002 it wins about 99 times in 100, and with no controls it is the
  // sole choice.
  weights.push_back(0.15);
  const int chosen = std::discrete_distribution<int>(weights.begin(), weights.end())(random_);
  return inRange(chosen, controls) ? &controls[chosen] : nullptr;
}

void Monkey::use(const Widget& control, int taps) {
  ++uses_[identity(control)];
  // Three times in four a field is typed in; otherwise it falls through to the click below, which
  // can give it the focus.
  if (control.kind == "field" && upTo(4) > 0) {
    return send(line("type", control.name,
                     oneOf<std::string>({"", " ", "Ana", "María José Ñáñez", "37", "-1", "99999999999",
                                         "<b>\"\\</size><img src=x>", "😀 %1 ; | $", std::string(700, 'w')})));
  }
  if (control.kind == "drawing") {
    const Vec2 from = within(control);
    return drag(from, upTo(5) > 0 ? within(control) : anywhere());
  }
  // Drawn once for all taps, so that a double tap hits the same pixel twice.
  const Vec2 at = within(control);
  for (; taps > 0; --taps) send(line("click", at.x, at.y));
}

void Monkey::drag(Vec2 from, Vec2 to) {
  send(line("drag", from.x, from.y, to.x, to.y, oneOf({0.0, 0.05, 0.1, 0.1, 0.4})));
}

/// Scrolls a list, or answers a game that is played by swiping.
void Monkey::swipe(Vec2 from) {
  const Vec2 direction = oneOf<Vec2>({{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
  drag(from, from + (direction * oneOf({90.F, 200.F})));
}

void Monkey::aimedEvent() {
  const std::vector<Widget> controls = driver_.controls();
  if (const Widget* control = pick(controls); !control) {
    swipe(anywhere());
  } else if (driver_.reachable(*control)) {
    use(*control, 1);
  } else {
    // `reveal` names a control by its place in the driver's list, not by name, since names may
    // repeat.
    const auto index = control - controls.data();
    send(line("reveal", index));
    // Revealing moves things, so the positions are read again, and the list may have become
    // shorter than the index.
    if (const auto revealed = driver_.controls(); index < count(revealed)) use(revealed[index], 1);
  }
  // Time for the next page to slide in; the wild one presses on while it does.
  if (temper_ != kWild || upTo(3) == 0) send(line("wait", oneOf({0.1, 0.55, 0.55, 1.1})));
}

// One throw of the dice splits the events: 24 percent double taps, 8 swipes and 8 drags that start
// on a control, then 10 clicks and 6 drags anywhere, 14 keys, 5 window sizes, 3 draws and 22
// waits.
void Monkey::blindEvent() {
  const int dice = upTo(100);
  if (dice < 40) {
    const std::vector<Widget> controls = driver_.controls();
    const Widget* control = pick(controls);
    if (!control) return send("wait 0.3");
    if (dice < 24) return use(*control, 2);
    const Vec2 from = within(*control);
    if (dice < 32) return swipe(from);
    drag(from, within(controls[upTo(count(controls))]));
  } else if (dice < 50) {
    const Vec2 at = anywhere();
    send(line("click", at.x, at.y));
  } else if (dice < 56) {
    // Drawn in a statement of its own, because the order of two draws within one call's arguments
    // is unspecified and would make a seed play differently between compilers.
    const Vec2 from = anywhere();
    drag(from, anywhere());
  } else if (dice < 70) {
    send(line("key", upTo(20) == 0 ? "Back" : oneOf({"Left", "Right", "Up", "Down", "Enter", "a", "D"})));
  } else if (dice < 75) {
    const WindowSize size = kWindowSizes[upTo(count(kWindowSizes))];
    send(line("size", size.width, size.height));
  } else if (dice < 78) {
    send("draw");
  } else {
    send(line("wait", upTo(200) == 0 ? 361 : upTo(15) == 0 ? 11 : oneOf({0.02, 0.1, 0.3, 0.5, 0.6, 1.1})));
  }
}

// Tries the Back key first and then one reachable control that leads on or away, up to 40 times.
// Dialogs may need several steps, so arriving at another screen is no failure.
void Monkey::leave() {
  for (int tries = 0; tries < 40; ++tries) {
    if (driver_.currentScreen() == Datos_Globales::SCENE_MENU) return;
    send("key Back");
    if (driver_.currentScreen() == Datos_Globales::SCENE_MENU) return;
    send("wait 1");
    std::vector<Widget> controls = driver_.controls();
    // Without the shuffle the first matching control would be taken every time, even if it leads
    // nowhere.
    std::ranges::shuffle(controls, random_);
    const auto exit = std::ranges::find_if(controls, [this](const Widget& control) {
      return (leadsOn(control) || leadsAway(control)) && driver_.reachable(control);
    });
    if (exit != controls.end()) use(*exit, 1);
  }
  throw Finding(line("screen", driver_.currentScreen(), "has no way out"));
}

std::vector<std::string> everyStart() {
  std::vector<std::string> commands = {"launch"};
  for (const auto& [screen, prefab] : pantallas()) commands.push_back(line("screen", screen));
  const TestDevice device;
  Datos_Globales::initTestBDDATA();
  for (const BD_DATA* test : Datos_Globales::tests_en_orden)
    commands.push_back(line("open", test->MY_INDEX_TEST));
  // The catalogue was registered in static members, so the process is reset before a visit starts
  // from it.
  reiniciarProceso();
  return commands;
}
