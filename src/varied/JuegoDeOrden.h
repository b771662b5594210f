#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"

/// The rows that list an order on the result page.
class ResultadosPrioridadesManager {
 public:
  struct Fila {
    std::string imagen_izq;
    std::string imagen_der;
    std::string nombre;
  };

  /// Makes the view as the last child of `padre`.
  ResultadosPrioridadesManager(const ui::Node& padre, const std::vector<Fila>& filas);

  const ui::Node vista;
  const std::vector<ui::Text> list_text = vista.all<ui::Text>("list_text");
};

/// A test in which the player puts five things in order. Thing k stands for result k.
class JuegoDeOrden : public Juego {
 protected:
  explicit JuegoDeOrden(const ui::Node& layout);

  [[nodiscard]] virtual ResultadosPrioridadesManager::Fila FilaDe(int cosa) const = 0;
  /// Ends on the result of the first thing, and lists them all.
  ResultadosPrioridadesManager TerminarConOrden(const std::vector<int>& orden);
};

/// The key of the text that heads the rows.
inline constexpr const char* EXPLICACION_ELECCION = "EXPLICACION_ELECCION";

/// Fills in what the data of both tests have in common.
void llenarTestDeOrden(BD_DATA& test);
