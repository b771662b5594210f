/*
 * Performs a trick in which a few moves lead from a freely chosen start to a known cell of a 4 by
 * 4 board. ColocarFigurasEnPantalla draws two colours, lays out the pattern turned by giro and
 * keeps the symbol of the last cell in simboloActual. EscribirPaginas then writes the moves, and
 * Completar turns their directions. Board and text agree only while both use the same giro,
 * colours and index_posiciones_respuesta.
 */
#include "varied/Telepatia2.h"

#include <array>
#include <string_view>

#include "games/frame/sorteo.h"
#include "platform/lists.h"
#include "platform/random.h"
#include "platform/unicode.h"
#include "text/Glosario.h"

namespace {

constexpr int LADO = 4;
/// The board before it is turned: 0 is the first colour, and 2 the cell to which the four moves lead.
constexpr std::array<std::string_view, LADO> PATRON = {"0111", "1000", "1021", "1000"};

/// Whether a step to the right and a step down follow, and the cell in which they end.
struct Final {
  bool derecha;
  bool abajo;
  int casilla;
};
// Counted before the turn: from cell 10, a step right adds 1 and a step down adds LADO, so both
// give 15.
constexpr std::array<Final, 4> list_posiciones_respuesta = {
    {{false, false, 10}, {true, false, 11}, {false, true, 14}, {true, true, 15}}};

/// In the order of the cells' pictures.
constexpr std::array list_colores = {&Glosario::AZUL, &Glosario::MORADO, &Glosario::ROJO, &Glosario::AMARILLO,
                                     &Glosario::VERDE};
// Clockwise from up, so that adding giro to an index turns the direction as girar() turns the
// cells.
constexpr std::array list_direcciones = {&Glosario::ARRIBA, &Glosario::DERECHA, &Glosario::ABAJO,
                                         &Glosario::IZQUIERDA};

/// Where a cell lies after some quarter turns clockwise.
int girar(int casilla, int giro) {
  // Row r and column c become row c and column 3 - r: cell 1 goes to 7, and cell 10 to 9.
  for (; giro > 0; --giro) casilla = (casilla % LADO) * LADO + (LADO - 1 - casilla / LADO);
  return casilla;
}

}  // namespace

void Telepatia2::Llenar() {
  tipo_test = TIPO_TEST::Otro;
  testTitle = "Test de Telepatia 2";
  instructions_test =
      "Este test es muy simple, deja que te sorprenda al leer tu mente de nuevo con este test...";
  urlResultado = paginaDeResultado("telepatia2");
  onlyLandscapeMode = true;
  puedeReiniciar = true;
  dic_frases_extras = {
      {INSTRUCCIONES_1,
       "Mentalmente, elige un símbolo de cualquier cuadro color2\n"
       "<color=#C51CDB>(sin tocarlo ni decirle a nadie cuál es)</color>"},
      {INSTRUCCIONES_2,
       "Ahora desplázate mentalmente en la dirección: dir1 o dir3 hasta el cuadro color1 más cercano"},
      {INSTRUCCIONES_3, "Ahora dir0 o dir2 hasta el cuadro color2 más cercano"},
      {INSTRUCCIONES_4,
       "Ahora desplázate diagonalmente hasta el cuadro color1 más cercano. Recuerda que yo no se cuál fue tu "
       "símbolo inicial."},
      {INSTRUCCIONES_5,
       "Ahora desplázate dir2 o dir1 hasta el cuadro color2 más cercano. Recuerda que ignoro donde "
       "comenzaste y dónde estás ahora..."},
      {INSTRUCCIONES_6,
       "Concéntrate en el símbolo de tu cuadro actual \n"
       "<color=#C51CDB>(sin tocarlo ni decirle a nadie cuál es)</color>"},
      {INSTRUCCIONES_7, "Desplázate un cuadro en la dirección: dir1"},
      {INSTRUCCIONES_8, "El símbolo que está en tu mente es..."},
  };
}

Telepatia2Manager::Telepatia2Manager(const ui::Node& layout)
    : TrucoDeTelepatia(layout, Telepatia2::INSTRUCCIONES_8),
      giro(platform::randomIndex(list_direcciones)),
      index_posiciones_respuesta(platform::randomIndex(list_posiciones_respuesta)) {
  // The board comes first, as the pages name the colours that it draws.
  ColocarFigurasEnPantalla();
  instrucciones.Abrir(EscribirPaginas());
}

void Telepatia2Manager::ColocarFigurasEnPantalla() {
  color1 = platform::randomIndex(list_colores);
  // Leaves out color1, because with two equal colours the pattern, and so the moves, would mean
  // nothing.
  color2 = sortearSalvo(0, count(list_colores) - 1, color1);

  const auto list_sprites_fondo_simbolos = platform::loadSheet("graphics/games/telepathy/grid_cells");
  const std::vector<platform::Sprite> simbolos = sortear(list_sprites_simbolos, count(casillas));
  for (auto [i, simbolo] : indexed(simbolos)) {
    // Only the cell on the screen is turned; i stays the place in the pattern.
    const ui::Image& casilla = casillas[girar(i, giro)];
    casilla.setPicture(
        list_sprites_fondo_simbolos.at(PATRON.at(i / LADO)[i % LADO] == '0' ? color1 : color2));
    casilla.get<ui::Image>("img_simbolo").setPicture(simbolo);
  }
  // No turn is needed here, as simbolos is still in the order of the pattern.
  simboloActual = simbolos[list_posiciones_respuesta.at(index_posiciones_respuesta).casilla];
}

// Gives six to eight pages. Without a turn, a start in cell 1 goes left to 0, down to 4,
// diagonally to 9 and right to 10, from where the extra steps begin.
std::vector<std::string> Telepatia2Manager::EscribirPaginas() const {
  std::vector<std::string> paginas;
  for (const char* clave :
       {Telepatia2::INSTRUCCIONES_1, Telepatia2::INSTRUCCIONES_2, Telepatia2::INSTRUCCIONES_3,
        Telepatia2::INSTRUCCIONES_4, Telepatia2::INSTRUCCIONES_5})
    paginas.push_back(Completar(frase(clave)));

  const Final& pasos = list_posiciones_respuesta.at(index_posiciones_respuesta);
  const std::string& paso = frase(Telepatia2::INSTRUCCIONES_7);
  if (pasos.derecha) paginas.push_back(Completar(paso));
  // The sentence speaks of dir1, so the step down swaps in dir2 before Completar() puts the words.
  if (pasos.abajo) paginas.push_back(Completar(replaceAll(paso, "dir1", "dir2")));
  paginas.push_back(frase(Telepatia2::INSTRUCCIONES_6));
  return paginas;
}

std::string Telepatia2Manager::Completar(std::string texto) const {
  texto = replaceAll(texto, "color1", (*list_colores.at(color1))());
  texto = replaceAll(texto, "color2", (*list_colores.at(color2))());
  // With giro 1, dir1 takes entry 2, ABAJO: right on the pattern is down on the turned board.
  for (int i = 0; i < count(list_direcciones); ++i)
    texto = replaceAll(texto, "dir" + std::to_string(i),
                       (*list_direcciones.at((i + giro) % count(list_direcciones)))());
  return texto;
}
