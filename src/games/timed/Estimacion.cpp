/*
 * Asks for a percentage to be marked on a bar, either by one player against the clock or by two
 * players on the same target. In both modes a round opens the bars, draws `respuesta`, waits for
 * the taps, reveals the target and pauses before going on. One player continues until a miss or
 * the end of the time; two players continue until one has three rounds. Values and errors are
 * fractions of the bar, turned into percentages only for display.
 */
#include "games/timed/Estimacion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Sonidos.h"
#include "platform/random.h"

using estimacion::Acierto;

namespace {

// The largest error that still passes, as a fraction of the bar. `init1Player` writes it out as "
// 10%", so the two must change together.
constexpr double delta_permitido1 = 0.1;
constexpr int RONDAS_PARA_GANAR = 3;

struct Veredicto {
  const char* comentario;
  Color relleno;
};

// The enumerator's number is the index, so the rows must keep the order of `Acierto`.
const Veredicto& veredictoDe(Acierto acierto) {
  static constexpr std::array<Veredicto, 5> VEREDICTOS = {{
      {Estimacion::PERFECTO, Color::rgb(0xB2E77E)},
      {Estimacion::EXCELENTE, Color::rgb(0xB2E77E)},
      {Estimacion::CUIDADO, Color::rgb(0xF9E871)},
      {Estimacion::CASI_FALLAS, Color::rgb(0xF2A654)},
      {Estimacion::FALLASTE, Color::rgb(0xD66C6C)},
  }};
  return VEREDICTOS.at(static_cast<int>(acierto));
}

}  // namespace

const Glosario::Fila Estimacion::INSTRUCTIONS_TEST = {
    "",
    "Ponga a prueba su capacidad para realizar cálculos mentales y aproximaciones de una manera divertida...",
    "LOADING...",
    "LOADING...",
    "LOADING...",
    "LOADING..."};

void Estimacion::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Estimacion";
  instructions_test = INSTRUCTIONS_TEST[index_lenguaje];
  urlResultado = paginaDeResultado("estimacion");
  useTime = true;
  useHighscore = true;
  range_results = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  dic_frases_extras = {
      {AVISO, "Pulse en la barra donde crea que va el porcentaje indicado\nMargen de error: "},
      {AVISO2, "Gana el que este mas cerca al número"},
      {PERFECTO, "Perfecto!"},
      {EXCELENTE, "Excelente!"},
      {CUIDADO, "Cuidado!"},
      {CASI_FALLAS, "Casi Fallas!"},
      {FALLASTE, "Fallaste!"},
      {GANO_RONDA1, "Gano ronda\nel jugador 1"},
      {GANO_RONDA2, "Gano ronda\nel jugador 2"},
  };
}

namespace estimacion {

float sacarObjetivo() { return platform::randomFloat(0.01F, 0.96F); }

// Rounding to six decimals removes float noise, which matters at the limits and for ties. A tap at
// 0.6 on a target of 0.5 differs by about 0.10000002, which would be a miss; rounded to 0.1 it
// still passes.
double distancia(float a, float b) { return std::round(std::abs(double{a} - b) * 1e6) / 1e6; }

// The limits are 0.009, 0.025, 0.075 and 0.1, and only the first excludes its own value. A tap at
// 0.46 for a target of 0.40 is off by 0.06, so it gets `Cuidado`.
Acierto valorar(double error) {
  if (error < 0.009) return Acierto::Perfecto;
  if (error <= 0.25 * delta_permitido1) return Acierto::Excelente;
  if (error <= 0.75 * delta_permitido1) return Acierto::Cuidado;
  return error <= delta_permitido1 ? Acierto::CasiFallas : Acierto::Fallaste;
}

// For display only: 0.396 and 0.404 both read "40%", yet the verdict uses the unrounded values.
std::string porcentaje(float fraccion) { return std::to_string(std::lrint(fraccion * 100)) + "%"; }

}  // namespace estimacion

