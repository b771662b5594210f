/*
 * Holds one riddle as plain text; `EqualsTo` goes by `src_resource` alone, not by answer or clue.
 */
#pragma once

#include <string>

/// One riddle.
struct Word {
  Word(std::string respuesta, std::string acertijo)
      : txts(std::move(respuesta)), descr(std::move(acertijo)) {}

  [[nodiscard]] bool EqualsTo(const Word& word) const { return word.src_resource == src_resource; }

  /// The answer.
  std::string txts;
  std::string src_resource;
  std::string descr;
};
