/*
 * Prepares an answer for the board: plain letters, short lines, and a set of tiles with extra
 * letters mixed in.
 */
#include "games/riddles/letras.h"

#include <algorithm>
#include <string_view>

#include "platform/lists.h"
#include "platform/random.h"
#include "platform/unicode.h"
#include "text/Glosario.h"

namespace {

constexpr int MAX_NUMERO_OPCIONES = 16;

struct Equivalencia {
  std::string_view raros;
  std::string_view normal;
};

// `normal` also decides which letters `admiteAcento` accepts, Ñ included.
constexpr Equivalencia EQUIVALENCIAS[] = {
    {"áàäâª", "a"}, {"ÁÀÂÄ", "A"}, {"éèëê", "e"}, {"ÉÈÊË", "E"}, {"íìïî", "i"}, {"ÍÌÏÎ", "I"},
    {"óòöô", "o"},  {"ÓÒÖÔ", "O"}, {"úùüû", "u"}, {"ÚÙÛÜ", "U"}, {"ñ", "Ñ"},
};

// Needs at least two letters, or the range would be empty.
std::string& cualquieraSalvoLaUltima(std::vector<std::string>& letras) {
  return letras[platform::randomInt(0, count(letras) - 2)];
}

}  // namespace

std::string QuitarAcentosYCaracteresRaros(std::string word) {
  for (const auto& [raros, normal] : EQUIVALENCIAS)
    for (const std::string& raro : utf8::characters(raros)) word = replaceAll(std::move(word), raro, normal);
  return word;
}

bool admiteAcento(const std::string& letra) {
  return std::ranges::count(EQUIVALENCIAS, letra, &Equivalencia::normal) > 0;
}

// At width 14, "EL GATO CON BOTAS" gives "EL GATO CON " and "BOTAS", while "ELECTROCARDIOGRAMA"
// gives "ELECTROCARDI-" and "OGRAMA". Decoding first makes the positions count characters, not
// bytes. A space at position 0 is no place to cut, as the line would hold nothing else.
std::vector<std::string> ConvertirTexto(std::string texto, int text_width) {
  std::vector<std::string> lineas;
  while (utf8::length(texto) >= text_width) {
    const std::size_t espacio = utf8::decode(texto).rfind(U' ', text_width);
    const bool entre_palabras = espacio != std::u32string::npos && espacio > 0;
    const int corte = entre_palabras ? static_cast<int>(espacio) + 1 : text_width - 2;
    lineas.push_back(utf8::substr(texto, 0, corte) + (entre_palabras ? "" : "-"));
    texto = utf8::substr(texto, corte);
  }
  lineas.push_back(texto);
  return lineas;
}

std::vector<std::string> sortearOpciones(std::vector<std::string> letras) {
  std::vector<std::string> vocales = utf8::characters(Glosario::arreglo_vocales());
  std::vector<std::string> consonantes = utf8::characters(Glosario::arreglo_consonantes());
  // One draw in three is a vowel; an answer of sixteen letters or more gets no extras.
  while (count(letras) < MAX_NUMERO_OPCIONES)
    letras.push_back(cualquieraSalvoLaUltima(platform::randomInt(0, 2) == 0 ? vocales : consonantes));
  for (int i = 0; i < 4 * count(letras); ++i) std::swap(letras.front(), cualquieraSalvoLaUltima(letras));
  return letras;
}
