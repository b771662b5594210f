// The result page of the test screen.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "gameplay/PanelDePreguntas.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/unicode.h"
#include "platform/web.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "text/Glosario.h"
#include "widgets/PopupApplication.h"
#include "widgets/paginas.h"

using TIPO_TEST = BD_DATA::TIPO_TEST;

namespace {

/// Truncates a finite score.
int entero(float puntaje) { return static_cast<int>(std::clamp(puntaje, -2e9F, 2e9F)); }

}  // namespace

std::string puntajeEnTexto(float puntaje) { return std::isfinite(puntaje) ? formatNumber(puntaje) : "-"; }

void ManagerGameplay::MostrarResultados() {
  // The exchange sets the flag and returns its old value, so a second call logs and leaves the
  // page alone. From here on the option buttons also ignore taps, as they check terminado().
  if (std::exchange(terminado_, true)) return platform::log(YA_TERMINADO);
  const PaginaResultados& pagina = resultados();
  barra_tiempo.startTime = false;
  canvas.get("escudo").show();
  bt_reportar_errores.show();
  platform::autoRotate();
  Sonidos::PlaySound(Sonidos::COMODIN);

  const TIPO_TEST tipo = test_data->tipo_test;
  // The test's own label is used only if it has one and the test is not of type Otro; otherwise
  // the general text stands in.
  const bool etiqueta_propia = tipo != TIPO_TEST::Otro && !test_data->ExtraAnswersText.empty();
  pagina.bt_mostrar_resultados_extra.setText(etiqueta_propia ? test_data->ExtraAnswersText
                                                             : Glosario::MOSTRAR_ANSWERS2());
  pagina.bt_mostrar_resultados_extra.show(test_data->useExtraAnswers);
  pagina.bt_compartir.setText(Glosario::SHARE());
  pagina.bt_salir.setText(Glosario::CONTINUE());
  txt_title_test.setText(Glosario::RESULT2());
  pagina.txt_best_score.show(test_data->useHighscore || tipo == TIPO_TEST::Burrometro);
  if (tipo == TIPO_TEST::Burrometro)
    pagina.txt_best_score.setText(puntajeEnTexto(score[0]) + " / " +
                                  std::to_string(test_data->total_question));
  // This must come before the branches below: it writes the score texts, which the Otro branch
  // then blanks.
  if (tipo == TIPO_TEST::Mental || test_data->useHighscore) RegistrarPuntaje();

  // The order of the cases matters. A test of type Otro, Mental or Caminos takes its own branch
  // even if it also uses a high score.
  if (tipo == TIPO_TEST::Otro) {
    pagina.bt_reiniciar.show(test_data->puedeReiniciar);
    pagina.txt_best_score.setText("");
    pagina.txt_your_score.setText("");
  } else if (tipo == TIPO_TEST::Mental) {
    AcreditarReto();
  } else if (tipo == TIPO_TEST::Caminos) {
    // The column's standard items give way to the boxes that the panel adds, so they are hidden
    // before CrearResultados runs and not after.
    for (const ui::Node& propio : pagina.txt_titulo_resultado.parent().children()) propio.hide();
    panel_->CrearResultados();
  } else if (test_data->useHighscore) {
    MostrarPorcentaje();
    AcreditarReto();
  } else {
    MostrarResultadoElegido();
  }

  // Decided after the branches, since some of them set resultadoUrl.
  pagina.bt_compartir.show(!resultadoUrl.empty());
  // The dialog gets the text as it stands now; later changes to extraResultComment do not reach
  // it.
  texto_resultados_extra_ = extraResultComment;
  txt_title_test.show();
  txt_paginacion.hide();
  Instrucciones.hide();
  // A test can end while its own page is still sliding in.
  entrada_.cancel();
  paginas::salir(Gameplay);
  paginas::entrar(pagina.Resultados);
}

void ManagerGameplay::RegistrarPuntaje() {
  const PaginaResultados& pagina = resultados();
  const float puntaje = score[0];
  float& mejor = test_data->bestscore;
  // A score that is not finite touches neither the best score nor the leaderboard, but the page
  // still shows it, as "-".
  if (std::isfinite(puntaje)) {
    // bestHigestScore tells whether more or less is better. A tie counts as a new best and is
    // saved too.
    if (test_data->bestHigestScore ? puntaje >= mejor : puntaje <= mejor) {
      mejor = puntaje;
      test_data->SaveData();
    }
    // The duel is scored in seconds, and its leaderboard counts milliseconds.
    const float escala = test_data->MY_INDEX_TEST == Datos_Globales::TEST_REACCION ? 1000 : 1;
    // Zero and negative scores are not sent. A duel of 0.25 seconds goes out as 250.
    if (puntaje > 0) APIs::ReportScoreByIndex(test_data->MY_INDEX_TEST, entero(puntaje * escala));
  }
  pagina.bt_reiniciar.show();
  pagina.txt_your_score.setText(Glosario::YOU_SCORE() + puntajeEnTexto(puntaje));
  pagina.txt_best_score.setText(Glosario::BEST_SCORE() + puntajeEnTexto(mejor));
}

