#pragma once

#include <string>
#include <vector>

#include "games/capitals/BD_Continents.h"
#include "games/capitals/SelectContinentsManager.h"
#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"

/// The share of the countries that were answered, to the nearest whole number; a half goes to the even one.
int porcentajeDePaises(float aciertos, int total);

/// Asks every capital once, continent by continent, until a wrong answer or a time-out.
class CapitalesManager final : public Juego {
 public:
  explicit CapitalesManager(const ui::Node& layout);

 private:
  static constexpr float TIMER_DEFAULT = 15;

  static const BD_Continents::Lista& sacarPaisesPorContinente(int continent);

  void Init();
  void ColocarPalabraEnEscena();
  /// Null once every continent has been played.
  const CountryData* SacarAnimalCorrecto();
  [[nodiscard]] BD_Continents::Lista SacarAnimalesIncorrectos(int num_animals) const;
  void VerificarCorrecta(int button);
  void AdicionarCorrecta(int contar_correcta);
  void AdicionarInCorrecta();
  void MostrarResultados();
  [[nodiscard]] std::string Pregunta() const;

  SelectContinentsManager continentes{layout.get("continentes"), test_data};
  const ui::Text txt_pregunta = layout.get<ui::Text>("txt_pregunta");
  const std::vector<ui::Button> list_opciones = layout.all<ui::Button>("list_opciones");

  /// The place in the continents' order.
  int indexContinenteActual = -1;
  BD_Continents::Lista countries_bd;
  /// The rows of `countries_bd` that have not been asked yet.
  std::vector<int> index_animals;
  int index_animal_correct = -1;
  /// In the order of the buttons.
  BD_Continents::Lista array_options;
  /// The wrong answer, if one ended the game.
  std::string CapitalElegida;
};

struct Capitales final : TestConJuego<TestIds::TEST_CAPITALES, CapitalesManager> {
  static constexpr const char* AMERICA = "AMERICA";
  static constexpr const char* EUROPA = "EUROPA";
  static constexpr const char* AFRICA = "AFRICA";
  static constexpr const char* ASIA = "ASIA";
  static constexpr const char* OCEANIA = "OCEANIA";
  static constexpr const char* CAPITAL_DE = "CAPITAL_DE";
  static constexpr const char* LINK_GEOVANT = "LINK_GEOVANT";
  static constexpr const char* LINK_DESCRIPTION = "LINK_DESCRIPTION";

  explicit Capitales(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/CapitalesPrefab") {}
  void Llenar() override;
  void ExtraParaInstrucciones() override;
};
