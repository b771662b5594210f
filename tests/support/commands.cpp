/*
 * Carries out one line of the command language on a driver and answers in JSON. `runCommand` wraps
 * the line in `Arguments`, `run` takes the first word and looks up its action, and the action
 * reads its own words from the same stream, in order. A `DriverError`, whether from reading the
 * words or from the driver, becomes an answer with the reason. Apart from that, `readDriverOption`
 * reads the command-line options that describe the device and its window.
 */
#include "support/commands.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "app/export/pantalla.h"
#include "platform/lists.h"

using platform::Json;

namespace {

constexpr int kLargestWindow = 8192;
constexpr double kLongestWait = 86400;

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Takes the next word as a `T`. The text in `what` completes the error message, as in "expected
  // SECONDS" when the line ends too soon or the word does not fit.
  template <class T>
  T next(const char* what) {
    T value{};
    if (!(words_ >> value)) throw DriverError(std::string("expected ") + what);
    return value;
  }

  // The braces make sure that X is read before Y.
  Vec2 point() { return {next<float>("X"), next<float>("Y")}; }

  // Takes the word as text first, since "export" stands for a screen without a number to type; any
  // other word is read again as a number.
  int screen() {
    const auto word = next<std::string>("a screen");
    return word == "export" ? SCENE_EXPORT : Arguments(word).next<int>("a screen");
  }

  double seconds() {
    const auto seconds = next<double>("SECONDS");
    if (seconds < 0 || seconds > kLongestWait) throw DriverError("SECONDS is out of range");
    return seconds;
  }

  /// The rest of the line, after the one blank that ends the last word.
  std::string rest() {
    std::string text;
    // Skips just one blank, so that further blanks belong to the text: "type name  a" types " a".
    words_.ignore();
    std::getline(words_, text);
    return text;
  }

 private:
  std::istringstream words_;
};

// Both sides have to lie between 1 and 8192.
bool valid(WindowSize size) {
  return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kLargestWindow;
}

// Sounds and links are handed over and emptied, so the next dump tells what is new since this one.
// The logs stay and are repeated in full.
Json::Object dump(Driver& driver) {
  Json::Array widgets;
  for (const Widget& widget : driver.dump())
    widgets.emplace_back(Json::Object{{"name", widget.name},
                                      {"kind", widget.kind},
                                      {"text", widget.text},
                                      {"picture", widget.picture},
                                      {"x", std::round(widget.x)},
                                      {"y", std::round(widget.y)},
                                      {"w", std::round(widget.w)},
                                      {"h", std::round(widget.h)},
                                      {"enabled", widget.enabled}});
  return {{"screen", driver.currentScreen()},
          {"widgets", widgets},
          {"logs", driver.device.logs},
          {"sounds", std::exchange(driver.device.sounds, {})},
          {"links", std::exchange(driver.device.links, {})}};
}

Json::Object run(Driver& driver, Arguments in) {
  const auto command = in.next<std::string>("a command");
  if (command == "dump") return dump(driver);
  if (command == "check") return {{"faults", driver.checkLayout()}};

  // The actions hold references to `in` and `driver` and read no words until called, so building
  // the table consumes nothing of the line.
  const std::map<std::string, std::function<void()>> actions = {
      {"launch", [&] { driver.launch(); }},
      {"screen", [&] { driver.screen(in.screen()); }},
      {"open", [&] { driver.open(in.next<int>("a test id")); }},
      {"tap", [&] { driver.tap(in.rest()); }},
      {"click", [&] { driver.click(in.point()); }},
      {"drag",
       [&] {
         // Separate statements keep the words in order: start, end, then seconds.
         const Vec2 from = in.point();
         const Vec2 to = in.point();
         driver.drag(from, to, in.seconds());
       }},
      {"key", [&] { driver.key(in.next<std::string>("a key")); }},
      {"type",
       [&] {
         const auto name = in.next<std::string>("a field");
         driver.type(name, in.rest());
       }},
      {"choose",
       [&] {
         const auto name = in.next<std::string>("a drop-down");
         driver.choose(name, in.next<int>("INDEX"));
       }},
      {"wait", [&] { driver.wait(in.seconds()); }},
      {"size",
       [&] {
         const WindowSize size{in.next<int>("W"), in.next<int>("H")};
         if (!valid(size)) throw DriverError("the size is out of range");
         driver.resize(size);
       }},
      {"reveal",
       [&] {
         // Read anew here, so the number refers to the controls as they are now, not as an earlier
         // dump showed them.
         const std::vector<Widget> controls = driver.controls();
         const int index = in.next<int>("the number of a control");
         if (!inRange(index, controls)) throw DriverError("there is no such control");
         controls[index].node.reveal();
       }},
      {"draw", [&] { driver.draw(); }},
      {"shot", [&] { driver.shot(in.rest()); }},
  };
  if (!actions.contains(command)) throw DriverError("there is no command \"" + command + '"');
  actions.at(command)();
  return {};
}

}  // namespace

// Drops a carriage return at the end, which would otherwise become part of a text taken by `rest`.
// Exceptions other than `DriverError` pass through to the caller.
Json runCommand(Driver& driver, const std::string& line) {
  try {
    Json::Object answer =
        run(driver, Arguments(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line));
    // Put in front, so that "ok" comes first; a command without results answers with just that.
    answer.insert(answer.begin(), {"ok", true});
    return answer;
  } catch (const DriverError& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

// Returns false for an unknown name or a value that does not fit. By then some fields may already
// be changed, so the caller should not go on with them.
bool readDriverOption(const std::string& name, const std::string& value, DeviceOptions& options,
                      WindowSize& size) {
  std::istringstream in(value);
  char mark = 0;
  if (name == "--data") return !(options.data = value).empty();
  // `eof` demands that the whole value was used: "7" is taken, "7x" is not.
  if (name == "--seed") return in >> options.seed && in.eof();
  // "800x600" gives 800, the mark and 600. The mark may be any character, as it is read but not
  // compared.
  if (name == "--size") return in >> size.width >> mark >> size.height && in.eof() && valid(size);
  platform::Date& date = options.date;
  // "2026-03-14" is read as 2026, 3 and 14, with the marks taking the dashes so that they are not
  // read as minus signs. The calendar check then refuses days such as February 30.
  return name == "--date" && in >> date.year >> mark >> date.month >> mark >> date.day && in.eof() &&
         (std::chrono::year(date.year) / date.month / date.day).ok();
}
