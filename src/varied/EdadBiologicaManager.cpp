/*
 * Runs the age test from the choice of an age to the result. Init shows the dropdown, whose value
 * is kept in edad_persona, and the continue button swaps that screen for the questions. Each
 * answer adds its years to the score and asks for the next question; Terminar prepares the advice
 * and shows the final age.
 */
#include <algorithm>

#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"
#include "platform/unicode.h"
#include "text/Glosario.h"
#include "varied/EdadBiologica.h"

namespace {

constexpr int EDAD_MINIMA = 7;
constexpr int EDAD_MAXIMA = 99;

std::string listaDeConsejos(const BD_DATA& data) {
  std::string lista;
  for (auto [i, clave] : indexed(EdadBiologica::CONSEJOS))
    lista += std::to_string(i + 1) + ") " + data.dic_frases_extras.at(clave) + "\n\n";
  return lista;
}

}  // namespace

EdadBiologicaManager::EdadBiologicaManager(const ui::Node& layout)
    : PanelDePreguntas(*ManagerGameplay::manager, layout.get("Gameplay")), Initial(layout.get("Initial")) {
  Init();
}

void EdadBiologicaManager::Init() {
  Gameplay.get("cont_img_extra_question").hide();
  MostrarElegirEdad();
}

void EdadBiologicaManager::MostrarElegirEdad() {
  Gameplay.hide();
  txt_pregunta_init.setText(data.dic_frases_extras.at(EdadBiologica::HOW_MANY_YEAR));

  Textos edades = {data.dic_frases_extras.at(EdadBiologica::SELECCIONE_ANOS)};
  for (int edad = EDAD_MINIMA; edad <= EDAD_MAXIMA; ++edad)
    edades.push_back(
        replaceAll(data.dic_frases_extras.at(EdadBiologica::YEARS), "*num*", std::to_string(edad)));
  dropdown_edad.setOptions(edades);
  dropdown_edad.onChange([this] {
    // Option 0 is the prompt, so option 1 means 7 + 1 - 1 = 7 years and option 93 means 99. The
    // prompt itself would give 6, but it disables the button.
    edad_persona = static_cast<float>(EDAD_MINIMA + dropdown_edad.value() - 1);
    bt_continuar_init.setInteractable(dropdown_edad.value() > 0);
  });

  bt_continuar_init.setText(Glosario::CONTINUE());
  bt_continuar_init.setInteractable(false);
  bt_continuar_init.onClick([this] { MostrarGameplay(); });
}

void EdadBiologicaManager::MostrarGameplay() {
  Initial.hide();
  Gameplay.show();
  SiguientePregunta();
}

void EdadBiologicaManager::ColocarPreguntaEnEscena(const QuestionTest& question) {
  // The handler keeps a reference to the question, which has to outlive the buttons' clicks. Score
  // and text use the same index into options, so they stay paired.
  ColocarOpciones(question, [this, &question](int i) {
    SumarScore(question.options[i].score);
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    SiguientePregunta();
  });
  for (auto [i, opcion] : indexed(question.options)) {
    opciones[i].setColor(data.colorFondoOpcion);
    opciones[i].setText(opcion.text);
  }
  Gameplay.get<ui::ScrollView>("scroll_opciones").scrollToTop();
}

void EdadBiologicaManager::Terminar() {
  manager.extraResultComment = listaDeConsejos(data);
  // Named with its class to run the panel's own ending; a plain call would recurse.
  PanelDePreguntas::Terminar();
  MostrarResultados();
}

void EdadBiologicaManager::MostrarResultados() {
  Sonidos::PlaySound(Sonidos::COMODIN);
  const ResultTest& resultado =
      dynamic_cast<const EdadBiologica&>(data).GetResultFromScore(manager.score, edad_persona);
  manager.resultadoUrl = resultado.imgUrl;
  manager.resultados().bt_compartir.show();

  // Healthy answers can take off more years than a child has.
  const float edad_biologica = std::max(1.F, edad_persona + manager.score[0]);
  // At age 7 a score of -22 gives -15, shown as 1.
  manager.resultados().txt_titulo_resultado.setText(data.dic_frases_extras.at(EdadBiologica::EDAD_BIOLOGICA) +
                                                    formatNumber(edad_biologica));
  manager.resultados().txt_descripcion_resultado.setText(textoDe(resultado.description));
  manager.ColocarImagen(textoDe(resultado.imgScr));
  manager.resultados().bt_mostrar_resultados_extra.setText(data.ExtraAnswersText);
}
