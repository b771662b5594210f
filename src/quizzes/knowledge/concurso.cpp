/*
 * Gives the knowledge quizzes their common parts: questions with scored options, a scale of eleven
 * results, and the settings that go with them. A bank marks its right options with correcta and
 * passes them to trivia, which turns the marks into points, so the sum of a run is its number of
 * right answers. puntuarSobreDiez maps that sum to a result, and completarBurrometro adds the
 * title, instructions and time limit on top. The questions must be in the test before
 * completarBurrometro runs, because the instructions are worked out from them.
 */
#include "quizzes/knowledge/concurso.h"

#include <algorithm>

#include "platform/lists.h"
#include "platform/unicode.h"

namespace {

// Finds the shortest and longest time in one pass and names one figure if they are equal, two if
// not. Any time between the two goes unmentioned. The list must not be empty, since both iterators
// are dereferenced. The "diez" in the text has to agree with total_question in puntuarSobreDiez.
std::string instruccionesDeBurrometro(const std::vector<QuestionTest>& preguntas) {
  const auto [corta, larga] = std::ranges::minmax_element(preguntas, {}, &QuestionTest::time);
  const std::string plazo =
      corta->time == larga->time
          ? formatNumber(corta->time) + " segundos para responder cada una"
          : formatNumber(corta->time) + " segundos para unas y " + formatNumber(larga->time) + " para otras";
  return "Te esperan diez preguntas de opción múltiple y tienes " + plazo +
         ". Son tan fáciles que es casi imposible fallar... ¿o no?";
}

}  // namespace

// Respuesta keeps only the pointer, so the text must live until trivia has read it. String
// literals always do.
Respuesta correcta(const char* texto) {
  Respuesta respuesta(texto);
  respuesta.acierta = true;
  return respuesta;
}

QuestionTest trivia(std::chrono::seconds tiempo, Columnas columnas, std::string enunciado,
                    const std::vector<Respuesta>& respuestas, std::string extra) {
  std::vector<OptionTest> opciones;
  opciones.reserve(respuestas.size());
  // The bool becomes the option's points, and the order of the bank is kept. Nothing here checks
  // that exactly one option is marked: that is up to the bank.
  for (const Respuesta& respuesta : respuestas)
    opciones.emplace_back(respuesta.texto, respuesta.acierta ? 1.0F : 0.0F);
  return pregunta(std::move(enunciado), std::move(opciones))
      .conTiempo(static_cast<float>(tiempo.count()))
      .conColumnas(columnas.portrait, columnas.landscape)
      .conExtra(std::move(extra));
}

std::vector<ResultTest> escalaDeResultados(const std::string& carpeta,
                                           const std::array<Veredicto, 11>& veredictos) {
  // Both tables are indexed by the position of the verdict, so they need eleven entries like the
  // array. The codes are all different, while pictures are shared by neighbouring grades: indexes
  // 4 and 5 get "mr" and "mb" but both show resultado4.
  static constexpr std::array codigos{"sb", "hs", "hs2", "tr", "mr", "mb", "mm", "st", "sd", "sn", "en"};
  static constexpr std::array dibujos{1, 2, 2, 3, 4, 4, 6, 7, 7, 7, 10};
  std::vector<ResultTest> resultados;
  for (auto [i, veredicto] : indexed(veredictos))
    resultados.emplace_back(veredicto.titulo, veredicto.descripcion, codigos[i],
                            "graphics/Tests/" + carpeta + "/resultado" + std::to_string(dibujos[i]));
  return resultados;
}

void puntuarSobreDiez(BD_DATA& test, const std::array<Veredicto, 11>& veredictos) {
  test.tipo_test = BD_DATA::TIPO_TEST::Burrometro;
  test.shuffleQuestions = true;
  test.shuffleOptions = true;
  test.useExtraAnswers = true;
  test.total_question = 10;
  // One bound for each possible score from 0 to 10, so the score is also the index of its verdict:
  // 7 right answers lead to the eighth one.
  test.range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  test.results = escalaDeResultados("Burrometros", veredictos);
}

void completarBurrometro(BD_DATA& test, std::string titulo) {
  test.testTitle = std::move(titulo);
  // Reads the times of the questions already in the test, so it has to run after they are
  // assigned.
  test.instructions_test = instruccionesDeBurrometro(test.questions);
  test.urlResultado = paginaDeResultado("burrometro");
  test.useTime = true;
  puntuarSobreDiez(
      test,
      {{
          {"SUPER BURRO",
           "No eres un burro cualquiera: ¡eres un superburro! Fallarlas todas también es un superpoder."},
          {"Papá Despiste", "Solo una correcta, y sospechamos que fue porque se te resbaló el dedo."},
          {"Papá Despiste",
           "Tienes la inteligencia de Papá Despiste, que se pasa la tarde buscando el mando con el mando en "
           "la mano."},
          {"Un Par de Zoquetes",
           "Uno empuja la puerta donde pone «tirar» y el otro le da ánimos. Contigo formarían un gran trío."},
          {"Don Tropiezos",
           "Tu inteligencia se parece a la de Don Tropiezos: si hay una cáscara de plátano en el camino, tú "
           "la encuentras."},
          {"Don Tropiezos",
           "Estás un poco por encima de Don Tropiezos. Pero solo un poco: tú ves la cáscara antes de "
           "pisarla."},
          {"Medio, Medio", "¡Buenas noticias! No eres un burro entero, solo medio burro."},
          {"Standard",
           "Eres un burro promedio, de los de toda la vida: ni rebuznas de más ni brillas demasiado."},
          {"Standard", "Un poco mejor que el promedio, pero no mucho. Que no se te suba a las orejas."},
          {"Standard", "Nada mal para un burro promedio... a menos que hayas hecho trampa."},
          {"Einstein!",
           "Tu inteligencia y tu cultura nos dejan a todos con la boca abierta. ¡Aquí no hay ni rastro de "
           "burro!"},
      }});
}
