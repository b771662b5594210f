/*
 * Sets up the capitals test and runs its game. Once the continents are chosen, Init starts a loop
 * in which ColocarPalabraEnEscena draws a country, mixes its capital with wrong ones and waits for
 * VerificarCorrecta. A right tap scores and draws again; a wrong tap, a time-out or the end of the
 * last continent leads to MostrarResultados. The question in play is held by countries_bd and
 * index_animal_correct, which the result text reads as well.
 */
#include "games/capitals/Capitales.h"

#include <cmath>
#include <numeric>

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/unicode.h"
#include "platform/web.h"
#include "text/Glosario.h"
#include "widgets/PopupApplication.h"

namespace {

// Draws work on row numbers, from 0 to one less than the size, so the country table itself is
// never reduced.
std::vector<int> numerosDeFila(const BD_Continents::Lista& paises) {
  std::vector<int> filas(paises.size());
  std::iota(filas.begin(), filas.end(), 0);
  return filas;
}

// Removes what it draws, so a list gives each row once. The list must not be empty.
int sacarAlAzar(std::vector<int>& filas) {
  const int fila = platform::randomItem(filas);
  std::erase(filas, fila);
  return fila;
}

}  // namespace

void Capitales::Llenar() {
  tipo_test = TIPO_TEST::Mental;
  testTitle = "Capitales";
  instructions_test =
      "¿Cuánto sabe sobre las capitales del mundo? Mejore su cultura general de una manera divertida con "
      "este test...";
  useHighscore = true;
  useExtraLinkOutApp = true;
  urlResultado = paginaDeResultado("capitales");
  puntuacion_promedio_bueno = 18;
  initScore.assign(6, 0);
  dic_frases_extras = {
      {AMERICA, "America"},
      {EUROPA, "Europa"},
      {AFRICA, "África"},
      {ASIA, "Asia"},
      {OCEANIA, "Oceania"},
      {CAPITAL_DE, "La capital de *country* es... "},
      {LINK_GEOVANT, "Geovant"},
      {LINK_DESCRIPTION,
       "Si te gusta el test de Capitales, te recomendamos nuestra app 'Geovant' que tiene minijuegos de "
       "países, capitales, banderas y más..."},
  };
}

void Capitales::ExtraParaInstrucciones() {
  // The screen must already be up, as its button is reached through the static pointer.
  const ui::Button& boton = ManagerGameplay::manager->bt_linkOutApp;
  boton.setText(dic_frases_extras.at(LINK_GEOVANT));
  boton.onClick([this] {
    Sonidos::PlaySound(Sonidos::BOTON);
    PopupApplication::preguntar("", dic_frases_extras.at(LINK_DESCRIPTION), [] {
      platform::openUrl("market://details?id=" + platform::setting("store_package_prefix") + "geovant");
    });
  });
}

// Rounds to the nearest whole number, and in the default rounding mode a half goes to the even
// one: 1 of 8 is 12.5 and gives 12. The total must not be 0.
int porcentajeDePaises(float aciertos, int total) {
  return static_cast<int>(std::nearbyint(aciertos / static_cast<float>(total) * 100));
}

CapitalesManager::CapitalesManager(const ui::Node& layout) : Juego(layout) {
  // The tables must be built before a round can look up its countries.
  BD_Continents::Init();
  continentes.alSeguir = [this] { Init(); };
  for (auto [j, boton] : indexed(list_opciones)) alPulsar(boton, [this, j = j] { VerificarCorrecta(j); });
}

// Throws if the current language or the continent has no entry in the map.
const BD_Continents::Lista& CapitalesManager::sacarPaisesPorContinente(int continent) {
  return BD_Continents::map_continents_by_language.at(Glosario::language).at(continent);
}

void CapitalesManager::Init() {
  layout.get("preguntas").show();
  barra_tiempo.slider.show();
  barra_tiempo.overTime = enJuego([this] { MostrarResultados(); });
  ColocarPalabraEnEscena();
}

