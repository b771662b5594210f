/*
 * Plays the chosen slot as three pages: instructions, questions and result. MostrarJuego starts
 * the round, and SiguientePregunta then drives it, called either by a pressed option or by the
 * timer, until the questions run out and MostrarResultados takes over. The score, the time bar and
 * the page counter belong to the manager and are shared with it.
 */
#include "custom/JugarPersonalizadoManager.h"

#include "custom/PersonalizadoManager.h"
#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "engine/barajar.h"
#include "platform/unicode.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"
#include "widgets/paginas.h"

JugarPersonalizadoManager::JugarPersonalizadoManager(PersonalizadoManager& manager, ui::Node layout)
    : panel(std::move(layout)), manager(manager) {
  bt_continuar.onClick([this] { MostrarJuego(); });
  bt_salir.onClick([this] { Salir(); });
  panel.get<ui::Button>("bt_menu").onClick([this] { Salir(); });
  // Starts over without leaving the screen; MostrarInstrucciones resets the score and the position
  // and shuffles again.
  panel.get<ui::Button>("bt_reiniciar").onClick([this] {
    PasarPagina();
    MostrarInstrucciones();
  });
}

void JugarPersonalizadoManager::Init() {
  bt_continuar.setText(Glosario::CONTINUE());
  bt_salir.setText(Glosario::CONTINUE());
  // Stops a page turn left from an earlier visit, and the next line undoes the shift it may have
  // left on the sheet.
  entrada_.cancel();
  hoja.setOffset({});
  MostrarInstrucciones();
}

void JugarPersonalizadoManager::PasarPagina() {
  // Ends the running turn first, so that two never move the sheet at once when the user answers
  // quickly.
  entrada_.cancel();
  entrada_ = paginas::pasar(hoja);
}

void JugarPersonalizadoManager::MostrarPagina(const ui::Node& pagina) const {
  for (const ui::Node& otra : {Instrucciones, Gameplay, Resultados}) otra.show(otra == pagina);
  pagina.get<ui::ScrollView>("lectura").scrollToTop();
}

void JugarPersonalizadoManager::MostrarInstrucciones() {
  data = manager.test_data;
  manager.score = data->initScore;
  // One before the first question, because SiguientePregunta adds 1 before it reads.
  index_pregunta = -1;
  if (data->shuffleQuestions) barajar(data->questions);
  if (data->shuffleOptions)
    for (QuestionTest2& question : data->questions) barajar(question.options);
  Instrucciones.get<ui::Text>("txt_title_test").setPlainText(data->testTitle);
  Instrucciones.get<ui::Text>("txt_instrucciones").setPlainText(data->instructions_test);
  MostrarPagina(Instrucciones);
}

void JugarPersonalizadoManager::MostrarJuego() {
  Sonidos::PlaySound(Sonidos::BOTON);
  manager.score = {0};
  // When the time runs out the round moves on without SumarScore, so an unanswered question adds
  // nothing.
  if (data->useTime) manager.barra_tiempo.overTime = [this] { SiguientePregunta(); };
  manager.barra_tiempo.slider.show(data->useTime);
  SiguientePregunta();
}

void JugarPersonalizadoManager::SiguientePregunta() {
  PasarPagina();
  ++index_pregunta;
  const int preguntas = count(data->questions);
  // Ends at the smaller of the two numbers, so a total_question of 10 with only 8 questions stops
  // after the eighth and does not read past the list.
  if (index_pregunta >= std::min(data->total_question, preguntas)) return MostrarResultados();
  ColocarPreguntaEnEscena(data->questions[index_pregunta]);
  manager.txt_paginacion.setText(std::to_string(index_pregunta + 1) + "/" + std::to_string(preguntas));
  manager.txt_paginacion.show();
}

void JugarPersonalizadoManager::ColocarPreguntaEnEscena(const QuestionTest2& question) {
  if (data->useTime) manager.barra_tiempo.PutTimer(question.time);
  Gameplay.get<ui::Text>("txt_pregunta").setPlainText(question.question);
  // The handler outlives this call and keeps a reference to the question, so the argument must be
  // an element of data->questions, not a temporary.
  ColocarOpciones(question, [this, &question](int i) {
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    // Added before moving on, since after the last question the next call already shows the score.
    SumarScore(question.options[i].score);
    SiguientePregunta();
  });
  MostrarPagina(Gameplay);
}

void JugarPersonalizadoManager::ColocarOpciones(const QuestionTest2& question,
                                                const std::function<void(int)>& onClick) const {
  // Hiding also lets go of a button that was held down when the last question's time ran out.
  for (const ui::Button& boton : opciones) boton.hide();
  // There must be a button for each option, or at() throws; esUtilizable limits the options for
  // this reason.
  for (auto [i, option] : indexed(question.options)) {
    opciones.at(i).setPlainText(option.text);
    // Stores its own copy of the callback, because the parameter may be gone by the time of the
    // press.
    opciones.at(i).onClick([onClick, i = i] { onClick(i); });
    opciones.at(i).show();
  }
}

void JugarPersonalizadoManager::SumarScore(const std::vector<float>& scoreOption) const {
  // Adds component by component: {3} plus {1} gives {4}. The option needs at least as many values
  // as the score, or at() throws.
  for (auto [i, componente] : indexed(manager.score)) componente += scoreOption.at(i);
}

void JugarPersonalizadoManager::MostrarResultados() const {
  Sonidos::PlaySound(Sonidos::COMODIN);
  // Stops the countdown, which could otherwise call SiguientePregunta while the result is on
  // screen.
  manager.DetenerCuenta();
  Resultados.get<ui::Text>("txt_titulo_resultado")
      .setPlainText(data->GetResultFromScore(manager.score).titulo);
  Resultados.get<ui::Text>("txt_descripcion_resultado")
      .setText(Glosario::CORRECTAS() + formatNumber(manager.score.at(0)) + " / " +
               std::to_string(data->total_question));
  MostrarPagina(Resultados);
}

// Goes straight back to the manager unless an advertisement is due. In that case the personalised
// tests' screen is loaded again by way of the advertisement.
void JugarPersonalizadoManager::Salir() const {
  if (!Publicidad::PasoTiempoPublicidad()) return manager.Regresar2();
  manager.DetenerCuenta();
  // The gate loads only a screen that is not the current one.
  Datos_Globales::ACTUAL_SCENE = -1;
  Publicidad::ElegirPublicidad(Datos_Globales::SCENE_PERSONALIZADOS);
}
