#pragma once

#include <string>

#include "platform/schedule.h"

/// The message, yes/no and rate pop-ups. Any action may be empty, and none runs once its screen has gone.
struct PopupApplication {
  using Action = platform::Action;

  /// However it is closed, runs the action and opens `url` if there is one.
  static void showMessage(const std::string& title, const std::string& description, const std::string& ok_txt,
                          Action okCallback = {}, const std::string& url = "");
  static void showComfirmMessage(const std::string& title, const std::string& description,
                                 const std::string& yes_message, const std::string& no_message,
                                 Action yesCallback, Action noCallback = {});
  static void showRatedMessage(const std::string& title, const std::string& description,
                               const std::string& yes_message, const std::string& later_message,
                               const std::string& no_message, Action yesCallback, Action laterCallback,
                               Action noCallback);

  /// The usual question, answered with yes or no in the current language.
  static void preguntar(const std::string& title, const std::string& description, Action yesCallback);

  /// The store page that the rate button opens.
  static std::string gameLink();
};
