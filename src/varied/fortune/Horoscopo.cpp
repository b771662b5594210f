/*
 * Gives each sign one tarot reading per day and keeps the draw in the platform store. LoadData
 * restores the last draw and lets ChangeDataHoroscopo replace it if it is from another day or
 * incomplete. The manager then only looks up the chosen sign. SIGNOS and the three stored lists
 * share one index, so position 2 is Aries in all of them.
 */
#include "varied/fortune/Horoscopo.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "games/frame/sorteo.h"
#include "platform/clock.h"
#include "platform/digits.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "varied/fortune/Tarot.h"
#include "varied/fortune/lectura.h"

namespace {

// Each key holds one part of the same draw, so the four are read and written together.
constexpr const char* CLAVE_DIA = "lastDayHoroscopo2";
constexpr const char* CLAVE_CARTAS = "array_horoscopos_diarios2";
constexpr const char* CLAVE_TEMAS = "array_eleccion_temas2";
constexpr const char* CLAVE_LADOS = "array_eleccion_positivo2";

/// The stored draw follows this order.
constexpr std::array SIGNOS = {
    Horoscopo::SIGNO_ACUARIO,  Horoscopo::SIGNO_PISCIS,    Horoscopo::SIGNO_ARIES,
    Horoscopo::SIGNO_TAURO,    Horoscopo::SIGNO_GEMINIS,   Horoscopo::SIGNO_CANCER,
    Horoscopo::SIGNO_LEO,      Horoscopo::SIGNO_VIRGO,     Horoscopo::SIGNO_LIBRA,
    Horoscopo::SIGNO_ESCORPIO, Horoscopo::SIGNO_SAGITARIO, Horoscopo::SIGNO_CAPRICORNIO};
// The index of a chosen sign is also used on the drawn lists, so a sign without a draw would read
// past their end.
static_assert(SIGNOS.size() == Horoscopo::num_horoscopos_diarios);

/// As "dd/MM/yyyy".
std::string fechaDeHoy() {
  const platform::Date hoy = platform::today();
  return twoDigits(hoy.day) + "/" + twoDigits(hoy.month) + "/" + std::to_string(hoy.year);
}

}  // namespace

void Horoscopo::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Horoscopo";
  instructions_test = "Aquí podrás revisar tu horoscopo diariamente...";
  urlTest = platform::setting("web_host") + "/test_horoscopo.php";
  urlResultado = paginaDeResultado("horoscopo");
  puedeReiniciar = true;
  total_question = 0;
  range_results = {0, 1, 2, 3, 4};
  dic_frases_extras = {
      {DAILY_HOROSCOPE, "Horóscopo diario"},
      {SIGNO_ACUARIO, "Acuario"},
      {SIGNO_PISCIS, "Piscis"},
      {SIGNO_ARIES, "Aries"},
      {SIGNO_TAURO, "Tauro"},
      {SIGNO_GEMINIS, "Geminis"},
      {SIGNO_CANCER, "Cancer"},
      {SIGNO_LEO, "Leo"},
      {SIGNO_VIRGO, "Virgo"},
      {SIGNO_LIBRA, "Libra"},
      {SIGNO_ESCORPIO, "Escorpio"},
      {SIGNO_SAGITARIO, "Sagitario"},
      {SIGNO_CAPRICORNIO, "Capricornio"},
  };
}

// The stored values are taken as they come, and the last call checks them, so it has to follow all
// four reads.
void Horoscopo::LoadData() {
  BD_DATA::LoadData();
  const platform::Store& store = platform::store();
  lastDay = store.get<std::string>(CLAVE_DIA);
  array_index_horoscopo_diarios = store.get<std::vector<int>>(CLAVE_CARTAS);
  array_eleccion_temas = store.get<std::vector<int>>(CLAVE_TEMAS);
  array_eleccion_positivo = store.get<std::vector<bool>>(CLAVE_LADOS);
  ChangeDataHoroscopo();
}

