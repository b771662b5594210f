/*
 * Moves a user's test between the form on screen and the slot that the manager's test_data points
 * to. The constructor wires the fields once; Init then opens a slot, and EditandoPreguntas shows
 * one of three parts and fills its fields. Each edit runs SalvarCambios, which copies the fields
 * of the open part back into the slot and saves. The option rows are a fixed set: adding or
 * deleting an option only moves the border between shown and hidden rows, which opciones_activas_
 * holds.
 */
#include "custom/EditorPersonalizadoManager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "custom/PersonalizadoManager.h"
#include "engine/Sonidos.h"
#include "platform/lists.h"
#include "text/Glosario.h"

namespace {

// With this many options left the delete buttons disappear, so a question cannot be cut down to a
// single choice.
constexpr int MIN_OPCIONES = 2;

// Compares with a tolerance because the score is a float: 0.995 counts as right, 0 does not. An
// option without a score makes at(0) throw; esUtilizable rejects such tests.
bool esCorrecta(const OptionTest2& option) { return std::abs(option.score.at(0) - 1) < 0.01F; }

}  // namespace

// The handlers capture this, so the editor must stay at the same address for as long as the
// widgets can call them.
EditorPersonalizadoManager::EditorPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout)
    : panel(std::move(layout)), manager(manager) {
  const auto anotarCambio = [this] { SalvarCambios(); };
  for (const ui::TextField& campo : {input_titulo, input_instrucciones, txt_pregunta})
    campo.onChange(anotarCambio);
  for (const ui::TextField& campo : list_resultados) campo.onChange(anotarCambio);
  toggle_usa_tiempo.onChange(anotarCambio);
  toggle_usa_aleatorio.onChange(anotarCambio);
  for (const ui::Node& fila : panel.all("list_opciones")) {
    // The reference holds only for this pass of the loop, since the next emplace_back may move the
    // rows in memory.
    const BotonEditableTest& opcion = list_opciones.emplace_back(fila);
    opcion.txt_opcion.onChange(anotarCambio);
    // Captures a copy of the row, not its position: EliminarOpcion reorders list_opciones, after
    // which an index or a reference into it would mean another row.
    opcion.toggle_elegido.onChange([this, opcion] { MarcarCorrecta(opcion); });
    opcion.button_eliminar.onClick([this, opcion] { EliminarOpcion(opcion); });
  }
  bt_adicionar_opcion.onClick([this] { AdicionarOpcion(); });
  panel.get<ui::Button>("bt_anterior").onClick([this] { AnteriorPregunta(); });
  panel.get<ui::Button>("bt_siguiente").onClick([this] { SiguientePregunta(); });
  bt_mostrar_instrucciones.onClick([this] { EditandoPreguntas(INSTRUCCIONES); });
  bt_mostrar_preguntas.onClick([this] { EditandoPreguntas(PREGUNTAS); });
  bt_mostrar_resultados.onClick([this] { EditandoPreguntas(RESULTADOS); });
}

// Reads the manager's pointer on every call, so it follows the chosen slot. The pointer must be
// set before Init runs.
PERSONALIZADO_DATA& EditorPersonalizadoManager::test() const { return *manager.test_data; }

// Can run many times, once for each slot opened, so it resets what the last slot left behind.
void EditorPersonalizadoManager::Init() {
  Rotular();
  manager.bt_regresar.onClick([this] { Regresar(); });
  index_preguntas = 0;
  EditandoPreguntas(INSTRUCCIONES);
  // Has to follow Rotular, which sets the texts that are measured here.
  AutoSizeController.Calculate();
}

void EditorPersonalizadoManager::Rotular() const {
  bt_mostrar_instrucciones.setText(Glosario::EDITAR_INSTRUCCIONES());
  bt_mostrar_preguntas.setText(Glosario::EDITAR_PREGUNTAS());
  bt_mostrar_resultados.setText(Glosario::EDITAR_RESULTADOS());
  bt_adicionar_opcion.setText(Glosario::ADICIONAR_OPCION());
  toggle_usa_tiempo.get<ui::Text>("txt_ajuste").setText(Glosario::USAR_TIEMPO());
  toggle_usa_aleatorio.get<ui::Text>("txt_ajuste").setText(Glosario::ORDEN_ALEATORIO());
  panel.get<ui::Text>("rotulo_titulo").setText(Glosario::TITULO_DEL_TEST());
  panel.get<ui::Text>("rotulo_instrucciones").setText(Glosario::INSTRUCTIONS());
  panel.get<ui::Text>("rotulo_opciones").setText(Glosario::MARCAR_CORRECTA());
  panel.get<ui::Text>("rotulo_resultados").setText(Glosario::ORDEN_DE_RESULTADOS());
}

