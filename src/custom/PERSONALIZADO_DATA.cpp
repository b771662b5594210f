/*
 * Scores a user's test, checks its shape and supplies the default one. The check stands for the
 * assumptions that the editor and the player make when they index options, scores and results
 * without looking first. The default test is assembled from small helpers that fill in the values
 * its questions share.
 */
#include "custom/PERSONALIZADO_DATA.h"

#include <algorithm>

#include "engine/elegirResultado.h"
#include "platform/lists.h"

namespace {

// Six options pass and seven fail, as there would be no row or button for the last. Every option
// needs a score, because the editor reads the first value and the player adds it.
bool sePuedeResponder(const QuestionTest2& question) {
  return !question.options.empty() && count(question.options) <= PERSONALIZADO_DATA::MAX_OPCIONES &&
         std::ranges::none_of(question.options,
                              [](const OptionTest2& option) { return option.score.empty(); });
}

// Gives each default question 15 seconds and one column in both orientations.
QuestionTest2 cuestion(std::string question, std::vector<OptionTest2> options) {
  return {std::move(question), std::move(options), 15, 1, 1};
}

OptionTest2 si(std::string text) { return {std::move(text), {1}}; }
OptionTest2 no(std::string text) { return {std::move(text), {0}}; }

}  // namespace

const ResultTest2& PERSONALIZADO_DATA::GetResultFromScore(const std::vector<float>& score) const {
  return elegirResultado(results, range_results, score);
}

// Without a question the editor's wrap-around would divide by zero, and with fewer results than
// its result rows, filling them would throw.
bool PERSONALIZADO_DATA::esUtilizable() const {
  return total_question > 0 && !questions.empty() && count(results) >= RESULTADOS_EDITABLES &&
         std::ranges::all_of(questions, sePuedeResponder);
}

// The base stores the language first, and the body then compares it with idiomas_disponibles,
// which holds just 1. For another language the test stays without questions, and esUtilizable
// returns false.
PersonalizadoDefault::PersonalizadoDefault(int indexLenguaje) : PERSONALIZADO_DATA(indexLenguaje) {
  if (contains(idiomas_disponibles, index_lenguaje)) Init();
}

void PersonalizadoDefault::Init() {
  testTitle = "Cuánto conoces a...?";
  instructions_test = "Este test es para saber cuánto conoces a ____ ";
  questions = {
      cuestion("Mi signo zodiacal...", {no("acuario"), si("leo"), no("piscis")}),
      cuestion("Mi comida favorita...", {si("pasta"), no("sopa"), no("carne")}),
      cuestion("Mi Sabor de helado favorito...", {no("vainilla"), no("chocolate"), si("fresa")}),
      cuestion("Mi género de películas favorito...", {no("acción"), si("comedia"), no("terror")}),
      cuestion("Mi Tipo de Música favorita...", {no("balada"), no("tropical"), si("rock")}),
      cuestion("Mis vacaciones soñadas serían en...", {no("cancún"), no("disney world"), si("parís")}),
      cuestion("Mi pasatiempo favorito...", {no("videojuegos"), si("deportes"), no("ver tv")}),
      cuestion("Mi animal/mascota favorito...", {si("perro"), no("gato"), no("conejo")}),
      cuestion("A qué le tengo más miedo...", {no("ratones"), si("alturas"), no("cucarachas")}),
      cuestion("Mi color favorito...", {si("azul"), no("verde"), no("rojo")}),
  };
  results = {
      {"Mejorable...", "0% - 25%", "sb", "graphics/Tests/PersonalizadoDefaults/resultado1"},
      {"Regular!", "25% - 50%", "hs", "graphics/Tests/PersonalizadoDefaults/resultado2"},
      {"Aceptable...", "50% - 75%", "hs2", "graphics/Tests/PersonalizadoDefaults/resultado2"},
      {"Excelente!", "75% - 100%", "tr", "graphics/Tests/PersonalizadoDefaults/resultado3"},
  };
  // Taken from the list above, so it must come after it; here it gives 10.
  total_question = count(questions);
  shuffleQuestions = shuffleOptions = useTime = useExtraAnswers = true;
  // One limit for each result above. Out of ten questions, 2.5, 5 and 7.5 are the 25%, 50% and 75%
  // in their descriptions, so these limits need changing if the number of questions does.
  range_results = {0, 2.5F, 5, 7.5F};
}
