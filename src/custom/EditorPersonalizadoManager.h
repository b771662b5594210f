/*
 * Declares the editor of a user's test and the row widget it repeats for each option. The widgets
 * are looked up in the layout once, while the object is built, and kept for its lifetime. The
 * small block of state at the end says which part, question and rows are on screen, and the
 * loading and saving methods both rely on it.
 */
#pragma once

#include <string>
#include <vector>

#include "custom/TextAutoSizeController.h"
#include "platform/ui.h"

class PersonalizadoManager;
struct PERSONALIZADO_DATA;

/// The row of one option in the editor.
struct BotonEditableTest {
  explicit BotonEditableTest(ui::Node layout) : fila(std::move(layout)) {}

  // Must stay the first member, because the ones below are looked up in it as they are
  // initialised. It also serves as the row's identity when rows are compared.
  ui::Node fila;
  ui::TextField txt_opcion = fila.get<ui::TextField>("txt_opcion");
  ui::Button button_eliminar = fila.get<ui::Button>("button_eliminar");
  ui::Toggle toggle_elegido = fila.get<ui::Toggle>("toggle_elegido");
};

/// Edits one slot in three parts. Every change is stored at once, so that closing the app loses nothing.
class EditorPersonalizadoManager {
 public:
  EditorPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout);

  /// Opens the screen's `test_data`.
  void Init();

  // Declared before the widgets, since members are initialised in this order and they are all
  // found through it.
  const ui::Node panel;

 private:
  enum Parte { INSTRUCCIONES, PREGUNTAS, RESULTADOS };

  void Rotular() const;
  void EditandoPreguntas(Parte parte);
  void MostrarParteInstrucciones();
  void MostrarPartePreguntas();
  void MostrarParteResultados();
  void Regresar();

  void CargarPreguntaPorIndex(int index);
  void CargarResultados() const;
  // Const although it changes the test: the slot belongs to the manager, and the editor's own
  // state stays as it is.
  void SalvarCambios() const;
  void SalvarInstrucciones() const;
  void SalvarPreguntaIndex(int index) const;
  void SalvarResultados() const;

  void SiguientePregunta() { PasarPregunta(1); }
  void AnteriorPregunta() { PasarPregunta(-1); }
  void PasarPregunta(int paso);
  void AdicionarOpcion();
  void EliminarOpcion(const BotonEditableTest& opcion);
  void MarcarCorrecta(const BotonEditableTest& opcion) const;
  void RevisarOpcionesActivas() const;

  [[nodiscard]] PERSONALIZADO_DATA& test() const;

  // Not owned; it must outlive the editor.
  PersonalizadoManager& manager;
  const ui::ScrollView hoja = panel.get<ui::ScrollView>("hoja");

  const ui::Node cuadro_instrucciones = panel.get("cuadro_instrucciones");
  const ui::TextField input_titulo = panel.get<ui::TextField>("input_titulo");
  const ui::TextField input_instrucciones = panel.get<ui::TextField>("input_instrucciones");
  const ui::Toggle toggle_usa_tiempo = panel.get<ui::Toggle>("toggle_usa_tiempo");
  const ui::Toggle toggle_usa_aleatorio = panel.get<ui::Toggle>("toggle_usa_aleatorio");
  // Covers the labels named txt_ajuste, among them those inside the two toggles.
  const TextAutoSizeController AutoSizeController{panel.all<ui::Text>("txt_ajuste")};

  const ui::Node cuadro_pregunta = panel.get("cuadro_pregunta");
  const ui::Node cuadro_opciones = panel.get("cuadro_opciones");
  const ui::Node cuadro_numero_pregunta = panel.get("cuadro_numero_pregunta");
  const ui::TextField txt_pregunta = panel.get<ui::TextField>("txt_pregunta");
  const ui::Text txt_numero_pregunta = panel.get<ui::Text>("txt_numero_pregunta");
  const ui::Button bt_adicionar_opcion = panel.get<ui::Button>("bt_adicionar_opcion");
  /// In the order on screen, the shown rows first.
  std::vector<BotonEditableTest> list_opciones;

  const ui::Node cuadro_resultados = panel.get("cuadro_resultados");
  const std::vector<ui::TextField> list_resultados = panel.all<ui::TextField>("list_resultados");

  const ui::Button bt_mostrar_instrucciones = panel.get<ui::Button>("bt_mostrar_instrucciones");
  const ui::Button bt_mostrar_preguntas = panel.get<ui::Button>("bt_mostrar_preguntas");
  const ui::Button bt_mostrar_resultados = panel.get<ui::Button>("bt_mostrar_resultados");

  // Tells SalvarCambios which fields to copy into the slot.
  Parte _estadoEdicion = INSTRUCCIONES;
  // Counted from 0, and kept while the user visits the other parts.
  int index_preguntas = 0;
  // How many rows at the front of list_opciones are in use; the rest are hidden.
  int opciones_activas_ = 0;
};