void Horoscopo::SaveData() {
  BD_DATA::SaveData();
  platform::Store& store = platform::store();
  store.set(CLAVE_DIA, lastDay);
  store.set(CLAVE_CARTAS, array_index_horoscopo_diarios);
  store.set(CLAVE_TEMAS, array_eleccion_temas);
  store.set(CLAVE_LADOS, array_eleccion_positivo);
}

// Leaves a complete draw of today untouched, which is what keeps a sign's reading the same across
// restarts. Otherwise it draws all twelve signs again and saves at once. The deck has to be filled
// first, as both the check and the draw depend on its size.
void Horoscopo::ChangeDataHoroscopo() {
  // Start-up builds the tests before the deck.
  if (Tarot::array_cartas_tarot.empty()) Tarot::Init();
  // The time suffix is part of the stored format. Without it the text would not match a saved day
  // and the draw would be repeated.
  const std::string hoy = fechaDeHoy() + " 00:00:00";
  if (hoy == lastDay && TiradaCompleta()) return;

  lastDay = hoy;
  // The draw works on positions 0 to size - 1 rather than on cards, so the result can be stored as
  // plain integers.
  std::vector<int> posiciones(Tarot::array_cartas_tarot.size());
  std::iota(posiciones.begin(), posiciones.end(), 0);
  array_index_horoscopo_diarios = sortear(posiciones, num_horoscopos_diarios);
  // The loop below appends, so without clearing, the old entries would keep the first twelve
  // places and still be the ones read.
  array_eleccion_temas.clear();
  array_eleccion_positivo.clear();
  for (int signo = 0; signo < num_horoscopos_diarios; ++signo) {
    // Only these two topics are drawn, and TiradaCompleta accepts no others. A third one added
    // here must be added there too, or its draws would be rejected at the next load.
    array_eleccion_temas.push_back(platform::randomFloat(0, 1) > 0.5F ? TEMA_MATERIAL : TEMA_SALUD);
    // About three cards in four come out upright: 0.3 is upright, 0.2 is reversed.
    array_eleccion_positivo.push_back(platform::randomFloat(0, 1) > 0.25F);
  }
  SaveData();
}

// Besides the lengths, it checks that the stored positions still fit the deck, which may have
// changed size since they were saved. The upright flags need only the right count, as either value
// is valid.
bool Horoscopo::TiradaCompleta() const {
  const auto esCarta = [](int posicion) { return inRange(posicion, Tarot::array_cartas_tarot); };
  const auto esTema = [](int tema) { return tema == TEMA_MATERIAL || tema == TEMA_SALUD; };
  return count(array_index_horoscopo_diarios) == num_horoscopos_diarios &&
         count(array_eleccion_temas) == num_horoscopos_diarios &&
         count(array_eleccion_positivo) == num_horoscopos_diarios &&
         std::ranges::all_of(array_index_horoscopo_diarios, esCarta) &&
         std::ranges::all_of(array_eleccion_temas, esTema);
}

HoroscopoManager::HoroscopoManager(const ui::Node& layout)
    : Oraculo(layout, "graphics/Tests/TestHoroscopo/signos", SIGNOS) {
  layout.get<ui::Text>("txt_comentario").setText(frase(Horoscopo::DAILY_HOROSCOPE));
}

void HoroscopoManager::MostrarResultados() {
  // A cast to a reference throws std::bad_cast if the test is of another type, so this manager
  // works only with Horoscopo data.
  const auto& tirada = dynamic_cast<const Horoscopo&>(test_data);
  const int signo = indexSignoElegido;
  const CartaTarot& carta = Tarot::array_cartas_tarot.at(tirada.array_index_horoscopo_diarios[signo]);
  TerminarConLectura(
      nombres_signo[signo] + "\n" + fechaDeHoy(),
      componerLectura(carta, tirada.array_eleccion_temas[signo], tirada.array_eleccion_positivo[signo]));
}