void CapitalesManager::ColocarPalabraEnEscena() {
  // Each point shortens the next countdown by 0.025, so after 40 points it is 1 shorter than at
  // the start.
  barra_tiempo.PutTimer(TIMER_DEFAULT - manager.score[0] * 0.025F);
  const CountryData* animal_correcto = SacarAnimalCorrecto();
  // Null means that the chosen continents are used up. The last country asked is still in place
  // for the result text.
  if (!animal_correcto) return MostrarResultados();

  array_options = SacarAnimalesIncorrectos(count(list_opciones) - 1);
  array_options.push_back(*animal_correcto);
  // The right answer was added last, so these swaps are what can move it off the last button.
  for (int i = 0; i < 5; ++i)
    std::swap(array_options[0], array_options[platform::randomIndex(array_options)]);
  txt_pregunta.setText(Pregunta());
  for (auto [j, boton] : indexed(list_opciones)) boton.setText(array_options[j].capital);
}

const CountryData* CapitalesManager::SacarAnimalCorrecto() {
  // A continent is asked to its end before the next one in the chosen order is loaded.
  if (index_animals.empty()) {
    const std::vector<int>& orden = Datos_Globales::index_escogidos_contienentes;
    if (++indexContinenteActual == count(orden)) return nullptr;
    countries_bd = sacarPaisesPorContinente(orden[indexContinenteActual]);
    index_animals = numerosDeFila(countries_bd);
  }
  index_animal_correct = sacarAlAzar(index_animals);
  return &countries_bd[index_animal_correct];
}

// Wrong options come from the same continent, without the right country and without repeats. The
// continent must therefore have more than num_animals countries.
BD_Continents::Lista CapitalesManager::SacarAnimalesIncorrectos(int num_animals) const {
  std::vector<int> candidatos = numerosDeFila(countries_bd);
  std::erase(candidatos, index_animal_correct);
  BD_Continents::Lista incorrectos;
  while (count(incorrectos) < num_animals) incorrectos.push_back(countries_bd[sacarAlAzar(candidatos)]);
  return incorrectos;
}

std::string CapitalesManager::Pregunta() const {
  return replaceAll(frase(Capitales::CAPITAL_DE), "*country*", countries_bd[index_animal_correct].name);
}

void CapitalesManager::VerificarCorrecta(int button) {
  // The shuffle hides which button is right, so the countries themselves are compared.
  if (array_options[button].EqualsTo(countries_bd[index_animal_correct])) {
    AdicionarCorrecta(1);
    ColocarPalabraEnEscena();
  } else {
    // Kept before the game ends, because the result page's heading is made from it.
    CapitalElegida = array_options[button].capital;
    AdicionarInCorrecta();
  }
}

void CapitalesManager::AdicionarCorrecta(int contar_correcta) {
  Sonidos::PlaySound(Sonidos::BUBBLE_MEDIUM);
  SumarScore(static_cast<float>(contar_correcta));
}

void CapitalesManager::AdicionarInCorrecta() {
  Sonidos::PlaySound(Sonidos::FAIL);
  MostrarResultados();
}

void CapitalesManager::MostrarResultados() {
  Terminar();
  int total = 0;
  // All five continents count, whichever were chosen, so the percentage is of the whole world.
  for (int continent = 0; continent < BD_Continents::CONTINENTES; ++continent)
    total += count(sacarPaisesPorContinente(continent));
  const std::string porcentaje = std::to_string(porcentajeDePaises(manager.score[0], total));
  // The dots of the question give way to the answer: "La capital de Perú es... " becomes "La
  // capital de Perú es Lima ".
  EscribirResultado(CapitalElegida + "???",
                    replaceAll(Pregunta(), "...", " " + countries_bd[index_animal_correct].capital) + "\n" +
                        replaceAll(Glosario::PORCENTAJE(), "*num*", porcentaje));
  manager.ColocarImagenGenerica();
  // The total is added to the score line already on the page, so that line must be written first.
  manager.resultados().txt_your_score.setText(manager.resultados().txt_your_score.text() + "/" +
                                              std::to_string(total));
}