// `sufijo` picks which set of nodes in the layout this bar drives, so several bars can share one
// layout.
BarraDeEstimacion::BarraDeEstimacion(const ui::Node& layout, const std::string& sufijo)
    : slider_porcentaje(layout.get<ui::Button>("slider_porcentaje" + sufijo)),
      slider_guia(layout.get<ui::Slider>("slider_guia" + sufijo)),
      barra_relleno(layout.get<ui::Slider>("barra_relleno" + sufijo)) {
  layout.get<ui::Text>("txt_minimo" + sufijo).setText("0%");
  layout.get<ui::Text>("txt_maximo" + sufijo).setText("100%");
}

void BarraDeEstimacion::Abrir(ui::Action alResponder) const {
  slider_guia.setValue(0);
  barra_relleno.setValue(1);
  barra_relleno.setColor(Color::rgb(0x32C5C8));
  slider_porcentaje.setInteractable(true);
  // A press at 90 on a bar 300 wide gives 0.3. The value is stored and the bar locked before
  // `alResponder` runs, because the callback reads both. The handler keeps `this`, so the bar must
  // stay at its address.
  slider_porcentaje.onPress([this, alResponder = std::move(alResponder)] {
    barra_relleno.setValue(slider_porcentaje.pressPoint().x / slider_porcentaje.size().x);
    slider_porcentaje.setInteractable(false);
    alResponder();
  });
}

void BarraDeEstimacion::Revelar(float objetivo, Acierto acierto) const {
  slider_guia.setValue(objetivo);
  barra_relleno.setColor(veredictoDe(acierto).relleno);
}

EstimacionManager::EstimacionManager(const ui::Node& layout)
    : Juego(layout), Dificultad{.LIMITE_DIFICULTAD = 7, .TIME_DEFAULT = 5, .dificultad_actual = 1} {
  // Choice 0 is the game for one player; any other value starts the one for two.
  if (manager.int_eleccionGameplayElegido == 0)
    init1Player();
  else
    init2Player();
}

void EstimacionManager::MostrarObjetivo(const ui::Text& texto) {
  // Keeps the exact fraction in `respuesta`, though the text shows it rounded.
  respuesta = estimacion::sacarObjetivo();
  texto.setText(estimacion::porcentaje(respuesta));
  ui::scaleFrom(texto, 0, 0.15);
}

void EstimacionManager::init1Player() {
  layout.get("player1").show();
  layout.get<ui::Text>("txt_descripcion").setText(frase(Estimacion::AVISO) + " 10%");
  txt_comentario.setColor(Color::white().withAlpha(0.75F));
  barra_tiempo.overTime = enJuego([this] { MostrarResultados(); });
  barra_tiempo.slider.show();
  SiguienteNumero();
}

void EstimacionManager::SiguienteNumero() {
  barra.Abrir(enJuego([this] { RevisarRespuesta(); }));
  // At level 10 the allowance is 5 - 0.5 = 4.5.
  barra_tiempo.PutTimer(TIME_DEFAULT - 0.05F * static_cast<float>(nivel_dificultad));
  MostrarObjetivo(txt_porcentaje);
  txt_comentario.setText("");
}

void EstimacionManager::RevisarRespuesta() {
  // Holds the clock first, so that it does not run out while the verdict is on screen.
  barra_tiempo.startTime = false;
  const Acierto acierto = estimacion::valorar(estimacion::distancia(barra.valor(), respuesta));
  barra.Revelar(respuesta, acierto);
  txt_comentario.setText(estimacion::porcentaje(barra.valor()) + "\n" +
                         frase(veredictoDe(acierto).comentario));
  if (acierto == Acierto::Fallaste) return WaitToShowAndLose();
  SumarScore(1);
  Sonidos::PlaySound(Sonidos::COIN);
  WaitToShowAndNext();
}

