#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 throughout. These count, cut and change it by character.
namespace utf8 {

/// A byte that belongs to no valid character reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// One string for each character.
std::vector<std::string> characters(std::string_view text);
int length(std::string_view text);
std::string substr(std::string_view text, int first, int count = -1);

/// Cover the letters of Spanish, Portuguese and English.
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// The order of a Spanish dictionary: accents and case tell words apart only where the letters are alike,
/// and ñ comes after n.
bool lessInSpanish(std::string_view a, std::string_view b);
/// Sorts in that order, reading each text once.
void sortInSpanish(std::vector<std::string>& texts);

}  // namespace utf8

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

/// Up to seven significant digits, a decimal point and no trailing zeros: "7", "0.25".
std::string formatNumber(double number);
