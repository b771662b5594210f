#pragma once

#include <string>

#include "support/Driver.h"

/// Editing in the field that has the keyboard, at its cursor. Every input is followed by one frame.
class Keyboard {
 public:
  explicit Keyboard(Driver& driver) : driver_(driver) {}

  /// Keys separated by blanks, such as "Ctrl+Home Shift+Right Backspace".
  void press(const std::string& keys);
  /// Finished text, as an input method hands it over.
  void write(const std::string& text);
  /// Unfinished text, as after a dead key. The next `write` replaces it.
  void compose(const std::string& text);
  void paste(const std::string& text);

  /// Whether the cursor is drawn within the window, and nothing that scrolls hides it.
  [[nodiscard]] bool cursorInView() const;

 private:
  Driver& driver_;
};
