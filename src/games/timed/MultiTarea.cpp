/*
 * Holds what the multitask games share: the common test data, the scoring and the ending. A
 * derived game deals its items and offers answers through Ofrecer or OfrecerSiONo; a press leads
 * to RevisarRespuesta1 or RevisarRespuesta2, and Puntuar then either hardens that game, so that a
 * new item is dealt, or ends both. A countdown that runs out reaches the same ending.
 */
#include "games/timed/MultiTarea.h"

#include "engine/Sonidos.h"
#include "platform/lists.h"

// Indexed by `index_lenguaje`, so the position of an entry decides which language gets it.
const Glosario::Fila MultiTarea::INSTRUCTIONS_TEST = {
    "",
    ("Ponga a prueba su capacidad de atención y concentración al realizar más de una tarea a la vez... \n "
     "Trate de responder correctamente cada tarea sin descuidar la otra."),
    "LOADING...",
    "LOADING...",
    "LOADING...",
    "LOADING..."};

void MultiTarea::LlenarComun(BD_DATA& test) {
  test.tipo_test = BD_DATA::TIPO_TEST::Mental;
  test.instructions_test = INSTRUCTIONS_TEST[test.index_lenguaje];
  test.onlyLandscapeMode = true;
  test.useHighscore = true;
  test.total_question = 0;
  test.range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Adds one key to the map. Callers assign their own phrases first, because assigning the whole
  // map afterwards would drop this one.
  test.dic_frases_extras[COMENTARIO_RESULTADO] =
      "Muchos estudios consideran que la atención es una actividad finita y que al repartirse ocasiona "
      "pérdida de calidad en el proceso de concentración.";
}

// Deals nothing: the ResetearMiniGame methods are pure virtual at this point, so each derived
// constructor makes the first deal.
MultiTareaManager::MultiTareaManager(const ui::Node& layout) : Juego(layout) {
  tarea1.time_bar.overTime = tarea2.time_bar.overTime =
      enJuego([this] { MostrarResultados(Glosario::MUY_LENTO2); });
}

void MultiTareaManager::RevisarRespuesta1(bool esCorrecta) {
  // After a wrong answer the game is over, so no new item is dealt and no countdown restarted.
  if (Puntuar(tarea1, esCorrecta)) ResetearMiniGame1();
}

void MultiTareaManager::RevisarRespuesta2(bool esCorrecta) {
  if (Puntuar(tarea2, esCorrecta)) ResetearMiniGame2();
}

void MultiTareaManager::Endurecer(Dificultad& dificultad) {
  dificultad.SubirDificultad();
  // When a cut is due, 10 s becomes 9.7 s. The shorter time takes effect at the next Cronometrar,
  // which is why scoring comes before dealing.
  dificultad.AcortarTiempo(0.97F);
}

bool MultiTareaManager::Puntuar(Tarea& tarea, bool esCorrecta) {
  Sonidos::PlaySound(esCorrecta ? Sonidos::COIN : Sonidos::FAIL);
  if (esCorrecta) {
    SumarScore(1);
    // Only the game that was answered gets harder; the other keeps its pace.
    Endurecer(tarea.dificultad);
  } else {
    MostrarResultados(Glosario::TE_EQUIVOCASTE);
  }
  return esCorrecta;
}

void MultiTareaManager::Ofrecer(const std::vector<ui::Button>& botones, const Textos& opciones,
                                const std::string& correcta, Revision revisar) {
  for (auto [i, boton] : indexed(botones)) {
    boton.setText(opciones.at(i));
    // Whether a button is right is settled here and captured by value, since `opciones` and
    // `correcta` may be gone by the time of the press. There must be an option for each button, or
    // `at` above throws.
    alPulsar(boton, [this, revisar, acierta = opciones[i] == correcta] { (this->*revisar)(acierta); });
  }
}

void MultiTareaManager::OfrecerSiONo(bool cierto, Revision revisar) {
  Ofrecer({layout.get<ui::Button>("bt_no"), layout.get<ui::Button>("bt_yes")},
          {Glosario::NO(), Glosario::YES()}, cierto ? Glosario::YES() : Glosario::NO(), revisar);
}

void MultiTareaManager::MostrarResultados(const Glosario::Fila& titulo) {
  // Both countdowns stop, whichever game caused the end, so the other one does not run on behind
  // the results.
  tarea1.time_bar.startTime = tarea2.time_bar.startTime = false;
  Terminar(Salida::DeslizadaEnVertical);
  manager.resultados().txt_your_score.setOrder(2);
  manager.resultados().txt_best_score.setOrder(3);
  EscribirResultado(titulo(), frase(MultiTarea::COMENTARIO_RESULTADO));
  manager.ColocarImagenGenerica();
}
