#pragma once

#include <string>
#include <vector>

#include "gameplay/ManagerGameplay.h"
#include "platform/controller.h"
#include "platform/schedule.h"
#include "platform/ui.h"

/// The controller of a game on the test screen. It sets itself up in its constructor and ends with
/// `Terminar`. A game ends once: what it binds through `alPulsar`, `esperar` and `enJuego` does nothing from
/// then on.
class Juego : public platform::Controller {
 protected:
  /// How the game leaves while the result page comes in.
  enum class Salida {
    Instantanea,
    Deslizada,
    /// Slides when the screen is upright, and vanishes when it is turned.
    DeslizadaEnVertical,
    /// Comes back from the right when the screen is upright.
    DeVuelta,
  };

  explicit Juego(ui::Node layout);

  /// One of the game's own texts, by its key in `dic_frases_extras`.
  [[nodiscard]] const std::string& frase(const std::string& clave) const;
  /// The texts whose keys are `prefijo` and a number, from 1 on.
  [[nodiscard]] std::vector<std::string> frases(const std::string& prefijo) const;
  void SumarScore(float scoreOption) { manager.score[0] += scoreOption; }

  [[nodiscard]] bool terminado() const { return manager.terminado(); }
  /// The same action, but only while the game lasts.
  [[nodiscard]] ui::Action enJuego(ui::Action accion) const;
  void alPulsar(const ui::Button& boton, ui::Action accion) const {
    boton.onClick(enJuego(std::move(accion)));
  }
  platform::Task esperar(double segundos, ui::Action accion) const;

  /// Shows the result page and takes the game away. The score, the share code and the answers text are read
  /// now; the result's texts and picture are written afterwards.
  void Terminar(Salida salida = Salida::Instantanea);
  /// Ends at once on one of the test's results, with its share code, texts and picture.
  void TerminarCon(const ResultTest& resultado);
  void EscribirResultado(const std::string& titulo, const std::string& descripcion) const;

  ManagerGameplay& manager = *ManagerGameplay::manager;
  BD_DATA& test_data = *manager.test_data;
  /// Hidden until the game shows its slider.
  ManagerTimeBar& barra_tiempo = manager.barra_tiempo;
  const ui::Node layout;
};
