#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Modal windows over the current screen. The back key closes one, and one still open goes with its screen.
/// A second window of a kind takes the place of the first, and its answer reaches the handlers of both.
namespace platform::popups {

enum class Answer { Ok, Yes, No, Rated, RemindLater, Declined, Closed };

using Handler = std::function<void(Answer)>;

void message(const std::string& title, const std::string& text, const std::string& ok, Handler handler);
void dialog(const std::string& title, const std::string& text, const std::string& yes, const std::string& no,
            Handler handler);
void rate(const std::string& title, const std::string& text, const std::string& rate,
          const std::string& later, const std::string& no, Handler handler);

/// A list of names and values to read and close.
void table(const std::string& title, const std::string& caption,
           const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace platform::popups
