// From a block of the sheet to C++. A sheet is edited by hand, so all that goes into the code is either
// quoted or checked to be the name or number that it should be.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>

#include "engine/Preguntas.h"
#include "platform/digits.h"
#include "platform/lists.h"
#include "platform/log.h"
#include "platform/unicode.h"
#include "tools/hoja.h"

namespace {

using namespace hoja;

constexpr int LINEAS_DE_CABECERA = 6;
constexpr int LARGO_DE_LA_RAYA = 93;

enum Sangria { SECCION = 12, SENTENCIA = 16, ARGUMENTO = 20, DE_RESULTADO = 22, DE_PREGUNTA = 23 };

std::string en(Sangria sangria, const std::string& codigo) { return std::string(sangria, ' ') + codigo; }

std::string tal(const std::string& texto) { return texto; }
std::string conSaltos(const std::string& texto) { return replaceAll(texto, SALTO, "\n"); }
std::string sinComillas(const std::string& texto) { return replaceAll(texto, "\"", "'"); }

// Writes a field as a quoted C++ string. The marks for a semicolon and a pipe become characters
// again only here, after the line and its lists have been split, so they can no longer cut a field
// or an item in two. Quotes, backslashes and line ends are escaped: say "hi" gives "say \"hi\"".
std::string literal(const std::string& campo) {
  std::string codigo = "\"";
  for (const char letra : replaceAll(replaceAll(campo, PUNTO_Y_COMA, ";"), BARRA, "|")) {
    if (letra == '"' || letra == '\\') codigo += '\\';
    codigo += letra == '\n' ? "\\n" : letra == '\r' ? "\\r" : std::string(1, letra);
  }
  return codigo + '"';
}

std::string llaves(const std::string& tipo, const Textos& elementos, Sangria sangria) {
  Textos lineas;
  for (const std::string& elemento : elementos) lineas.push_back("\n" + en(sangria, elemento));
  return tipo + "{" + join(lineas, ",") + "\n" + en(ARGUMENTO, "}");
}

// Splits before literal() runs, since literal() turns the mark for a pipe back into a real one;
// the other order would make two items of one.
std::string lista(const std::string& campo, Sangria sangria, std::string (*retocar)(const std::string&)) {
  Textos elementos = split(campo, "|");
  for (std::string& elemento : elementos) elemento = literal(retocar(elemento));
  return llaves("Textos", elementos, sangria);
}

std::string construccion(const std::string& tipo, const Textos& argumentos) {
  const std::string otraLinea = "\n" + en(ARGUMENTO, "");
  return en(ARGUMENTO, tipo + "(") + otraLinea + join(argumentos, "," + otraLinea) + otraLinea + ")";
}

// Gives nothing for text that parseNumber refuses, and also for an infinity or a NaN.
template <class Numero>
std::optional<Numero> leer(const std::string& cifras) {
  const auto valor = parseNumber<Numero>(cifras);
  return valor && std::isfinite(*valor) ? valor : std::nullopt;
}

class Linea {
 public:
  Linea(const std::string& texto, int numero) : campos_(split(texto, ";")), numero_(numero) {}

  [[noreturn]] void fallar(const std::string& motivo) const { throw Error(numero_, motivo); }

  // A missing field raises an Error with this line's number instead of reading past the end:
  // asking for field 9 of a line with 4 fields reports that it needs 10.
  const std::string& operator[](int campo) const {
    if (!inRange(campo, campos_))
      fallar("too short: it has " + std::to_string(count(campos_)) + " fields and needs " +
             std::to_string(campo + 1));
    return campos_[campo];
  }

  [[nodiscard]] std::string opcional(int campo) const {
    return inRange(campo, campos_) ? campos_[campo] : "";
  }

  // The parsed value serves only as a check; the code receives the digits as they were written, so
  // nothing is rounded.
  template <class Numero = float>
  [[nodiscard]] std::string numero(const std::string& cifras) const {
    if (!leer<Numero>(cifras)) fallar('"' + cifras + "\" is not a number");
    return cifras;
  }

  [[nodiscard]] std::string numeros(const std::string& campo) const {
    Textos valores = split(campo, ",");
    for (std::string& valor : valores) valor = numero(valor);
    return "{" + join(valores, ", ") + "}";
  }

