/*
 * Declares a two-screen oracle and the test that owns its texts. Choosing a topic calls
 * AlElegirSigno, which swaps Pantalla1 for Pantalla2, and the Continue button there leads to
 * MostrarResultados. The manager reads its wording through the keys declared in Guru, so a key has
 * to be filled in Llenar before a screen asks for it.
 */
#pragma once

#include "games/frame/TestConJuego.h"
#include "varied/fortune/Oraculo.h"

/// The player picks a topic and thinks of a question; a card drawn at that moment answers it.
class GuruManager final : public Oraculo {
 public:
  explicit GuruManager(const ui::Node& layout);

 private:
  // Choosing a topic does not end the game, because the player first gets a screen on which to
  // think of the question.
  void AlElegirSigno() override { MostrarPantalla2(); }
  void MostrarPantalla2();
  void MostrarResultados();

  const ui::Text txt_instruccion_inicial = layout.get<ui::Text>("txt_instruccion_inicial");
  const ui::Text txt_eleccion = layout.get<ui::Text>("txt_eleccion");
  const ui::Node Pantalla1 = layout.get("Pantalla1");
  const ui::Node Pantalla2 = layout.get("Pantalla2");
  // This and the button are looked up inside Pantalla2. Members are initialised in declaration
  // order, so both must stay below it.
  const ui::Text txt_ejemplos = Pantalla2.get<ui::Text>("txt_ejemplos");
  const ui::Button bt_continuar = Pantalla2.get<ui::Button>("bt_continuar");
};

struct Guru final : TestConJuego<TestIds::TEST_GURU, GuruManager> {
  // These constants are keys into dic_frases_extras, not the words shown. Each one equals its own
  // name, and two sharing a value would collide in that table.
  static constexpr const char* GURU_INSTRUCCIONES = "GURU_INSTRUCCIONES";
  static constexpr const char* ELEGIR_PREGUNTA_GURU = "ELEGIR_PREGUNTA_GURU";
  static constexpr const char* PREGUNTAS_DISPONIBLES = "PREGUNTAS_DISPONIBLES";
  static constexpr const char* AFECTIVO = "AFECTIVO";
  static constexpr const char* PLANO_AFECTIVO = "PLANO_AFECTIVO";
  static constexpr const char* PROYECTOS = "PROYECTOS";
  static constexpr const char* ADICIONALMENTE = "ADICIONALMENTE";
  static constexpr const char* PLANO_PROYECTOS = "PLANO_PROYECTOS";
  static constexpr const char* SALUD = "SALUD";
  static constexpr const char* HOROSCOPO = "HOROSCOPO";
  static constexpr const char* PLANO_SALUD = "PLANO_SALUD";
  static constexpr const char* PIENSA_PREGUNTA = "PIENSA_PREGUNTA";
  static constexpr const char* POR_EJEMPLO = "POR_EJEMPLO";
  static constexpr const char* EJEMPLO_AFECTIVO = "EJEMPLO_AFECTIVO";
  static constexpr const char* EJEMPLO_AFECTIVO2 = "EJEMPLO_AFECTIVO2";
  static constexpr const char* EJEMPLO_AFECTIVO3 = "EJEMPLO_AFECTIVO3";
  static constexpr const char* EJEMPLO_PROYECTOS = "EJEMPLO_PROYECTOS";
  static constexpr const char* EJEMPLO_PROYECTOS2 = "EJEMPLO_PROYECTOS2";
  static constexpr const char* EJEMPLO_PROYECTOS3 = "EJEMPLO_PROYECTOS3";
  static constexpr const char* EJEMPLO_PROYECTOS4 = "EJEMPLO_PROYECTOS4";
  static constexpr const char* EJEMPLO_SALUD = "EJEMPLO_SALUD";
  static constexpr const char* EJEMPLO_SALUD2 = "EJEMPLO_SALUD2";
  static constexpr const char* EJEMPLO_SALUD3 = "EJEMPLO_SALUD3";

  explicit Guru(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/GuruPrefab") {}
  void Llenar() override;
};
