#pragma once

#include <string>

#include "games/frame/TestConJuego.h"

/// The rows of a puzzle's `results`.
enum ResultadoDelReto { RETO_INCOMPLETO, RETO_COMPLETO };

/// The data of a logic puzzle that ends either solved or not, and can be tried again.
template <int Id, class Manager>
class TestDeIngenio : public TestConJuego<Id, Manager> {
 protected:
  using TestConJuego<Id, Manager>::TestConJuego;

  /// `prueba` is how the results name the puzzle, and `imagenes` the folder of their pictures.
  void LlenarReto(const std::string& prueba, const std::string& imagenes) {
    this->tipo_test = BD_DATA::TIPO_TEST::Otro;
    this->instructions_test =
        "Este es un Test de Lógica, donde puede poner a prueba su capacidad de razonamiento.\n\n"
        "No se rinda hasta completarlo!";
    this->onlyLandscapeMode = true;
    this->puedeReiniciar = true;
    this->total_question = 0;
    this->results = {
        {"RETO INCOMPLETO!", "Aún no ha completado " + prueba + ", pero no se rinda, usted puede hacerlo!",
         "nc", imagenes + "/resultado1"},
        {"RETO COMPLETO!",
         "Felicidades! Ha logrado completar " + prueba +
             "! Comparta su logro con sus amigos a ver si ellos son capaces de lograrlo!",
         "cm", imagenes + "/resultado2"},
    };
  }
};