  // The result goes into the code unquoted, so it has to be an identifier: not empty, no digit
  // first, and nothing but letters, digits, underscores and bytes from 0x80 up, which lets UTF-8
  // letters such as ñ through. The lambda takes an unsigned char because isalnum is undefined for
  // most negative values.
  [[nodiscard]] std::string nombre(int campo) const {
    const std::string& texto = (*this)[campo];
    const auto vale = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; };
    if (texto.empty() || leer<int>(texto.substr(0, 1)) || !std::ranges::all_of(texto, vale))
      fallar('"' + texto + "\" is not a name");
    return texto;
  }

 private:
  Textos campos_;
  int numero_;
};

using Lineas = std::span<const Linea>;

// Field 1 has a group of scores for each option, divided by $, and field 9 has the options' texts,
// divided by pipes. Scores of 1,0$2 with the texts Yes|No give "Yes" the vector {1, 0} and "No"
// the vector {2}. Both fields empty mean a question without options; otherwise the counts must
// agree, because puntos is read by the option's index.
std::string opcionesDe(const Linea& linea) {
  if (linea[1].empty() && linea[9].empty()) return "{}";
  const Textos puntos = split(linea[1], "$");
  Textos opciones = split(linea[9], "|");
  if (opciones.size() != puntos.size())
    linea.fallar(std::to_string(opciones.size()) + " options but " + std::to_string(puntos.size()) +
                 " scores");
  for (auto [i, opcion] : indexed(opciones))
    opcion = "OptionTest(" + literal(opcion) + ", std::vector<float>" +
             (puntos[i].empty() ? "{}" : linea.numeros(puntos[i])) + ")";
  return llaves("", opciones, DE_PREGUNTA);
}

std::string extraDe(const Linea& linea, const std::string& clase, const std::string& valor) {
  if (clase == TEXTO) return literal(conSaltos(sinComillas(valor)));
  if (clase == LISTA) return lista(valor, DE_PREGUNTA, conSaltos);
  if (clase == VECTOR) {
    if (std::ranges::count(valor, ',') != 2) linea.fallar('"' + valor + "\" is not three numbers");
    return "Vector3" + linea.numeros(valor);
  }
  if (clase != NUMERO) linea.fallar('"' + clase + "\" is no kind of extra");
  // The f that Ranura writes after a number is dropped for the check and put back at the end, and
  // a decimal comma becomes a point: 1,5f gives 1.5f, 2f gives 2.0f and 1e3 gives 1e3f.
  const std::string cifras =
      linea.numero(replaceAll(valor.substr(0, valor.size() - (valor.ends_with('f') ? 1 : 0)), ",", "."));
  // "2f" is not C++.
  return cifras + (cifras.find_first_of(".eE") == std::string::npos ? ".0f" : "f");
}

std::string preguntaDe(const Linea& linea) {
  Textos argumentos = {literal(sinComillas(linea[8])), opcionesDe(linea), linea.numero(linea[2]),
                       linea.numero<int>(linea[3]), linea.numero<int>(linea[4])};
  // The kinds are in fields 5 to 7 and their values five fields further on, in 10 to 12. The first
  // null ends the extras, so later kinds and values are not looked at.
  for (int extra = 0; extra < 3 && linea[5 + extra] != NULO; ++extra)
    argumentos.push_back(extraDe(linea, linea[5 + extra], linea[10 + extra]));
  return construccion("QuestionTest", argumentos);
}

std::string resultadoDe(const Linea& linea) {
  // A result line starts with seven empty fields, while a question has its number of options in
  // field 0.
  if (!linea[0].empty()) linea.fallar("a question where the counts announce a result");
  const bool unTexto = linea[7] == TEXTO;
  Textos argumentos = {literal(sinComillas(linea[8])),
                       unTexto ? literal(sinComillas(linea[9])) : lista(linea[9], DE_RESULTADO, sinComillas),
                       literal(sinComillas(linea[10]))};
  const std::string imagen = linea.opcional(11);
  // Field 11 may be missing. A value that starts with a pipe is a list whose first item is empty,
  // and is left out too. The image has no kind of its own: the kind of the description decides
  // whether it is read as one text or as a list.
  if (!imagen.empty() && !imagen.starts_with('|'))
    argumentos.push_back(unTexto ? literal(imagen) : lista(imagen, DE_RESULTADO, tal));
  return construccion("ResultTest", argumentos);
}

