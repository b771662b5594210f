/*
 * Asks yes/no questions in place: a tap adds the option's score and goes straight to the next
 * question, where the bar is set from the new total.
 */
#include "gameplay/ManagerTestBoolean.h"

#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/lists.h"
#include "text/Glosario.h"

// The tap cleared can_click, and with no slide to set it again later, the next question would
// ignore taps without this.
void ManagerTestBoolean::CambiarDePregunta() { manager.can_click = true; }

void ManagerTestBoolean::ColocarPreguntaEnEscena(const QuestionTest& question) {
  slider_score.setValue(manager.score[0] / data.range_results.back());
  ui::scaleFrom(txt_pregunta, 0, 0.25);
  ColocarOpciones(question, [this, &question](int i) {
    Sonidos::PlaySound(Sonidos::BUBBLE_LOW);
    SumarScore(question.options[i].score);
    SiguientePregunta();
  });
  // Button 0 is yes, so a question's first option must hold the score for yes.
  for (auto [i, boton] : indexed(opciones)) {
    boton.setText(i == 0 ? Glosario::YES() : Glosario::NO());
    boton.set("afirma", i == 0);
  }
}

void ManagerTestBoolean::Terminar() {
  Gameplay.hide();
  manager.MostrarResultados();
}
