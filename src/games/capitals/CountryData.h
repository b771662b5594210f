/*
 * Carries one country as a plain value. The constructor moves its text arguments into public
 * fields, and identity rests on the flag alone, so rows with different capitals still count as
 * equal when src_flag matches.
 */
#pragma once

#include <any>
#include <string>

/// One row of a country table.
struct CountryData {
  CountryData(int index, std::string name, std::string src_flag, int continent, std::string capital,
              std::string coin, std::string region_source = "", int region_country_number = 0,
              std::any extra1 = {}, std::any extra2 = {}, std::any extra3 = {}, std::any extra4 = {})
      : name(std::move(name)),
        src_flag(std::move(src_flag)),
        capital(std::move(capital)),
        coin(std::move(coin)),
        continent(continent),
        index(index),
        region_source(std::move(region_source)),
        region_country_number(region_country_number),
        extra1(std::move(extra1)),
        extra2(std::move(extra2)),
        extra3(std::move(extra3)),
        extra4(std::move(extra4)) {}

  /// Two rows with one flag are one country.
  [[nodiscard]] bool EqualsTo(const CountryData& country) const { return country.src_flag == src_flag; }

  std::string name;
  std::string src_flag;
  std::string capital;
  std::string coin;
  int continent;
  int index;
  std::string region_source;
  int region_country_number;
  // Empty unless the constructor is given values. A reader has to ask std::any_cast for the exact
  // stored type, or the value form throws std::bad_any_cast.
  std::any extra1, extra2, extra3, extra4;
};
