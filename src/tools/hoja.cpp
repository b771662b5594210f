// From a test to its block of the sheet.
#include "tools/hoja.h"

#include "engine/BD_DATA.h"
#include "platform/digits.h"
#include "platform/unicode.h"

namespace {

using namespace hoja;

constexpr int LARGO_DEL_REMATE = 53;

template <class Lista, class Escribir>
std::string unir(const Lista& lista, std::string_view separador, Escribir escribir) {
  Textos partes;
  for (const auto& elemento : lista) partes.push_back(escribir(elemento));
  return join(partes, separador);
}

// Keeps a text within its line, field and list item. In a list it has to be applied to each item
// before they are joined, or the pipes that divide the items would be replaced too.
std::string texto(const std::string& original) {
  return replaceAll(replaceAll(replaceAll(original, "\n", SALTO), ";", PUNTO_Y_COMA), "|", BARRA);
}

/// A slot that may hold several kinds of thing takes two fields.
struct Ranura {
  explicit Ranura(std::monostate /*nada*/) : clase(NULO), valor(NULO) {}
  explicit Ranura(const std::string& uno) : clase(TEXTO), valor(texto(uno)) {}
  explicit Ranura(const Textos& varios) : clase(LISTA), valor(unir(varios, "|", texto)) {}
  explicit Ranura(Vector3 v) : clase(VECTOR), valor(unir(std::array{v.x, v.y, v.z}, ",", digitsOf<float>)) {}
  // The f stays in the sheet until extraDe() takes it off: 2 is written as 2f.
  explicit Ranura(float n) : clase(NUMERO), valor(digitsOf(n) + "f") {}

  std::string clase;
  std::string valor;
};

template <class Variante>
Ranura ranura(const Variante& contenido) {
  return std::visit([](const auto& valor) { return Ranura(valor); }, contenido);
}

// preguntaDe() reads these fields by position: scores 1, time 2, the two col values 3 and 4, kinds
// 5 to 7, the question 8, options 9 and values 10 to 12. A field added in between would shift the
// rest. A null third extra leaves one more empty field at the end.
std::string lineaDe(const QuestionTest& question) {
  const Ranura extra = ranura(question.extra);
  const Ranura extra2 = ranura(question.extra2);
  const Ranura extra3 = ranura(question.extra3);
  const auto puntos = [](const OptionTest& opcion) { return unir(opcion.score, ",", digitsOf<float>); };
  const auto rotulo = [](const OptionTest& opcion) { return texto(opcion.text); };
  return join(
      {std::to_string(question.options.size()), unir(question.options, "$", puntos), digitsOf(question.time),
       std::to_string(question.colPortrait), std::to_string(question.colLandscape), extra.clase, extra2.clase,
       extra3.clase, texto(question.question), unir(question.options, "|", rotulo), extra.valor, extra2.valor,
       extra3.valor + (extra3.clase == NULO ? ";" : "")},
      ";");
}

// The seven semicolons leave fields 0 to 6 empty, so the kind is field 7 and the title field 8.
// For the image only the value is written, not its kind, and an empty value adds no field.
std::string lineaDe(const ResultTest& result) {
  const Ranura descripcion = ranura(result.description);
  Textos campos = {descripcion.clase, texto(result.titulo), descripcion.valor, texto(result.imgUrl)};
  if (const Ranura imagen = ranura(result.imgScr); !imagen.valor.empty()) campos.push_back(imagen.valor);
  return ";;;;;;;" + join(campos, ";");
}

}  // namespace

// TextToScript() finds the header by position, so the three texts and the three counts must stay
// in this order, followed by the questions, results and extra texts in the order of their counts.
std::string BDDataToCSV2(const BD_DATA& test) {
  const std::string titulo = texto(test.testTitle);
  const auto borde = [&titulo](std::string_view marca, const std::string& paso, const std::string& rotulo) {
    return std::string(marca) + ";########;########;" + paso + ";########;########;########;########;" +
           rotulo + titulo + std::string(LARGO_DEL_REMATE, '#');
  };
  Textos lineas = {borde(INICIO, "INIT", "START:"),
                   ";;;;;;;;testTitle;" + titulo,
                   ";;;;;;;;instructions_test;" + texto(test.instructions_test),
                   ";;;;;;;;ExtraAnswersText;" + texto(test.ExtraAnswersText),
                   "preguntas;" + std::to_string(test.questions.size()),
                   "resultados;" + std::to_string(test.results.size()),
                   "glosarios;" + std::to_string(test.dic_frases_extras.size())};
  for (const QuestionTest& question : test.questions) lineas.push_back(lineaDe(question));
  for (const ResultTest& result : test.results) lineas.push_back(lineaDe(result));
  for (const auto& [clave, frase] : test.dic_frases_extras)
    lineas.push_back(";;;;;;;" + texto(clave) + ";" + texto(frase));
  // The end line begins with FIN, which is where lineasDe() stops reading.
  lineas.push_back(borde(FIN, "END", "END:"));
  return join(lineas, "\n") + "\n";
}
