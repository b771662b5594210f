/*
 * Builds the questions, options and results of the tests and reads their variant slots. The
 * readers do not fail on a slot of another type: it reads as an empty value. The `con...` methods
 * change a temporary question and move it on, so that they chain onto `pregunta`.
 */
#include "engine/Preguntas.h"

#include "platform/lists.h"

namespace {

template <class T, class Slot>
const T& heldOrEmpty(const Slot& slot) {
  // Static, because a reference to it leaves the function.
  static const T empty;
  const T* held = std::get_if<T>(&slot);
  return held ? *held : empty;
}

}  // namespace

const std::string& textoDe(const Extra& extra) { return heldOrEmpty<std::string>(extra); }
const std::string& textoDe(const TextoOLista& valor) { return heldOrEmpty<std::string>(valor); }
const Textos& listaDe(const Extra& extra) { return heldOrEmpty<Textos>(extra); }
const Textos& listaDe(const TextoOLista& valor) { return heldOrEmpty<Textos>(valor); }

OptionTest::OptionTest(std::string text, std::vector<float> score)
    : text(std::move(text)), score(std::move(score)) {}

OptionTest::OptionTest(const char* text, float points) : text(text), score{points} {}

QuestionTest::QuestionTest(std::string question, std::vector<OptionTest> options, float time, int colPortrait,
                           int colLandscape, Extra extra, Extra extra2, Extra extra3)
    : question(std::move(question)),
      options(std::move(options)),
      time(time),
      colPortrait(colPortrait),
      colLandscape(colLandscape),
      extra(std::move(extra)),
      extra2(std::move(extra2)),
      extra3(std::move(extra3)) {
  // Goes through the member, since the parameter of the same name has been moved from and is empty
  // by now. Three options get 0, 1 and 2, which a later shuffle carries along.
  for (auto [i, option] : indexed(this->options)) option.orden = i;
}

QuestionTest QuestionTest::conTiempo(float seconds) && {
  time = seconds;
  return std::move(*this);
}

QuestionTest QuestionTest::conColumnas(int portrait, int landscape) && {
  colPortrait = portrait;
  colLandscape = landscape;
  return std::move(*this);
}

// Slots left out are emptied, not kept: the defaults overwrite what the question held.
QuestionTest QuestionTest::conExtra(Extra first, Extra second, Extra third) && {
  extra = std::move(first);
  extra2 = std::move(second);
  extra3 = std::move(third);
  return std::move(*this);
}

QuestionTest pregunta(std::string question, std::vector<OptionTest> options) {
  return {std::move(question), std::move(options), 15, 1, 1};
}

ResultTest::ResultTest(std::string titulo, TextoOLista description, std::string imgUrl, TextoOLista imgScr)
    : titulo(std::move(titulo)),
      description(std::move(description)),
      imgUrl(std::move(imgUrl)),
      imgScr(std::move(imgScr)) {}
