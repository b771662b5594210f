#pragma once

#include <string>
#include <vector>

// How an answer becomes lines of slots and a set of letters to choose from.

/// Takes the accents off the vowels, and turns "ñ" into "Ñ".
std::string QuitarAcentosYCaracteresRaros(std::string word);

/// Whether a letter may stand for an accented one.
bool admiteAcento(const std::string& letra);

/// Wraps at `text_width` characters. A line keeps the space at which it was cut, and a word that is
/// too long is cut with a hyphen.
std::vector<std::string> ConvertirTexto(std::string texto, int text_width);

/// The answer's letters among drawn ones, sixteen at the least, shuffled.
std::vector<std::string> sortearOpciones(std::vector<std::string> letras);
