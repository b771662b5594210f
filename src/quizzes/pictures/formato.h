#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/BD_DATA.h"

/// A text by language index, with room for languages to come.
using Traducciones = std::array<const char*, 6>;

constexpr Traducciones traducir(const char* ingles, const char* espanol, const char* otros = "-") {
  return {ingles, espanol, otros, otros, otros, otros};
}

struct OpcionConImagen {
  /// A file of the test's folder, shown on the button and again beside the reading.
  std::string imagen;
  std::string rotulo;
  std::string lectura;
  /// Exported with the test, but never added up.
  float puntos = 0;
};

/// A question together with its result box. What is left out takes the usual value.
struct PreguntaConImagenes {
  std::string texto;
  /// The head of the result box.
  std::string tema;
  std::vector<OpcionConImagen> opciones;
  /// The side of an option's button: 230 for a pair, 150 for more.
  std::optional<float> celda = {};
  /// 2 for a pair, 3 for more, unless the test has a `colPortrait` of its own.
  std::optional<int> colPortrait = {};
  int colLandscape = 1;
  /// In place of the test's `codigo`.
  std::optional<std::string> codigo = {};
};

/// What the questions of a picture test have in common.
struct FormatoDeImagenes {
  /// The resource path of the pictures, with its final slash.
  std::string carpeta;
  /// The index of the question whose answer becomes the share code.
  int preguntaCompartida = 0;
  /// The results' own code, which that answer replaces.
  std::string codigo = "url";
  float segundos = 10;
  std::optional<int> colPortrait = {};
};

/// Makes `test` a picture test with these questions: kind, colours, ranges, `questions` and `results`.
void llenarConImagenes(BD_DATA& test, const FormatoDeImagenes& formato,
                       const std::vector<PreguntaConImagenes>& preguntas);