void ManagerGameplay::MostrarResultadoElegido() {
  const PaginaResultados& pagina = resultados();
  const ResultTest& resultado = test_data->GetResultFromScore(score);
  resultadoUrl = resultado.imgUrl;
  pagina.txt_titulo_resultado.setText(resultado.titulo);
  pagina.txt_descripcion_resultado.setText(textoDe(resultado.description));
  // A picture that loads completes the page; the lines below are for a result whose picture does
  // not.
  if (platform::loadSprite(textoDe(resultado.imgScr))) return ColocarImagen(textoDe(resultado.imgScr));

  // A result without a picture is read from the answers alone.
  pagina.txt_descripcion_resultado.setText(extraResultComment);
  // The answers now stand on the page itself, so the button that would open them goes as well.
  for (const ui::Node& sobra :
       std::initializer_list<ui::Node>{pagina.img_resultados, pagina.txt_best_score, pagina.txt_your_score,
                                       pagina.txt_titulo_resultado, pagina.bt_mostrar_resultados_extra})
    sobra.hide();
}

void ManagerGameplay::MostrarPorcentaje() {
  const PaginaResultados& pagina = resultados();
  // Multiplying first keeps 3 of 10 from coming to a hair over 30, and so to 31.
  const double porcentaje = score[0] * 100.0 / test_data->total_question;
  if (test_data->MY_INDEX_TEST == Datos_Globales::TEST_TRANSITO) {
    // This test's results are picked by percentage, so 3 right of 10 looks up 30, whereas the
    // spelling test below looks up the raw score.
    resultadoUrl = test_data->GetResultFromScore({static_cast<float>(porcentaje)}).imgUrl;
    pagina.txt_titulo_resultado.setText(Glosario::RESULT2());
    pagina.img_resultados.hide();
  }
  if (test_data->MY_INDEX_TEST == Datos_Globales::TEST_ORTOGRAFIA)
    pagina.txt_titulo_resultado.setText(test_data->GetResultFromScore({score[0]}).titulo);
  // The percentage is rounded up: 1 of 3 comes to 33.3 and shows as 34%.
  pagina.txt_descripcion_resultado.setText(puntajeEnTexto(static_cast<float>(std::ceil(porcentaje))) + "%");
  pagina.txt_descripcion_resultado.setMaxSize(200);
  pagina.txt_descripcion_resultado.set("cifra", true);
}

void ManagerGameplay::AcreditarReto() {
  // The index is looked up only after paso_por_retos has been found set, and a challenge that is
  // already completed is not credited again.
  if (!Datos_Globales::paso_por_retos ||
      ApiChallenges::array_retos_diarios_completados.at(ApiChallenges::actual_index_retos))
    return;
  // The finite check has to come first, because entero cannot convert a NaN. Such a score is shown
  // as a challenge not met, without asking ApiChallenges.
  barReto.MostrarReto(std::isfinite(score[0]) &&
                      ApiChallenges::acomplishChallenge(test_data->MY_INDEX_TEST, entero(score[0]), 0, 0));
}

void ManagerGameplay::ColocarImagen(const std::string& ruta) const {
  const PaginaResultados& pagina = resultados();
  pagina.img_resultados.setPicture(ruta);
  // The size is taken from the picture, so it is set after it.
  pagina.img_resultados.setNativeSize();
}

void ManagerGameplay::ColocarImagenGenerica() const {
  const PaginaResultados& pagina = resultados();
  pagina.img_resultados.setPicture(
      platform::randomItem(platform::loadSheet("graphics/Tests/Generico/tiles_colores")));
  pagina.img_resultados.setSize({150, 150});
  // The motif is an image inside the tile's node, so both are placed together.
  const auto img_results = pagina.img_resultados.get<ui::Image>("img_results");
  img_results.setPicture(
      platform::randomItem(platform::loadSheet("graphics/Tests/Generico/tiles_resultados")));
  img_results.show();
}

void ManagerGameplay::CompartirResultado() const {
  Sonidos::PlaySound(Sonidos::BOTON);
  PopupApplication::preguntar(Glosario::SHARE(), Glosario::SHARE_DESCRIPTION(), [this] { Compartir(); });
}

// The address is put together at the tap, so a code set after MostrarResultados, as the
// professions test does, is the one that is shared.
void ManagerGameplay::Compartir() const { platform::openUrl(test_data->urlResultado + resultadoUrl); }
