#pragma once

#include <string>
#include <vector>

#include "games/frame/Juego.h"
#include "games/frame/TestConJuego.h"
#include "games/frame/reglas.h"
#include "text/Glosario.h"

/// Two small games side by side, each against a countdown of its own. A slip in either ends both.
class MultiTareaManager : public Juego {
 public:
  /// How far one of the two games has hardened, at its start: its time shrinks by the factor alone, even from
  /// a starting time above 10 s.
  static constexpr Dificultad DIFICULTAD_INICIAL{.restaSobreDiez = false};
  /// A right answer in one game: at its 3rd, 5th, 7th... its time shrinks by 3 %.
  static void Endurecer(Dificultad& dificultad);

 protected:
  /// One of the two games: its countdown, and how far it has hardened.
  struct Tarea {
    ManagerTimeBar time_bar;
    Dificultad dificultad = DIFICULTAD_INICIAL;

    void Cronometrar() { time_bar.PutTimer(dificultad.TIME_DEFAULT); }
  };

  explicit MultiTareaManager(const ui::Node& layout);

  /// Each deals the next item of its game and restarts that game's countdown.
  virtual void ResetearMiniGame1() = 0;
  virtual void ResetearMiniGame2() = 0;
  void RevisarRespuesta1(bool esCorrecta);
  void RevisarRespuesta2(bool esCorrecta);
  /// Scores a right answer, or ends the game on a wrong one. Gives `esCorrecta` back.
  bool Puntuar(Tarea& tarea, bool esCorrecta);

  using Revision = void (MultiTareaManager::*)(bool esCorrecta);
  /// Labels the buttons with the options, of which `correcta` answers rightly.
  void Ofrecer(const std::vector<ui::Button>& botones, const Textos& opciones, const std::string& correcta,
               Revision revisar);
  void OfrecerSiONo(bool cierto, Revision revisar);

  Tarea tarea1{ManagerTimeBar{layout.get<ui::Slider>("time_bar1")}};
  Tarea tarea2{ManagerTimeBar{layout.get<ui::Slider>("time_bar2")}};

 private:
  void MostrarResultados(const Glosario::Fila& titulo);
};

/// What the data of the three multitask tests have in common.
struct MultiTarea {
  static constexpr const char* COMENTARIO_RESULTADO = "COMENTARIO_RESULTADO";
  static const Glosario::Fila INSTRUCTIONS_TEST;

  /// Adds to the texts that the test has already.
  static void LlenarComun(BD_DATA& test);
};
