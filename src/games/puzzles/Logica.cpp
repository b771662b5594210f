/*
 * Runs a puzzle of eight numbered tiles in two rows of four cells. Taps go to fichas, which knows
 * the tile in each cell; once it is complete, RevisarElegidos judges every cell with numeroAislado
 * and colours its tile. A solved grid stops taps on the tiles and shows the button to the results,
 * while a failed one stays open to changes.
 */
#include "games/puzzles/Logica.h"

#include <cstdlib>

#include "engine/Sonidos.h"
#include "text/Glosario.h"

namespace {

constexpr int COLUMNAS = 4;
constexpr Color BIEN = Color::rgb(0x8AAE44);
constexpr Color MAL = Color::rgb(0xFF0000);

}  // namespace

void Logica::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Logica";
  instructions_test =
      "Este es un sencillo test de lógica, donde puede poner a prueba su capacidad de razonamiento.\n\n"
      "No se rinda hasta completarlo!";
  urlResultado = paginaDeResultado("logica");
  onlyLandscapeMode = true;
  total_question = 0;
  dic_frases_extras = {
      {INSTRUCCIONES_GAMEPLAY1,
       "El objetivo es colocar los 8 números en las casillas disponibles sin que haya dos números "
       "consecutivos cercanos ni horizontal, ni vertical, ni diagonalmente."}};
  results = {{"RETO COMPLETADO!",
              "Felicidades! Ha logrado completar la prueba de Lógica! Comparta su logro con sus amigos a ver "
              "si ellos son capaces!",
              "cm", "graphics/Tests/TestLogica/resultado1"}};
}

bool numeroAislado(const std::vector<int>& numeros, int casilla) {
  // With two rows, cells touch when their columns differ by at most 1, so rows need no check:
  // cells 1 and 6 (columns 1 and 2) touch, 3 and 4 (columns 3 and 0) do not. The cell itself does
  // no harm, as its difference is 0.
  for (auto [otra, numero] : indexed(numeros))
    if (std::abs(otra % COLUMNAS - casilla % COLUMNAS) <= 1 && std::abs(numero - numeros[casilla]) == 1)
      return false;
  return true;
}

LogicaManager::LogicaManager(const ui::Node& layout) : Juego(layout) {
  manager.txt_paginacion.setText("");
  layout.get<ui::Text>("text_pregunta").setText(frase(Logica::INSTRUCCIONES_GAMEPLAY1));
  bt_continuar.setText(Glosario::CONTINUE());
  for (auto [tecla, boton] : indexed(list_personajes_opciones)) {
    boton.setText(std::to_string(tecla + 1));
    boton.setInk(Color::black());
    alPulsar(boton, [this, tecla = tecla] { OnClickButton(tecla); });
  }
  alPulsar(bt_continuar, [this] { MostrarResultados(); });
  alPulsar(layout.get<ui::Button>("bt_bajar"), [this] { BajarTodos(); });
  alPulsar(layout.get<ui::Button>("bt_desorganizar"), [this] { DesordenarTodos(); });
}

void LogicaManager::OnClickButton(int tecla) {
  if (!puedePulsarLetra) return;
  fichas.Pulsar(tecla);
  // A tile taken back loses the green or red of an earlier check.
  if (!fichas.colocada(tecla)) list_personajes_opciones[tecla].setInk(Color::black());
  if (fichas.completas()) RevisarElegidos();
}

void LogicaManager::BajarTodos() {
  fichas.BajarTodas();
  for (const ui::Button& boton : list_personajes_opciones) boton.setInk(Color::black());
}

void LogicaManager::DesordenarTodos() { fichas.Desordenar(10); }

void LogicaManager::RevisarElegidos() {
  bool resuelto = true;
  for (auto [casilla, tecla] : indexed(fichas.escogidas())) {
    // Tiles count from 0 here and not from 1 as on their faces, but the differences are the same.
    const bool bien = numeroAislado(fichas.escogidas(), casilla);
    list_personajes_opciones[tecla].setInk(bien ? BIEN : MAL);
    // The loop goes on after a bad cell, so that every tile gets its colour.
    resuelto = resuelto && bien;
  }
  Sonidos::PlaySound(resuelto ? Sonidos::COMODIN : Sonidos::FAIL);
  bt_continuar.show(resuelto);
  puedePulsarLetra = !resuelto;
}

void LogicaManager::MostrarResultados() { TerminarCon(test_data.results.front()); }
