#pragma once

#include <string>
#include <variant>
#include <vector>

using Textos = std::vector<std::string>;

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend bool operator==(Vector3, Vector3) = default;
};

/// A free slot of a question. What it means is up to the panel that runs the test.
using Extra = std::variant<std::monostate, std::string, Vector3, Textos, float>;

/// One text, or in a picture test one for each option.
using TextoOLista = std::variant<std::string, Textos>;

/// The text in a slot, or "" when it holds something else.
const std::string& textoDe(const Extra& extra);
const std::string& textoDe(const TextoOLista& valor);

/// The texts in a slot, or none when it holds something else.
const Textos& listaDe(const Extra& extra);
const Textos& listaDe(const TextoOLista& valor);

struct OptionTest {
  OptionTest(std::string text, std::vector<float> score);
  OptionTest(const char* text, float points);

  std::string text;
  std::vector<float> score;
  /// Where the option stood before any shuffle: its place in the question's lists of comments and codes.
  int orden = 0;

  friend bool operator==(const OptionTest&, const OptionTest&) = default;
};

struct QuestionTest {
  QuestionTest(std::string question, std::vector<OptionTest> options, float time, int colPortrait,
               int colLandscape, Extra extra = {}, Extra extra2 = {}, Extra extra3 = {});

  [[nodiscard]] QuestionTest conTiempo(float seconds) &&;
  [[nodiscard]] QuestionTest conColumnas(int portrait, int landscape) &&;
  [[nodiscard]] QuestionTest conExtra(Extra first, Extra second = {}, Extra third = {}) &&;

  std::string question;
  std::vector<OptionTest> options;
  float time;
  int colPortrait;
  int colLandscape;
  Extra extra;
  Extra extra2;
  Extra extra3;

  friend bool operator==(const QuestionTest&, const QuestionTest&) = default;
};

/// The usual question: 15 seconds, one column, no extras.
QuestionTest pregunta(std::string question, std::vector<OptionTest> options);

struct ResultTest {
  ResultTest(std::string titulo, TextoOLista description, std::string imgUrl, TextoOLista imgScr = {});

  std::string titulo;
  TextoOLista description;
  /// The code that ends the share link.
  std::string imgUrl;
  /// The resource path of the picture.
  TextoOLista imgScr;

  friend bool operator==(const ResultTest&, const ResultTest&) = default;
};
