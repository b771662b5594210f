#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class BD_DATA;

/// The content sheet: one block of semicolon-separated lines for each test.
namespace hoja {

inline constexpr std::string_view INICIO = "START_TEST";
inline constexpr std::string_view FIN = "END_TEST";

// What a free slot of a question, or a result's description, holds.
inline constexpr std::string_view NULO = "null";
inline constexpr std::string_view TEXTO = "text";
inline constexpr std::string_view VECTOR = "vector";
inline constexpr std::string_view LISTA = "list";
inline constexpr std::string_view NUMERO = "number";

// What stands in a text for the characters that would end its line, its field or its item.
inline constexpr std::string_view SALTO = "<br>";
inline constexpr std::string_view PUNTO_Y_COMA = "<semicolon>";
inline constexpr std::string_view BARRA = "<pipe>";

/// A line that cannot be converted.
struct Error : std::runtime_error {
  Error(int linea, const std::string& motivo)
      : runtime_error("line " + std::to_string(linea) + ": " + motivo) {}
};

}  // namespace hoja

/// The block of one test.
std::string BDDataToCSV2(const BD_DATA& test);

/// The statements that fill in the test of one block, as in its `Llenar`, and under them a rule of "#".
/// Throws a `hoja::Error`, counting the block's lines from `primeraLinea`.
std::string TextToScript(std::string_view bloque, int primeraLinea = 1);
