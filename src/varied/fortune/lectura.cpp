#include "varied/fortune/lectura.h"

#include "text/Glosario.h"

namespace {

std::string_view lecturaDelTema(const CartaTarot& carta, int tema, bool derecho) {
  switch (tema) {
    case TEMA_AFECTIVO: return derecho ? carta.afectivo_derecho : carta.afectivo_inverso;
    case TEMA_MATERIAL: return derecho ? carta.material_derecho : carta.material_inverso;
    default: return derecho ? carta.salud_derecho : carta.salud_inverso;
  }
}

}  // namespace

std::string componerLectura(const CartaTarot& carta, int tema, bool derecho) {
  std::string lectura(lecturaDelTema(carta, tema, derecho));
  lectura += Glosario::ADICIONALMENTE();
  lectura += derecho ? carta.espiritual_derecho : carta.espiritual_inverso;
  return lectura;
}
