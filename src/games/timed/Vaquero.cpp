/*
 * Animates a duellist by swapping pictures over time. Walks and pose sequences share one task,
 * which each new action cancels first, so two never compete for the figure.
 */
#include "games/timed/Vaquero.h"

#include <algorithm>

#include "platform/lists.h"

namespace {

constexpr double DURACION_CAMINATA = 1.5;
// Three rounds of the four walking pictures.
constexpr int PASOS = 12;

}  // namespace

void Vaquero::Posar(const std::string& pose) const {
  figura_.setPicture("Characters/cowboy_red/" + pose);
  personaje_.Aplicar();
}

void Vaquero::Quieto() {
  animacion_.cancel();
  Posar(isTarget ? "target" : "stand");
}

void Vaquero::Animar(const std::vector<std::string>& poses, double segundos) {
  animacion_.cancel();
  Posar(poses.front());
  animacion_ = ui::tween({segundos, 0, ui::Ease::Linear}, [this, poses](float t) {
    // Seven poses in 0.42 s last 0.06 s each. At t = 1 the index would be 7, so it is capped at 6,
    // the last pose.
    Posar(poses[std::min(static_cast<int>(t * static_cast<float>(poses.size())), count(poses) - 1)]);
  });
}

void Vaquero::Caminar(ui::Action alLlegar) {
  const auto paso = [this](float avance) {
    personaje_.set("avance", avance);
    // Halfway, 0.5 * 12 is 6, and 6 % 4 + 1 gives "walk3".
    Posar("walk" + std::to_string(static_cast<int>(avance * PASOS) % 4 + 1));
  };
  animacion_.cancel();
  paso(0);
  animacion_ =
      ui::tween({DURACION_CAMINATA, 0, ui::Ease::Linear}, paso, [this, alLlegar = std::move(alLlegar)] {
        // He stands still first, so that whatever the callback starts is not overwritten.
        Quieto();
        if (alLlegar) alLlegar();
      });
}

void Vaquero::Apuntar() {
  animacion_.cancel();
  if (!isTarget) Posar("ready");
}

void Vaquero::Disparar() {
  if (isTarget) return Quieto();
  Animar({"draw", "shoot", "shoot", "shoot", "shoot", "shoot", "smoke"}, 0.42);
}

void Vaquero::Caer() { Animar({"hit", "hit", "fall", "down"}, 0.6); }

void Vaquero::Celebrar() { Animar({"win1", "win2", "win1", "win2", "win1", "win2", "win1"}, 1.6); }

void Vaquero::HacerDeBlanco() {
  // Set before Quieto, which picks the pose by it.
  isTarget = true;
  personaje_.set("avance", 1);
  Quieto();
}
