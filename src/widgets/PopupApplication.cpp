/*
 * Wraps the platform's three kinds of pop-up and turns the answer that each reports into at most
 * one of the caller's actions. The actions are moved into a lambda that is handed to the pop-up
 * and runs with the answer. An empty action or address is skipped, which lets callers leave them
 * out.
 */
#include "widgets/PopupApplication.h"

#include "platform/popups.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "text/Glosario.h"

using platform::popups::Answer;

namespace {

void ejecutar(const platform::Action& accion) {
  if (accion) accion();
}

void abrir(const std::string& url) {
  if (!url.empty()) platform::openUrl(url);
}

}  // namespace

void PopupApplication::showMessage(const std::string& title, const std::string& description,
                                   const std::string& ok_txt, Action okCallback, const std::string& url) {
  // The address is captured by copy, because the caller's string may be gone by the time the
  // pop-up is closed.
  platform::popups::message(title, description, ok_txt, [ok = std::move(okCallback), url](Answer) {
    ejecutar(ok);
    abrir(url);
  });
}

void PopupApplication::showComfirmMessage(const std::string& title, const std::string& description,
                                          const std::string& yes_message, const std::string& no_message,
                                          Action yesCallback, Action noCallback) {
  // An answer other than Yes or No runs neither action.
  const auto responder = [yes = std::move(yesCallback), no = std::move(noCallback)](Answer answer) {
    if (answer == Answer::Yes) ejecutar(yes);
    if (answer == Answer::No) ejecutar(no);
  };
  platform::popups::dialog(title, description, yes_message, no_message, responder);
}

void PopupApplication::showRatedMessage(const std::string& title, const std::string& description,
                                        const std::string& yes_message, const std::string& later_message,
                                        const std::string& no_message, Action yesCallback,
                                        Action laterCallback, Action noCallback) {
  const auto responder = [yes = std::move(yesCallback), later = std::move(laterCallback),
                          no = std::move(noCallback)](Answer answer) {
    if (answer == Answer::Declined) ejecutar(no);
    if (answer == Answer::RemindLater) ejecutar(later);
    // Only Rated goes past this line: the store page opens first, then the yes action runs.
    if (answer != Answer::Rated) return;
    abrir(gameLink());
    ejecutar(yes);
  };
  platform::popups::rate(title, description, yes_message, later_message, no_message, responder);
}

void PopupApplication::preguntar(const std::string& title, const std::string& description,
                                 Action yesCallback) {
  // No action is passed for "no", so that answer runs nothing.
  showComfirmMessage(title, description, Glosario::YES(), Glosario::NO(), std::move(yesCallback));
}

std::string PopupApplication::gameLink() { return platform::setting("game_link"); }
