#pragma once

#include <array>
#include <optional>
#include <vector>

enum Lado { LADO_IZQUIERDO, EN_BOTE, LADO_DERECHO };

/// Where everything is in a river crossing.
struct Travesia {
  /// One for each piece.
  std::vector<Lado> list_index_lado;
  /// A boat under way already counts as being on the bank that it is heading for.
  bool esta_bote_derecha = false;

  [[nodiscard]] Lado orillaDelBote() const { return esta_bote_derecha ? LADO_DERECHO : LADO_IZQUIERDO; }
  /// A passenger counts with the boat's bank.
  [[nodiscard]] Lado orillaDe(int pieza) const;
};

/// Everything has landed on the right bank.
bool todosCruzaron(const Travesia& travesia);

/// The farmer's pieces.
enum Carga { MAIZ, GALLINA, ZORRO };

/// What gets eaten on the bank that the farmer has left, in the order in which it happens.
std::vector<Carga> cargaDevorada(const Travesia& travesia);

enum Persona { MISIONERO, CANIBAL };
inline constexpr std::array PERSONAS = {MISIONERO, CANIBAL, CANIBAL, MISIONERO, MISIONERO, CANIBAL};

/// The bank on which there are missionaries and more cannibals than them, if there is one.
std::optional<Lado> orillaPerdida(const Travesia& travesia);
