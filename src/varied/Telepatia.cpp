/*
 * Leads the player through a sum whose outcome it can foresee, and puts one symbol on every cell
 * where that sum can end. The constructor draws the number to add and opens the pages; when the
 * page with the board comes up, ColocarFigurasEnPantalla draws the symbol into simboloActual and
 * fills the cells.
 */
#include "varied/Telepatia.h"

#include "platform/lists.h"
#include "platform/random.h"
#include "platform/unicode.h"

namespace {

// Counted from 0: the fourth page, INSTRUCCIONES_4, sends the player to look for the symbol.
constexpr int PAGINA_DEL_TABLERO = 3;
constexpr int SIMBOLOS_EN_USO = 15;

}  // namespace

void Telepatia::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Telepatia";
  instructions_test = "Este test es muy simple, deja que te sorprenda al leer tu mente...";
  urlResultado = paginaDeResultado("telepatia");
  onlyLandscapeMode = true;
  puedeReiniciar = true;
  dic_frases_extras = {
      {INSTRUCCIONES_1,
       "Piensa en un número de dos cifras\n"
       "<color=#C51CDB>(ejemplo: 73)</color>\n\n"
       "<color=#111111><size=30>(No se lo digas a nadie)</size></color>"},
      {INSTRUCCIONES_2,
       "Suma las dos cifras <color=#C51CDB>*</color>\n"
       "y réstalas al número original  <color=#C51CDB>**</color>\n"
       "<color=#C51CDB><size=30>* Ejemplo: Si tu número es 73, suma: 7 + 3 = 10 \n"
       "** y resta el resultado anterior al original: 73 - 10 = 63</size></color>"},
      {INSTRUCCIONES_3, "Sumale *number* al resultado anterior\n\n(No se lo digas a nadie)"},
      {INSTRUCCIONES_4,
       "Busca el símbolo que corresponde al resultado que obtuviste.\n"
       "<color=#111111><size=30>(Sin tocarlo)</size></color>"},
      {INSTRUCCIONES_5,
       "Concéntrate en el símbolo que obtuviste\n\n"
       "<color=#111111><size=30>(No se lo digas a nadie)</size></color>"},
      {INSTRUCCIONES_6, "El símbolo que está en tu mente es..."},
  };
}

TelepatiaManager::TelepatiaManager(const ui::Node& layout)
    : TrucoDeTelepatia(layout, Telepatia::INSTRUCCIONES_6), random_offset_number(platform::randomInt(1, 3)) {
  // Set before Abrir(), so that it is in place for the first page too.
  instrucciones.alMostrar = [this](int indexPagina) {
    img_host.setPicture(platform::randomItem(list_sprites_host));
    if (indexPagina == PAGINA_DEL_TABLERO) ColocarFigurasEnPantalla();
  };
  instrucciones.Abrir({
      frase(Telepatia::INSTRUCCIONES_1),
      frase(Telepatia::INSTRUCCIONES_2),
      replaceAll(frase(Telepatia::INSTRUCCIONES_3), "*number*", std::to_string(random_offset_number)),
      frase(Telepatia::INSTRUCCIONES_4),
      frase(Telepatia::INSTRUCCIONES_5),
  });
}

void TelepatiaManager::ColocarFigurasEnPantalla() {
  const auto list_sprites_fondo_simbolos = platform::loadSheet("graphics/games/telepathy/number_cells");
  // Needs a sheet of at least 15 symbols, as at() throws beyond its end.
  const auto sortearSimbolo = [this] {
    return list_sprites_simbolos.at(platform::randomInt(0, SIMBOLOS_EN_USO - 1));
  };
  simboloActual = sortearSimbolo();
  for (auto [i, casilla] : indexed(casillas)) {
    const int numero = 99 - i;
    // The number 73 gives 73 - 10 = 63, and with 2 added 65; (65 - 2) % 9 is 0, so cell 65 gets
    // the symbol. The bounds drop 2 and 92, which also pass the remainder test but which no
    // two-digit number leads to.
    const bool alcanzable = numero >= 9 && numero <= 88 && (numero - random_offset_number) % 9 == 0;
    casilla.setPicture(platform::randomItem(list_sprites_fondo_simbolos));
    // The other cells draw freely and may show the same symbol by chance.
    casilla.get<ui::Image>("img_simbolo").setPicture(alcanzable ? simboloActual : sortearSimbolo());
    casilla.get<ui::Text>("txt_numero").setText(std::to_string(numero));
  }
  ventanaImagenesSimbolos.show();
}
