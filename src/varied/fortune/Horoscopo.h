#pragma once

#include <string>
#include <vector>

#include "games/frame/TestConJuego.h"
#include "varied/fortune/Oraculo.h"

/// Twelve signs; a tap on one gives its reading of the day.
class HoroscopoManager final : public Oraculo {
 public:
  explicit HoroscopoManager(const ui::Node& layout);

 private:
  void AlElegirSigno() override { MostrarResultados(); }
  void MostrarResultados();
};

/// Holds the day's draw, which is made at the first start-up of each day and stored for the later ones.
struct Horoscopo final : TestConJuego<TestIds::TEST_HOROSCOPO, HoroscopoManager> {
  static constexpr const char* DAILY_HOROSCOPE = "DAILY_HOROSCOPE";
  static constexpr const char* SIGNO_ACUARIO = "SIGNO_ACUARIO";
  static constexpr const char* SIGNO_PISCIS = "SIGNO_PISCIS";
  static constexpr const char* SIGNO_ARIES = "SIGNO_ARIES";
  static constexpr const char* SIGNO_TAURO = "SIGNO_TAURO";
  static constexpr const char* SIGNO_GEMINIS = "SIGNO_GEMINIS";
  static constexpr const char* SIGNO_CANCER = "SIGNO_CANCER";
  static constexpr const char* SIGNO_LEO = "SIGNO_LEO";
  static constexpr const char* SIGNO_VIRGO = "SIGNO_VIRGO";
  static constexpr const char* SIGNO_LIBRA = "SIGNO_LIBRA";
  static constexpr const char* SIGNO_ESCORPIO = "SIGNO_ESCORPIO";
  static constexpr const char* SIGNO_SAGITARIO = "SIGNO_SAGITARIO";
  static constexpr const char* SIGNO_CAPRICORNIO = "SIGNO_CAPRICORNIO";

  explicit Horoscopo(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/HoroscopoPrefab") {}
  void Llenar() override;
  void LoadData() override;
  void SaveData() override;
  /// Draws anew unless there is a whole draw of today.
  void ChangeDataHoroscopo();

  static constexpr int num_horoscopos_diarios = 12;
  static inline std::string lastDay;

  // For each sign: a position in the deck, a `Tema`, and whether the card is upright.
  std::vector<int> array_index_horoscopo_diarios;
  std::vector<int> array_eleccion_temas;
  std::vector<bool> array_eleccion_positivo;

 private:
  [[nodiscard]] bool TiradaCompleta() const;
};
