#pragma once

#include <string>
#include <vector>

#include "engine/Preguntas.h"
#include "engine/TestIds.h"

struct OptionTest2 {
  std::string text = {};
  /// {1} for a right answer and {0} for a wrong one.
  std::vector<float> score = {};

  friend bool operator==(const OptionTest2&, const OptionTest2&) = default;
};

struct QuestionTest2 {
  std::string question = {};
  std::vector<OptionTest2> options = {};
  /// The seconds allowed when the test is timed.
  float time = 0;
  int colPortrait = 0;
  int colLandscape = 0;
  // Never stored.
  Extra extra = {};
  Extra extra2 = {};
  Extra extra3 = {};

  friend bool operator==(const QuestionTest2&, const QuestionTest2&) = default;
};

/// Only the title is shown, and only the title and the code `imgUrl` are stored.
struct ResultTest2 {
  std::string titulo = {};
  Extra description = {};
  std::string imgUrl = {};
  Extra imgScr = {};

  friend bool operator==(const ResultTest2&, const ResultTest2&) = default;
};

/// A test of the user's own. Many of its fields are only carried to the store and back.
struct PERSONALIZADO_DATA {
  /// The editor's option rows and the player's option buttons.
  static constexpr int MAX_OPCIONES = 6;
  /// The editor's result rows.
  static constexpr int RESULTADOS_EDITABLES = 4;

  explicit PERSONALIZADO_DATA(int indexLenguaje = 0) : index_lenguaje(indexLenguaje) {}

  [[nodiscard]] const ResultTest2& GetResultFromScore(const std::vector<float>& score) const;
  /// Whether it has the shape that the player and the editor rely on.
  [[nodiscard]] bool esUtilizable() const;

  int total_question = 10;
  bool shuffleQuestions = false;
  bool shuffleOptions = false;
  bool useTime = false;
  bool useHighscore = false;
  bool useExtraAnswers = false;
  bool useExtremeMode = false;
  bool bestHigestScore = true;
  float bestscore = 0;
  float bestscoreExtreme = 0;
  std::string urlTest;
  std::string testTitle;
  std::string colorTextString;
  std::string backgroundSrc;
  std::string boxQuestionSrc;
  std::string TitleSrc;
  std::string instructions_test;
  std::vector<QuestionTest2> questions;
  std::vector<ResultTest2> results;
  std::vector<float> initScore = {0};
  std::vector<float> range_results = {0, 1, 2, 3, 4, 5};
  bool usa_rangos = true;
  int MY_INDEX_TEST = TestIds::TEST_PERSONALIZADO_DEFAULT;
  int index_lenguaje;
  std::vector<int> idiomas_disponibles = {1};

  friend bool operator==(const PERSONALIZADO_DATA&, const PERSONALIZADO_DATA&) = default;
};

/// What a new or reset slot holds. It has content only in Spanish.
struct PersonalizadoDefault final : PERSONALIZADO_DATA {
  explicit PersonalizadoDefault(int indexLenguaje = 1);

 private:
  void Init();
};
