/*
 * Declares a game that tells a story in pages and ends in a ranking, and the test that holds its
 * texts. Pagina gives the pages their order, and the Mostrar methods choose what to show by
 * comparing an index with it. The members are initialised in the order of declaration, and some
 * need the ones above them. Cocodrilo declares the keys of the phrases, one for each page.
 */
#pragma once

#include <string>
#include <vector>

#include "games/frame/Fichas.h"
#include "games/frame/PaginasDeAyuda.h"
#include "games/frame/TestConJuego.h"
#include "varied/JuegoDeOrden.h"

/// A picture story, after which the player ranks its five characters from worst to best.
class CocodriloManager final : public JuegoDeOrden {
 public:
  explicit CocodriloManager(const ui::Node& layout);

 private:
  /// The pages, by what happens on them.
  enum Pagina {
    // The values are page indexes from 0 to 14 and are also compared as ranges, such as SEPARADOS
    // to CRUCE for the river, so a new page has to be added at its place in the story.
    ENAMORADOS,
    SEPARADOS,
    COCODRILOS,
    BARQUERO,
    TARIFA,
    SIN_DINERO,
    OFERTA,
    TRATO,
    CRUCE,
    REUNION,
    DELACION,
    RUPTURA,
    JUICIO,
    EXPLICACION,
    VEREDICTO,
  };

  void MostrarEscena(int index);
  void OcultarTodo() const;
  /// Shows a figure of the story in one of its poses.
  void Posar(const char* figura, const std::string& pose) const;
  void MostrarPradera(int index) const;
  void MostrarOrillas(int index);
  void MostrarTablero(int index);
  void OnClickButton(int personaje);
  // Run after each accepted press, so bt_siguiente is disabled again if fichas stops being
  // complete.
  void RevisarElegidos() const { paginas.mandos.bt_siguiente.setInteractable(fichas.completas()); }
  void MostrarResultados();
  [[nodiscard]] ResultadosPrioridadesManager::Fila FilaDe(int cosa) const override;

  PaginasDeAyuda paginas{layout};
  const std::vector<ui::Button> list_personajes_opciones = layout.all<ui::Button>("list_personajes_opciones");
  const std::vector<ui::Node> list_personajes_vacios = layout.all("list_personajes_vacios");
  // Declared after the two lists because it is built from them.
  Fichas fichas{layout.get("escena3"), list_personajes_opciones, list_personajes_vacios};
  // Becomes false on EXPLICACION and is not set back, so the ranking stays fixed even if JUICIO is
  // shown again.
  bool puedePulsarLetra = true;

  const ui::Button bt_continuar = layout.get<ui::Button>("bt_continuar");
  const ui::Text text_descripcion_primero = layout.get<ui::Text>("text_descripcion_primero");
  const ui::Node bote = layout.get("bote");
  const ui::Node cocodrilo = layout.get("cocodrilo");
  // Read while the game is being built, before a crossing has moved anything; MostrarOrillas
  // returns the boat and the crocodile to these places.
  const Vec2 pos_bote_inicial = bote.position();
  const Vec2 pos_cocodrilo_inicial = cocodrilo.position();
  // The two moves of the latest crossing, kept so that MostrarOrillas can cancel them.
  std::vector<ui::Task> travesias_;
};

struct Cocodrilo final : TestConJuego<TestIds::TEST_COCODRILO, CocodriloManager> {
  static constexpr const char* INSTRUCCIONES_GAMEPLAY1 = "INSTRUCCIONES_GAMEPLAY1";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY2 = "INSTRUCCIONES_GAMEPLAY2";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY3 = "INSTRUCCIONES_GAMEPLAY3";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY4 = "INSTRUCCIONES_GAMEPLAY4";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY5 = "INSTRUCCIONES_GAMEPLAY5";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY6 = "INSTRUCCIONES_GAMEPLAY6";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY7 = "INSTRUCCIONES_GAMEPLAY7";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY8 = "INSTRUCCIONES_GAMEPLAY8";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY9 = "INSTRUCCIONES_GAMEPLAY9";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY10 = "INSTRUCCIONES_GAMEPLAY10";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY11 = "INSTRUCCIONES_GAMEPLAY11";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY12 = "INSTRUCCIONES_GAMEPLAY12";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY13 = "INSTRUCCIONES_GAMEPLAY13";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY14 = "INSTRUCCIONES_GAMEPLAY14";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY15 = "INSTRUCCIONES_GAMEPLAY15";

  explicit Cocodrilo(int indexLenguaje) : TestConJuego(indexLenguaje, "prefabs_gameplays/CocodriloPrefab") {}
  void Llenar() override;
};