void EstimacionManager::WaitToShowAndNext() {
  esperar(1, [this] { SiguienteNumero(); });
}

void EstimacionManager::WaitToShowAndLose() {
  esperar(1, [this] { MostrarResultados(); });
}

void EstimacionManager::MostrarResultados() {
  Terminar(Salida::DeVuelta);
  // A bar still open was never tapped, so the time ran out; after a miss it is already closed.
  EscribirResultado(barra.abierta() ? Glosario::MUY_LENTO() : Glosario::TE_EQUIVOCASTE(), "");
  manager.ColocarImagenGenerica();
}

void EstimacionManager::init2Player() {
  layout.get("players2").show();
  layout.get<ui::Text>("txt_descripcion2").setText(frase(Estimacion::AVISO2));
  for (const std::string numero : {"1", "2"})
    layout.get<ui::Text>("txt_jugador" + numero).setText(Glosario::PLAYER() + " " + numero);
  // Picture 0 marks a round not yet won; 1 and 2 are the players' own, as `GanarRonda` uses the
  // player's number as index.
  for (const ui::Image& ronda : list_rondas) ronda.setPicture(list_sprites_rondas[0]);
  SiguienteNumero2();
}

void EstimacionManager::SiguienteNumero2() {
  barra1.Abrir([this] { EscogerRespuestaPlayer1(); });
  barra2.Abrir([this] { EscogerRespuestaPlayer2(); });
  MostrarObjetivo(txt_porcentajeTotal);
  txt_comentario2.setColor(Color::white());
  txt_comentario2.setText("");
}

// The first tap finds the rival's bar open and only sounds; the second one settles the round.
void EstimacionManager::EscogerRespuesta(const BarraDeEstimacion& rival) {
  Sonidos::PlaySound(Sonidos::SLIDE);
  if (!rival.abierta()) RevisarRespuesta2();
}

void EstimacionManager::RevisarRespuesta2() {
  const double score1 = estimacion::distancia(barra1.valor(), respuesta);
  const double score2 = estimacion::distancia(barra2.valor(), respuesta);
  // Nobody misses here: the further of the two only loses the turn.
  barra1.Revelar(respuesta, std::min(estimacion::valorar(score1), Acierto::CasiFallas));
  barra2.Revelar(respuesta, std::min(estimacion::valorar(score2), Acierto::CasiFallas));
  // Equal errors on opposite sides also tie, as with taps at 0.4 and 0.6 for 0.5. A tie adds to
  // neither count and uses up no round mark.
  if (score1 == score2)
    txt_comentario2.setText(Glosario::TIE());
  else
    GanarRonda(score1 < score2 ? 1 : 2);
  WaitToShow2Players();
}

void EstimacionManager::GanarRonda(int jugador) {
  // Read before the count goes up: at 1-1 it is 2, the third mark. The longest game stands at 2-2
  // before its last round, so five marks are needed.
  const int numero_rondas_pasadas = respuestas1 + respuestas2;
  list_rondas.at(numero_rondas_pasadas).setPicture(list_sprites_rondas.at(jugador));
  ++(jugador == 1 ? respuestas1 : respuestas2);
  txt_comentario2.setText(frase(jugador == 1 ? Estimacion::GANO_RONDA1 : Estimacion::GANO_RONDA2));
  txt_comentario2.setColor(Color::rgb(jugador == 1 ? 0xEFCC3A : 0xA2CA5E));
}

void EstimacionManager::WaitToShow2Players() {
  esperar(2, [this] {
    // Only one count rises in a round, so when one reaches three the other is lower and the
    // comparison below names a single winner. No bar is opened again after that.
    if (std::max(respuestas1, respuestas2) < RONDAS_PARA_GANAR) return SiguienteNumero2();
    txt_comentario2.setText(respuestas1 > respuestas2 ? "Ganó el juego\njugador 1"
                                                      : "Ganó el juego\njugador 2");
  });
}
