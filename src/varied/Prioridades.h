/*
 * Declares the screen on which the order of five taps becomes the player's list of priorities,
 * with the test data behind it. ElegirObjeto fills eleccionObjetos, pendientes() is worked out
 * from its length, and MostrarResultados hands it to the base class, which calls FilaDe for every
 * row.
 */
#pragma once

#include <vector>

#include "games/frame/TestConJuego.h"
#include "platform/audio.h"
#include "varied/JuegoDeOrden.h"

/// Five things clamour at once, and the player sees to them one by one.
class PrioridadesManager final : public JuegoDeOrden {
 public:
  explicit PrioridadesManager(const ui::Node& layout);

 private:
  void IrASiguienteEscena();
  void EncenderTodo();
  /// Shows that frame of whatever is still pending, and goes on while anything is.
  void Animar(std::size_t cuadro);
  void ElegirObjeto(int cont);
  // Derived from the choices each time, so no second counter can drift from them: after 2 of 5
  // taps it gives 3.
  [[nodiscard]] int pendientes() const;
  void ContarPendientes() const;
  void MostrarResultados() { TerminarConOrden(eleccionObjetos); }
  [[nodiscard]] ResultadosPrioridadesManager::Fila FilaDe(int cosa) const override;

  const ui::Text text_comentario = layout.get<ui::Text>("text_comentario");
  const ui::Text text_disponible = layout.get<ui::Text>("text_disponible");
  const ui::Button bt_continue = layout.get<ui::Button>("bt_continue");
  const std::vector<ui::Button> list_buttons_prioridades = layout.all<ui::Button>("list_buttons_prioridades");
  /// They fall silent with the screen.
  std::vector<platform::Sound> list_audios;
  // Raised before it is read, so that -1 makes the first scene 0.
  int numero_escena = -1;
  // Indexes of the chosen things, earliest first and without repeats, as a chosen button is turned
  // off. The front one decides the result.
  std::vector<int> eleccionObjetos;
};

struct Prioridades final : TestConJuego<TestIds::TEST_PRIORIDADES, PrioridadesManager> {
  static constexpr const char* INSTRUCCIONES_GAMEPLAY1 = "INSTRUCCIONES_GAMEPLAY1";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY2 = "INSTRUCCIONES_GAMEPLAY2";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY3 = "INSTRUCCIONES_GAMEPLAY3";
  static constexpr const char* INSTRUCCIONES_GAMEPLAY4 = "INSTRUCCIONES_GAMEPLAY4";
  static constexpr const char* PENDIENTES = "PENDIENTES";
  static constexpr const char* FAMILIA = "FAMILIA";
  static constexpr const char* AMISTAD = "AMISTAD";
  static constexpr const char* AMOR = "AMOR";
  static constexpr const char* TRABAJO = "TRABAJO";
  static constexpr const char* DINERO = "DINERO";

  explicit Prioridades(int indexLenguaje)
      : TestConJuego(indexLenguaje, "prefabs_gameplays/PrioridadesPrefab") {}
  void Llenar() override;
};