void EditorPersonalizadoManager::EditandoPreguntas(Parte parte) {
  Sonidos::PlaySound(Sonidos::BOTON);
  // SalvarCambios goes by this value, so it must match the visible part. Otherwise typing in a
  // question would store the instruction fields.
  _estadoEdicion = parte;
  cuadro_instrucciones.show(parte == INSTRUCCIONES);
  for (const ui::Node& cuadro : {cuadro_pregunta, cuadro_opciones, cuadro_numero_pregunta})
    cuadro.show(parte == PREGUNTAS);
  cuadro_resultados.show(parte == RESULTADOS);
  bt_mostrar_instrucciones.show(parte != INSTRUCCIONES);
  bt_mostrar_preguntas.show(parte != PREGUNTAS);
  bt_mostrar_resultados.show(parte != RESULTADOS);
  hoja.scrollToTop();
  switch (parte) {
    case INSTRUCCIONES: return MostrarParteInstrucciones();
    case PREGUNTAS: return MostrarPartePreguntas();
    case RESULTADOS: return MostrarParteResultados();
  }
}

void EditorPersonalizadoManager::MostrarParteInstrucciones() {
  manager.txt_titulo.setText(Glosario::EDITAR_INSTRUCCIONES());
  input_titulo.setText(test().testTitle);
  input_instrucciones.setText(test().instructions_test);
  toggle_usa_tiempo.setOn(test().useTime);
  toggle_usa_aleatorio.setOn(test().shuffleQuestions);
}

// Keeps index_preguntas, so coming back from another part shows the same question again.
void EditorPersonalizadoManager::MostrarPartePreguntas() {
  manager.txt_titulo.setText(Glosario::EDITAR_PREGUNTAS());
  CargarPreguntaPorIndex(index_preguntas);
}

void EditorPersonalizadoManager::MostrarParteResultados() {
  manager.txt_titulo.setText(Glosario::EDITAR_RESULTADOS());
  CargarResultados();
}

void EditorPersonalizadoManager::Regresar() {
  manager.SaveData();
  manager.MostrarEleccionTest();
}

// Puts question `index` into the form, showing it to the user counted from 1. The index must be
// valid, or at() throws.
void EditorPersonalizadoManager::CargarPreguntaPorIndex(int index) {
  const QuestionTest2& question = test().questions.at(index);
  txt_numero_pregunta.setText(Glosario::PREGUNTA() + std::to_string(index + 1));
  txt_pregunta.setText(question.question);
  // Must not exceed the number of rows, because SalvarPreguntaIndex takes this many from the
  // front. esUtilizable holds a test to MAX_OPCIONES.
  opciones_activas_ = count(question.options);
  // Goes over the hidden rows too: with three options and six rows, the last three are blanked and
  // switched off, so nothing from the previous question reappears when one of them is added.
  for (auto [i, opcion] : indexed(list_opciones)) {
    const bool activa = i < opciones_activas_;
    opcion.txt_opcion.setText(activa ? question.options[i].text : "");
    opcion.toggle_elegido.setOn(activa && esCorrecta(question.options[i]));
  }
  RevisarOpcionesActivas();
}

// Needs a result for each field, or at() throws; this is why esUtilizable asks for
// RESULTADOS_EDITABLES of them.
void EditorPersonalizadoManager::CargarResultados() const {
  for (auto [i, campo] : indexed(list_resultados)) campo.setText(test().results.at(i).titulo);
}

// Stores only the open part. The fields of the others may still hold the text of a slot opened
// earlier, since each part is filled only when it is shown.
void EditorPersonalizadoManager::SalvarCambios() const {
  switch (_estadoEdicion) {
    case INSTRUCCIONES: SalvarInstrucciones(); break;
    case PREGUNTAS: SalvarPreguntaIndex(index_preguntas); break;
    case RESULTADOS: SalvarResultados(); break;
  }
  manager.SaveData();
}