std::string seccion(const std::string& nombre, const std::string& campo, Lineas lineas,
                    std::string (*convertir)(const Linea&), const std::string& separador) {
  if (lineas.empty()) return "";
  Textos construcciones;
  for (const Linea& linea : lineas) construcciones.push_back(convertir(linea));
  return en(SECCION, "// " + nombre + "\n") + en(SENTENCIA, campo + " = {\n") +
         join(construcciones, separador) + "\n" + en(SENTENCIA, "};\n");
}

std::string frasesDe(Lineas lineas) {
  if (lineas.empty()) return "";
  std::string codigo = en(SECCION, "// frases_extras\n") + en(SENTENCIA, "dic_frases_extras.clear();\n");
  for (const Linea& linea : lineas) {
    // An extra text ends at field 8; a result line has its description in field 9.
    if (!linea.opcional(9).empty())
      linea.fallar("too many fields for the extra text that the counts announce");
    codigo += en(SENTENCIA, "dic_frases_extras[" + linea.nombre(7) + "] = " + literal(linea[8]) + ";\n");
  }
  return codigo;
}

/// The lines between the block's start line and its end line.
std::vector<Linea> lineasDe(std::string_view bloque, int primeraLinea) {
  Textos textos = split(replaceAll(std::string(bloque), "\r\n", "\n"), "\n");
  textos.pop_back();
  std::vector<Linea> lineas;
  for (int i = 1; i < count(textos) && !textos[i].starts_with(FIN); ++i)
    lineas.emplace_back(textos[i], primeraLinea + i);
  return lineas;
}

}  // namespace

std::string TextToScript(std::string_view bloque, int primeraLinea) {
  const std::vector<Linea> lineas = lineasDe(bloque, primeraLinea);
  platform::log("export: a block of " + std::to_string(lineas.size()) + " lines");
  // The error names the line after the last one read: with primeraLinea at 1 and 4 lines, 1 + 4 +
  // 1 = 6.
  if (count(lineas) < LINEAS_DE_CABECERA)
    throw Error(primeraLinea + count(lineas) + 1, "the block ends before its three counts");

  std::string codigo;
  for (int i = 0; i < 3; ++i) {
    const std::string& valor = lineas[i][9];
    codigo += en(SECCION, lineas[i].nombre(8) + " = " + literal(i == 0 ? valor : conSaltos(valor)) + ";\n");
  }

  // A count that is no number is taken as 0; the comparison of the sum below then fails if that
  // leaves lines over.
  const auto cuenta = [&lineas](int i) -> std::size_t { return leer<unsigned>(lineas[i][1]).value_or(0); };
  const std::size_t preguntas = cuenta(3);
  const std::size_t resultados = cuenta(4);
  const std::size_t frases = cuenta(5);
  const std::string cuentas = std::to_string(preguntas) + " questions, " + std::to_string(resultados) +
                              " results and " + std::to_string(frases) + " extra texts";
  platform::log("export: " + cuentas);
  const Lineas cuerpo = Lineas(lineas).subspan(LINEAS_DE_CABECERA);
  // Has to come before the sections are cut out: first, subspan and last have undefined behaviour
  // when asked for more than the span holds.
  if (preguntas + resultados + frases != cuerpo.size())
    lineas[3].fallar(cuentas + " do not fit the " + std::to_string(cuerpo.size()) + " lines that follow");

  codigo += seccion("preguntas", "questions", cuerpo.first(preguntas), preguntaDe, ",\n");
  codigo += seccion("resultados", "results", cuerpo.subspan(preguntas, resultados), resultadoDe,
                    "\n" + en(ARGUMENTO, ",\n"));
  codigo += frasesDe(cuerpo.last(frases));
  return codigo + std::string(LARGO_DE_LA_RAYA, '#') + "\n";
}
