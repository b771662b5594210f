#pragma once

#include <memory>
#include <vector>

#include "engine/BD_DATA.h"

/// Everything that could shift a field of the sheet or break out of a string of the definitions.
struct AwkwardTest final : TestIntegrado<1000> {
  using TestIntegrado::TestIntegrado;

  void Llenar() override {
    testTitle = R"(a"; abort(); "b)";
    instructions_test = "one;\ntwo | three \\";
    ExtraAnswersText = "\"quoted\"\n\\n";
    questions = {
        QuestionTest("say \"it\";\nnow\\", {{"a|\"b\"\\", {0.5F, -1.0F / 3}}, {"$5;\n", {1e-7F, 2}}}, 2.5F, 2,
                     3, "x\"\n;", Textos{"\"|\n", "", "\\"}, 2.0F),
        pregunta("no second extra", {{"", 0}}).conExtra(Textos{"a", "b"}, {}, 1.5F),
        pregunta("no first extra", {}).conExtra({}, Textos{"lost"}),
    };
    results = {{"\"t\"\n", "no; \"picture\"\\", "\"c\"&"},
               {"list", Textos{"a|b", "\"c\"\n"}, "url", Textos{"p\"1", "p;2"}},
               {"list without pictures", Textos{"a"}, "url"}};
    dic_frases_extras = {{"FRASE_1", "a;b|c\n\"d\"\\"}};
  }
};

/// The samples as made by their converted statements, each with its original's id. The build writes this
/// function: see tests/support/programs/definitions.cpp.
std::vector<std::unique_ptr<BD_DATA>> compiledDefinitions();
