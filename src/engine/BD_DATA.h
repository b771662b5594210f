#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Preguntas.h"
#include "engine/TestIds.h"
#include "platform/color.h"
#include "platform/controller.h"
#include "platform/pictures.h"

/// One entry of the catalogue: its content, how it is run and its best score. Make one with `crearTest`.
class BD_DATA {
 public:
  enum class TIPO_TEST { Burrometro, Caminos, Personalidad, Mental, SiONO, Otro, APPs };

  explicit BD_DATA(int indexLenguaje);
  BD_DATA(const BD_DATA&) = delete;
  BD_DATA& operator=(const BD_DATA&) = delete;
  virtual ~BD_DATA();

  virtual void Init();
  virtual void SaveData();
  virtual void LoadData();
  virtual void InitImages();
  /// Lets a test label the mode toggles or wire the link-out button of the instruction page.
  virtual void ExtraParaInstrucciones() {}

  /// One component is looked up in `range_results`; of several, the first largest names the result.
  [[nodiscard]] const ResultTest& GetResultFromScore(const std::vector<float>& score) const;

  /// The object constructed last, while it lives.
  static inline BD_DATA* instance = nullptr;

  platform::Prefab prefab_game;
  TIPO_TEST tipo_test = TIPO_TEST::Burrometro;
  int total_question = 10;

  bool shuffleQuestions = false;
  bool shuffleOptions = false;
  bool useTime = false;
  bool useHighscore = false;
  /// The result page offers a text of explanations, under the label `ExtraAnswersText` if there is one.
  bool useExtraAnswers = false;
  std::string ExtraAnswersText;
  bool useExtraLinkOutApp = false;
  std::string ExtraLinkOutApp;
  bool useDrawMode = false;
  /// Each question's `extra` is the path of its picture.
  bool useExtraImageQuestion = false;
  /// Options turn green or red once one is chosen, and a wrong answer ends the test.
  bool useShowCorrectAnswer = false;
  /// The instruction page offers one or two players.
  bool useExtremeMode = false;
  bool onlyLandscapeMode = false;
  /// Each option's text is the path of its picture.
  bool useGraphicButton = false;

  bool bestHigestScore = true;
  float bestscore = 0;
  float bestscoreExtreme = 0;
  /// The score of a good play, from which the daily challenges take their goals.
  float puntuacion_promedio_bueno = 10;

  Color colorFondoCuadroPregunta = Color::rgb(0xF3D200);
  Color colorTextoPregunta = Color::black();
  Color colorFondoOpcion = Color::white();
  Color colorTextoOpcion = Color::black();

  /// For an `APPs` entry, the store link.
  std::string urlTest;
  /// The share link less the result's code; for an `APPs` entry, the path of its banner.
  std::string urlResultado;
  std::string testTitle;
  std::string colorTextString;
  std::string draw_instructions;
  std::string draw_src_image;
  std::string backgroundSrc;
  std::string boxQuestionSrc;
  std::string TitleSrc;
  std::string instructions_test;

  std::vector<QuestionTest> questions;
  std::vector<ResultTest> results;
  std::vector<float> initScore = {0};
  /// The ascending lower bounds of the results.
  std::vector<float> range_results = {0, 1, 2, 3, 4, 5};
  bool usa_rangos = true;

  int MY_INDEX_TEST = -1;
  int index_lenguaje;
  /// An `Otro` test offers to restart from its result.
  bool puedeReiniciar = false;
  /// In a picture test, the question whose answer is the share code.
  std::optional<int> extra;
  /// A game's own texts.
  std::map<std::string, std::string> dic_frases_extras;
  std::vector<int> idiomas_disponibles = {1};
  std::map<std::string, platform::Sprite> sprites_to_test;
};

/// A constructor cannot reach a subclass's `Init`, so every test is made here.
template <class Test>
std::unique_ptr<Test> crearTest(int indexLenguaje) {
  auto test = std::make_unique<Test>(indexLenguaje);
  test->Init();
  return test;
}

/// A test that ships with the app. It has its id in every language, and content in those that it declares.
template <int Id>
class TestIntegrado : public BD_DATA {
 public:
  explicit TestIntegrado(int indexLenguaje) : BD_DATA(indexLenguaje) { MY_INDEX_TEST = Id; }

  void Init() override {
    for (const int idioma : idiomas_disponibles)
      if (idioma == index_lenguaje) Llenar();
    BD_DATA::Init();
  }

 protected:
  /// Fills in the content and the flags.
  virtual void Llenar() = 0;
};

/// The address of a result page on the product's web site, up to its result code.
std::string paginaDeResultado(const std::string& pagina);
