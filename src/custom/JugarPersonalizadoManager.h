/*
 * Declares the player of a user's test. It holds the position in the round and the pages it
 * switches between, while the manager supplies the test and keeps the score.
 */
#pragma once

#include <functional>
#include <vector>

#include "custom/PERSONALIZADO_DATA.h"
#include "platform/tween.h"

class PersonalizadoManager;

/// Plays one slot: its instructions, its questions and its result.
class JugarPersonalizadoManager {
 public:
  JugarPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout);

  /// Opens the screen's `test_data`.
  void Init();

  // Stays ahead of the widgets below, which are looked up in it during construction.
  const ui::Node panel;

 private:
  /// Shuffles the slot itself, so the next save stores the new order.
  void MostrarInstrucciones();
  void MostrarJuego();
  void SiguientePregunta();
  void ColocarPreguntaEnEscena(const QuestionTest2& question);
  void ColocarOpciones(const QuestionTest2& question, const std::function<void(int)>& onClick) const;
  void SumarScore(const std::vector<float>& scoreOption) const;
  void MostrarResultados() const;
  void Salir() const;

  void PasarPagina();
  void MostrarPagina(const ui::Node& pagina) const;

  PersonalizadoManager& manager;
  // Points into the manager's slots and is not owned. It is null until MostrarInstrucciones sets
  // it, so no other step of the round may come first.
  PERSONALIZADO_DATA* data = nullptr;
  int index_pregunta = -1;
  // The page turn in progress, kept so that the next one can cancel it.
  ui::Task entrada_;

  const ui::Node hoja = panel.get("hoja");
  const ui::Node Instrucciones = panel.get("Instrucciones");
  const ui::Node Gameplay = panel.get("Gameplay");
  const ui::Node Resultados = panel.get("Resultados");
  const ui::Button bt_continuar = panel.get<ui::Button>("bt_continuar");
  const ui::Button bt_salir = panel.get<ui::Button>("bt_salir");
  const std::vector<ui::Button> opciones = panel.get("cuadro_opciones").all<ui::Button>("opciones");
};