void EditorPersonalizadoManager::SalvarInstrucciones() const {
  test().testTitle = input_titulo.text();
  test().instructions_test = input_instrucciones.text();
  test().useTime = toggle_usa_tiempo.isOn();
  test().shuffleQuestions = toggle_usa_aleatorio.isOn();
}

// Builds the question again from the shown rows. A row that is switched on scores 1 and the others
// 0, and whatever the form does not show, apart from the time, goes back to its default.
void EditorPersonalizadoManager::SalvarPreguntaIndex(int index) const {
  std::vector<OptionTest2> options;
  for (const BotonEditableTest& opcion : std::span(list_opciones).first(opciones_activas_))
    options.push_back({opcion.txt_opcion.text(), {opcion.toggle_elegido.isOn() ? 1.F : 0.F}});
  QuestionTest2& question = test().questions.at(index);
  // The right side is complete before the assignment starts, so question.time is still the old
  // value and survives.
  question = {txt_pregunta.text(), std::move(options), question.time, 1, 1};
}

// Changes the titles alone; the other fields of each result stay as they were.
void EditorPersonalizadoManager::SalvarResultados() const {
  for (auto [i, campo] : indexed(list_resultados)) test().results.at(i).titulo = campo.text();
}

// Steps through the questions in a circle. Adding total keeps the sum from going negative, as %
// would then give a negative index: with ten questions, 0 - 1 + 10 gives 9, and 9 + 1 + 10 gives
// 0. There must be at least one question, or this divides by zero. Nothing is saved here, because
// each edit has already been stored.
void EditorPersonalizadoManager::PasarPregunta(int paso) {
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
  const int total = count(test().questions);
  index_preguntas = (index_preguntas + paso + total) % total;
  CargarPreguntaPorIndex(index_preguntas);
  hoja.scrollToTop();
}

void EditorPersonalizadoManager::AdicionarOpcion() {
  Sonidos::PlaySound(Sonidos::BOTON);
  // The first hidden row becomes the new option: with three shown, row 3 is taken and the count
  // becomes 4. The add button is hidden when no row is left.
  const ui::TextField& campo = list_opciones.at(opciones_activas_++).txt_opcion;
  RevisarOpcionesActivas();
  campo.setText("editar...");
  // Saves after the placeholder is in place, so the new option is stored with a text even if the
  // user types nothing.
  SalvarCambios();
  campo.edit();
}

// Takes a row out of use by moving it behind the others. The parameter is the copy held by the
// click handler, so it still names the same row after the list is reordered.
void EditorPersonalizadoManager::EliminarOpcion(const BotonEditableTest& opcion) {
  Sonidos::PlaySound(Sonidos::SLIDE);
  --opciones_activas_;
  // The other rows keep their order: deleting B from A B C D E F leaves A C D E F B. With three
  // shown before, the two shown now are A and C.
  std::ranges::stable_partition(list_opciones,
                                [&](const BotonEditableTest& otra) { return otra.fila != opcion.fila; });
  // Moves the row on screen to the same last place, so the layout and list_opciones agree.
  opcion.fila.setOrder(count(list_opciones) - 1);
  opcion.txt_opcion.setText("");
  // If the right answer is deleted, the first remaining row takes its place, so the question is
  // not left without one. This must be read before the next line switches the deleted row off.
  if (opcion.toggle_elegido.isOn()) list_opciones.front().toggle_elegido.setOn(true);
  opcion.toggle_elegido.setOn(false);
  RevisarOpcionesActivas();
  SalvarCambios();
}

void EditorPersonalizadoManager::MarcarCorrecta(const BotonEditableTest& opcion) const {
  // Sets the pressed row on and the rest off, whatever the press did to the toggle. Pressing the
  // row that is already right therefore leaves it right.
  for (const BotonEditableTest& otra : list_opciones) otra.toggle_elegido.setOn(otra.fila == opcion.fila);
  SalvarCambios();
}

// Brings rows and buttons in line with opciones_activas_, and must run after each change to it.
// With six rows, six options hide the add button, and two hide the delete buttons.
void EditorPersonalizadoManager::RevisarOpcionesActivas() const {
  for (auto [i, opcion] : indexed(list_opciones)) {
    opcion.fila.show(i < opciones_activas_);
    opcion.button_eliminar.show(opciones_activas_ > MIN_OPCIONES);
  }
  bt_adicionar_opcion.show(opciones_activas_ < count(list_opciones));
}
