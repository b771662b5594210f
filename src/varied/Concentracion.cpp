/*
 * Runs an endless word and ink game against a clock that shortens as right answers add up.
 * SiguienteJuego draws a question and repaints the buttons, ComprobarSeleccion judges a click, and
 * either starts the next turn or ends the game. One colour index serves as word, ink and answer
 * alike.
 */
#include "varied/Concentracion.h"

#include <array>

#include "engine/Sonidos.h"
#include "games/frame/crecer.h"
#include "games/frame/sorteo.h"
#include "platform/lists.h"
#include "text/Glosario.h"

namespace {

constexpr float TIME_DEFAULT = 5;

struct Tinta {
  const Glosario::Fila* palabra;
  Color color;
};

// Indexed by the enum in ButtonConcentracion, so both have to keep the same order.
constexpr std::array<Tinta, 4> TINTAS = {{
    {&Glosario::ROJO, Color::rgb(0xCA6161)},
    {&Glosario::AZUL, Color::rgb(0x48A2BC)},
    {&Glosario::VERDE, Color::rgb(0x81B055)},
    {&Glosario::MORADO, Color::rgb(0x8A47B0)},
}};

std::string palabraDe(int color) { return (*TINTAS.at(color).palabra)(); }

std::vector<int> sortearColores() {
  using B = ButtonConcentracion;
  return sortear<int>({B::COLOR_ROJO, B::COLOR_AZUL, B::COLOR_VERDE, B::COLOR_MORADO});
}

}  // namespace

void Concentracion::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Test de Concentracion";
  instructions_test =
      "Ponga a prueba el hemisferio izquierdo y derecho de su cerebro y busque lo que se le pida:";
  urlResultado = paginaDeResultado("concentracion");
  useHighscore = true;
  total_question = 0;
  dic_frases_extras = {{BUSCAR, "Buscar:"}, {PALABRA, "Palabra:"}, {COLOR, "Color:"}};
  range_results = {0, 1};
  results = {
      {"Game Over",
       "Es confuso, porque el hemisferio izquierdo se encarga de la parte verbal(palabras) y  al mismo "
       "tiempo el hemisferio derecho se enfoca en la parte no verbal(colores)",
       ""}};
}

// The division drops the remainder, so time falls in steps of five answers: 12 gives 12 / 5 = 2
// and 5 - 0.30 = 4.7 seconds.
float segundosDeConcentracion(int aciertos) {
  const int dificultad = aciertos / 5;
  return TIME_DEFAULT - 0.15F * static_cast<float>(dificultad);
}

void ButtonConcentracion::ChangeTextAndColor(int index_txt, int index_tinta) {
  index_text = index_txt;
  index_color = index_tinta;
  text.setText(palabraDe(index_text));
  text.setColor(TINTAS.at(index_color).color);
  crecer({button}, 0.75F, 0.2);
}

ConcentracionManager::ConcentracionManager(const ui::Node& layout) : Juego(layout) {
  layout.get<ui::Text>("txt_buscar").setText(frase(Concentracion::BUSCAR));
  for (const ui::Button& button : layout.all<ui::Button>("list_buttons")) {
    // Taken before push_back, the count is the position this button is about to get. An index
    // stays valid when the vector grows and moves its elements, where a pointer would not.
    alPulsar(button, [this, i = count(list_buttons)] { ComprobarSeleccion(list_buttons[i]); });
    list_buttons.push_back({button});
  }
  barra_tiempo.overTime = enJuego([this] {
    acabo_tiempo = true;
    MostrarResultados();
  });
  barra_tiempo.slider.show();
  SiguienteJuego();
}

void ConcentracionManager::SiguienteJuego() {
  barra_tiempo.PutTimer(segundosDeConcentracion(aumentar_dificultad));
  es_texto = platform::randomInt(0, 1) == 0;
  indexRespuesta = platform::randomIndex(TINTAS);
  txt_pregunta.setText(frase(es_texto ? Concentracion::PALABRA : Concentracion::COLOR) +
                       palabraDe(indexRespuesta));
  // Words and inks are drawn separately, so a button's word need not match its ink.
  const std::vector<int> palabras = sortearColores();
  const std::vector<int> tintas = sortearColores();
  for (auto [i, button] : indexed(list_buttons)) button.ChangeTextAndColor(palabras.at(i), tintas.at(i));
}

void ConcentracionManager::ComprobarSeleccion(const ButtonConcentracion& button) {
  if ((es_texto ? button.index_text : button.index_color) != indexRespuesta) {
    Sonidos::PlaySound(Sonidos::FAIL);
    // Here acabo_tiempo is still false, which keeps the title of the result; running out of time
    // replaces it.
    return MostrarResultados();
  }
  SumarScore(1);
  Sonidos::PlaySound(platform::randomInt(0, 1) == 0 ? Sonidos::BUBBLE_MEDIUM : Sonidos::BUBBLE_LOW);
  ++aumentar_dificultad;
  SiguienteJuego();
}

void ConcentracionManager::MostrarResultados() {
  // A fixed 0 will do, as there is a single result; the points were already added by SumarScore.
  TerminarCon(test_data.GetResultFromScore({0}));
  if (acabo_tiempo) manager.resultados().txt_titulo_resultado.setText(Glosario::MUY_LENTO2());
  manager.resultados().img_resultados.hide();
}
