/*
 * Lays out an answer as slots and letter tiles, and judges it once the slots are full. `Sortear`
 * prepares the lines and letters without touching the scene; `ColocarPalabraEnEscena` then clears
 * the previous board, places the slots and hands slots and tiles to `Fichas`. Each tap goes
 * through `OnClickButton`, which ends in a shake or in the `al_acertar_` callback. Slots and tiles
 * come from the same pool, so a reset must come before the next layout.
 */
#include "games/riddles/TableroDeLetras.h"

#include <stdexcept>

#include "engine/Sonidos.h"
#include "games/riddles/letras.h"
#include "platform/unicode.h"

namespace {

constexpr int TECLAS = 50;
constexpr int ANCHO_DE_LINEA = 14;
// Tile 8 takes order 0 and tile 9 order 1, so sixteen tiles end up as 8 to 15 followed by 0 to 7.
constexpr int OPCIONES_POR_FILA = 8;

bool vieneEscrita(const std::string& letra) { return letra == " " || letra == "-" || letra == "'"; }

bool vieneEscritaEn(const Tecla& casilla) { return vieneEscrita(casilla.letra()); }

}  // namespace

TableroDeLetras::TableroDeLetras(ui::Node layout, ui::Action alAcertar)
    : containerToShake(std::move(layout)), al_acertar_(std::move(alAcertar)) {}

// The first `teclas_usadas_` pieces are taken. The reference lasts only until the pool next grows,
// so callers copy the piece at once.
const Tecla& TableroDeLetras::SacarTecla() {
  if (teclas_usadas_ == count(list_teclas_totales)) {
    if (teclas_usadas_ == TECLAS) throw std::out_of_range("the board has no piece left");
    list_teclas_totales.emplace_back(plantilla.create(teclas_totales));
  }
  return list_teclas_totales[teclas_usadas_++];
}

// The shake is cancelled before the offset is cleared, or it could move the board again. The pool
// itself is kept; only its count of used pieces returns to zero.
void TableroDeLetras::ResetTeclas() {
  temblor_.cancel();
  containerToShake.setOffset({});
  if (fichas_) fichas_->Reiniciar();
  fichas_.reset();
  for (const Tecla& tecla : list_teclas_totales) {
    tecla.Reset();
    tecla.rect.setParent(teclas_totales);
  }
  teclas_usadas_ = 0;
  list_teclas_adivinar.clear();
  list_teclas_opciones.clear();
}

TableroDeLetras::Palabra TableroDeLetras::Sortear(const std::string& respuesta) {
  Palabra palabra{ConvertirTexto(utf8::upper(QuitarAcentosYCaracteresRaros(respuesta)), ANCHO_DE_LINEA), {}};
  // The slots that take a tile, in reading order: every character but the spaces and marks.
  std::vector<std::string> letras;
  // The space left by the wrap is dropped, or `CargarPalabraVacia` would take it for the one
  // before the last word and leave that stretch empty.
  for (std::string& renglon : palabra.renglones) {
    if (renglon.ends_with(' ')) renglon.pop_back();
    for (const std::string& letra : utf8::characters(renglon))
      if (!vieneEscrita(letra)) letras.push_back(letra);
  }
  palabra.opciones = sortearOpciones(letras);
  return palabra;
}

// The fixed marks must leave `list_teclas_adivinar` before `CrearOpciones`, which passes what
// remains there to `Fichas` as the slots to fill. An answer with more lines than the layout makes
// `at` throw.
void TableroDeLetras::ColocarPalabraEnEscena(const Palabra& palabra) {
  ResetTeclas();
  int mas_larga = 1;
  for (auto [i, renglon] : indexed(palabra.renglones)) {
    CargarPalabraVacia(renglon, lineas.at(i));
    for (const std::string& trozo : split(renglon, " "))
      mas_larga = std::max(mas_larga, utf8::length(replaceAll(trozo, "-", "")));
  }
  teclas_a_adivinar.set("palabraMasLarga", mas_larga);
  AsignarEspacionEnBlanco();
  CrearOpciones(palabra.opciones);
}

void TableroDeLetras::CargarPalabraVacia(const std::string& word, const ui::Node& linea) {
  const auto cargar = [this](const std::string& texto, const ui::Node& tramo) {
    for (const std::string& letra : utf8::characters(texto))
      list_teclas_adivinar.emplace_back(SacarTecla()).Colocar(tramo, letra, Tecla::TECLA_VACIA);
  };
  // The last word has a row of its own, which the layout drops below the rest on a narrow screen.
  const std::vector<ui::Node> tramos = linea.all("tramo");
  // The space at the split gets no piece: "EL GATO NEGRO" becomes "EL GATO" and "NEGRO". Without a
  // space, the whole line goes to the first stretch.
  const std::size_t espacio = word.rfind(' ');
  cargar(word.substr(0, espacio), tramos.front());
  if (espacio != std::string::npos) cargar(word.substr(espacio + 1), tramos.back());
}

void TableroDeLetras::AsignarEspacionEnBlanco() {
  for (const Tecla& casilla : list_teclas_adivinar)
    if (vieneEscritaEn(casilla)) casilla.ChangeImage(Tecla::TECLA_FIJA);
  // Only the list forgets them; the pieces stay on screen, and in use, until the next reset.
  std::erase_if(list_teclas_adivinar, vieneEscritaEn);
}

void TableroDeLetras::CrearOpciones(const std::vector<std::string>& letras) {
  std::vector<ui::Node> casillas;
  for (const Tecla& casilla : list_teclas_adivinar) casillas.push_back(casilla.rect);
  std::vector<ui::Button> botones;
  for (const std::string& letra : letras) {
    const int i = count(botones);
    const Tecla& tecla = list_teclas_opciones.emplace_back(SacarTecla());
    tecla.Colocar(teclas_opciones, letra, Tecla::TECLA_AFUERA);
    // Each new row goes above the one before it.
    tecla.rect.setOrder(i % OPCIONES_POR_FILA);
    // `i` is the tile's place both in `list_teclas_opciones` and in the buttons given to `Fichas`,
    // so the two must be filled in step.
    tecla.button.onClick([this, i] { OnClickButton(i); });
    botones.push_back(tecla.button);
  }
  teclas_opciones.set("piezas", count(botones));
  fichas_.emplace(containerToShake, botones, casillas);
}

void TableroDeLetras::OnClickButton(int tecla) {
  Fichas& fichas = fichas_.value();
  fichas.Pulsar(tecla);
  if (!fichas.completas()) return;
  if (!EsPalabraCorrecta()) return ShakeScreen();
  DejarSoloLaRespuesta();
  al_acertar_();
}

// Compares letters, not tiles: if two tiles carry an A, either one fits either A slot.
bool TableroDeLetras::EsPalabraCorrecta() const {
  return std::ranges::equal(list_teclas_adivinar, fichas_.value().escogidas(),
                            [this](const Tecla& casilla, int tecla) {
                              return casilla.letra() == list_teclas_opciones[tecla].letra();
                            });
}

void TableroDeLetras::DejarSoloLaRespuesta() const {
  for (auto [i, tecla] : indexed(list_teclas_opciones)) {
    if (fichas_.value().colocada(i))
      tecla.Bloquear(true);
    else
      tecla.Reset();
  }
}

void TableroDeLetras::ShakeScreen() {
  Sonidos::PlaySound(Sonidos::FAIL);
  temblor_.cancel();
  temblor_ = ui::shake(containerToShake, 4, 0.5);
}
