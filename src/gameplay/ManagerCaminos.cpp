/*
 * Runs a test that is answered by picking pictures and builds a reading for each answer. A drawing
 * may come first, and finishing it starts the questions. Each choice is stored under its
 * question's index and leads straight to the next question; the results are then read from that
 * map.
 */
#include "gameplay/ManagerCaminos.h"

#include <algorithm>

#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"
#include "text/Glosario.h"

namespace {

constexpr int ESPACIO_ENTRE_CUADROS = 10;

// Lets a list be shorter than the options: a missing place reads as "", where plain indexing would
// run past the end.
std::string entrada(const Textos& lista, int i) { return inRange(i, lista) ? lista[i] : ""; }

}  // namespace

ManagerCaminos::ManagerCaminos(ManagerGameplay& manager, const ui::Node& layout)
    : PanelDePreguntas(manager, layout.get("vista_pregunta")),
      bt_show_image(layout.get<ui::Button>("bt_show_image")),
      draw_manager(layout.get("draw_manager"), Gameplay.parent()) {}

void ManagerCaminos::Init() {
  if (!data.useDrawMode) return SiguientePregunta();

  bt_show_image.setText(Glosario::VER_IMAGEN());
  bt_show_image.onClick([this] { draw_manager.MostrarDibujado(); });
  // It comes only with the questions: while the drawing is being made there is nothing for it to open.
  bt_show_image.hide();
  draw_manager.tempFunctionContinuar = [this] {
    bt_show_image.show();
    SiguientePregunta();
  };
  draw_manager.ResetDibujo();
}

void ManagerCaminos::ColocarPreguntaEnEscena(const QuestionTest& question) {
  ColocarOpciones(question, [this](int i) {
    // Stored first, while `index_pregunta` still names the question on screen.
    indexElegidosOpciones[index_pregunta] = i;
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    SiguientePregunta();
  });

  const Textos& rotulos = listaDe(question.extra2);
  cuadro_opciones.set("cantidad", count(question.options));
  // `all_of` holds for an empty list, so having no labels and having only empty ones both switch
  // them off.
  cuadro_opciones.set("conRotulos", !std::ranges::all_of(rotulos, &std::string::empty));
  // A slot that holds another type sets nothing, and the property keeps the value it has.
  if (const auto* celda = std::get_if<Vector3>(&question.extra))
    cuadro_opciones.set("sizeButtons", Vec2{celda->x, celda->y});
  if (const auto* factor = std::get_if<float>(&question.extra3))
    cuadro_opciones.set("multiplicadorBotones", *factor);

  for (auto [i, opcion] : indexed(question.options)) {
    const auto imagen = opciones[i].get<ui::Image>("img_opcion");
    imagen.setPicture(opcion.text);
    imagen.setColor(data.colorTextoOpcion);
    opciones[i].setColor(data.colorFondoOpcion);
    opciones[i].get<ui::Text>("txt_opcion").setText(entrada(rotulos, i));
  }
}

void ManagerCaminos::Terminar() {
  bt_show_image.hide();
  PanelDePreguntas::Terminar();
}

void ManagerCaminos::CrearResultados() {
  const ui::Node columna = manager.resultados().txt_titulo_resultado.parent();
  columna.set("spacing", ESPACIO_ENTRE_CUADROS);
  for (const auto& [respondida, elegida] : indexElegidosOpciones) {
    // Answers beyond the results are passed over: with 3 results, the answer stored under 3 gets
    // no box.
    if (!inRange(respondida, data.results)) continue;
    const ResultTest& resultado = data.results[respondida];
    const ui::Node cuadro = ui::load("gameplay/CuadroResultadoCaminos", columna);
    cuadro.get<ui::Text>("txt_lectura")
        .setText("<#007684>" + resultado.titulo + "</color>\n" +
                 entrada(listaDe(resultado.description), elegida));
    const auto imagen = data.sprites_to_test.find(entrada(listaDe(resultado.imgScr), elegida));
    // Without a matching picture the box shows its text alone.
    if (imagen != data.sprites_to_test.end())
      cuadro.get<ui::Image>("img_resultado").setPicture(imagen->second);
  }
  ConstruirUrlResultado();
}

void ManagerCaminos::ConstruirUrlResultado() const {
  // `data.extra` names the question whose answer goes into the link, and -1 stands for none, which
  // leaves the code empty. The code counts from 1, so option 2 gives "3".
  const auto compartida = indexElegidosOpciones.find(data.extra.value_or(-1));
  manager.resultadoUrl =
      compartida == indexElegidosOpciones.end() ? "" : std::to_string(compartida->second + 1);
}
