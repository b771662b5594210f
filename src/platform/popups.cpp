/*
 * Shows modal windows built from one layout, at most one of each kind at a time. The public
 * functions differ in their kind, buttons and answers and share open, which fills in the window
 * and wires its buttons to close. That destroys the window and passes the answer to the handlers
 * gathered for it.
 */
#include "platform/popups.h"

#include <map>

#include "platform/display.h"
#include "platform/ui.h"

namespace platform::popups {
namespace {

struct Choice {
  const char* button;
  std::string label;
  Answer answer;
};

struct Window {
  ui::Node node;
  std::vector<Handler> handlers;
};

enum class Kind { Message, Dialog, Rate, Table };

std::map<Kind, Window> windows;

void close(Kind kind, Answer answer) {
  // The entry is emptied before any handler runs, so a handler may open a new window of the same
  // kind without losing it or its handler here.
  const Window window = std::exchange(windows[kind], {});
  window.node.destroy();
  for (const Handler& handler : window.handlers)
    if (handler) handler(answer);
}

ui::Node open(Kind kind, const std::string& title, const std::string& text,
              const std::vector<Choice>& choices, Handler handler) {
  Window& window = windows[kind];
  // A window that went without close leaves its handlers behind, and they must not get the answer
  // to this one. If it is still open they stay, so after two messages in a row one press answers
  // both callers.
  if (!window.node) window.handlers.clear();
  window.node.destroy();
  window.node = ui::load("theme/Popup", overlay());
  window.handlers.push_back(std::move(handler));

  window.node.get<ui::Text>("popup_title").setText(title);
  window.node.get<ui::Text>("popup_text").setText(text);
  window.node.get<ui::Button>("popup_close").onClick([kind] { close(kind, Answer::Closed); });
  for (const Choice& choice : choices) {
    const auto button = window.node.get<ui::Button>(choice.button);
    button.setText(choice.label);
    // The answer is copied, because `choices` no longer exists when the button is pressed.
    button.onClick([kind, answer = choice.answer] { close(kind, answer); });
    button.show();
  }
  return window.node;
}

}  // namespace

void message(const std::string& title, const std::string& text, const std::string& ok, Handler handler) {
  open(Kind::Message, title, text, {{"popup_yes", ok, Answer::Ok}}, std::move(handler));
}

void dialog(const std::string& title, const std::string& text, const std::string& yes, const std::string& no,
            Handler handler) {
  open(Kind::Dialog, title, text, {{"popup_yes", yes, Answer::Yes}, {"popup_no", no, Answer::No}},
       std::move(handler));
}

void rate(const std::string& title, const std::string& text, const std::string& rate,
          const std::string& later, const std::string& no, Handler handler) {
  open(Kind::Rate, title, text,
       {{"popup_yes", rate, Answer::Rated},
        {"popup_later", later, Answer::RemindLater},
        {"popup_no", no, Answer::Declined}},
       std::move(handler));
}

void table(const std::string& title, const std::string& caption,
           const std::vector<std::pair<std::string, std::string>>& rows) {
  // The empty handler is skipped by close. The rows are added after open returns, one made from
  // the template for each pair.
  const ui::Node window = open(Kind::Table, title, caption, {{"popup_yes", "Ok", Answer::Ok}}, {});
  for (const auto& [name, value] : rows) {
    const ui::Node row = window.get<ui::Template>("popup_row").create(window.get("popup_rows"));
    row.get<ui::Text>("popup_name").setPlainText(name);
    row.get<ui::Text>("popup_value").setPlainText(value);
  }
}

}  // namespace platform::popups
