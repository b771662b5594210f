/*
 * Declares the biological age test in two parts. The manager first asks for the age and then
 * reuses the question panel, which it inherits privately, while EdadBiologica holds the phrases
 * and the rule that turns a score and an age into a result.
 */
#pragma once

#include <array>
#include <vector>

#include "gameplay/PanelDePreguntas.h"
#include "games/frame/TestConJuego.h"

/// Asks the player's age, and then questions whose answers add years to it or take them off.
class EdadBiologicaManager final : public platform::Controller, private PanelDePreguntas {
 public:
  explicit EdadBiologicaManager(const ui::Node& layout);

 private:
  void Init() override;
  void MostrarElegirEdad();
  void MostrarGameplay();
  void ColocarPreguntaEnEscena(const QuestionTest& question) override;
  void Terminar() override;
  void MostrarResultados();

  // Has to stay above the three widgets below: members are initialised in order of declaration,
  // and each of those is looked up inside this node.
  const ui::Node Initial;
  const ui::Text txt_pregunta_init = Initial.get<ui::Text>("txt_pregunta_init");
  const ui::Dropdown dropdown_edad = Initial.get<ui::Dropdown>("dropdown_edad");
  const ui::Button bt_continuar_init = Initial.get<ui::Button>("bt_continuar_init");
  // Stays 0 until the dropdown changes; the continue button is disabled until a real age is
  // chosen, so the questions start with a value from 7 to 99.
  float edad_persona = 0;
};

struct EdadBiologica final : TestConJuego<TestIds::TEST_EDAD_BIOLOGICA, EdadBiologicaManager> {
  static constexpr const char* HOW_MANY_YEAR = "HOW_MANY_YEAR";
  static constexpr const char* SELECCIONE_ANOS = "SELECCIONE_ANOS";
  static constexpr const char* YEARS = "YEARS";
  static constexpr const char* EDAD_BIOLOGICA = "EDAD_BIOLOGICA";
  static constexpr const char* RECOMENDACIONES = "RECOMENDACIONES";
  static constexpr const char* CONSEJO_1 = "CONSEJO_1";
  static constexpr const char* CONSEJO_2 = "CONSEJO_2";
  static constexpr const char* CONSEJO_3 = "CONSEJO_3";
  static constexpr const char* CONSEJO_4 = "CONSEJO_4";
  static constexpr const char* CONSEJO_5 = "CONSEJO_5";
  static constexpr const char* CONSEJO_6 = "CONSEJO_6";
  static constexpr const char* CONSEJO_7 = "CONSEJO_7";
  static constexpr const char* CONSEJO_8 = "CONSEJO_8";
  static constexpr const char* CONSEJO_9 = "CONSEJO_9";
  static constexpr const char* CONSEJO_10 = "CONSEJO_10";
  static constexpr const char* CONSEJO_11 = "CONSEJO_11";
  // The order here gives the advice its numbers, from 1 to 11. A new key needs a phrase in Llenar
  // as well, since the list is built with at().
  static constexpr std::array CONSEJOS = {CONSEJO_1, CONSEJO_2, CONSEJO_3, CONSEJO_4,  CONSEJO_5, CONSEJO_6,
                                          CONSEJO_7, CONSEJO_8, CONSEJO_9, CONSEJO_10, CONSEJO_11};

  explicit EdadBiologica(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/EdadBiologicaPrefab") {}
  void Llenar() override;

  /// Younger than the real age, just as old, or older.
  [[nodiscard]] const ResultTest& GetResultFromScore(const std::vector<float>& score,
                                                     float edad_verdadera) const;
};
