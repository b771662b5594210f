#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"
#include "widgets/ReSkinAnimation.h"

/// One of the duellists. Whatever he starts to do ends what he was doing.
class Vaquero {
 public:
  explicit Vaquero(ReSkinAnimation personaje) : personaje_(std::move(personaje)) { Posar("stand"); }
  Vaquero(const Vaquero&) = delete;
  Vaquero& operator=(const Vaquero&) = delete;

  /// From his first mark to his second.
  void Caminar(ui::Action alLlegar = {});
  void Apuntar();
  void Disparar();
  void Caer();
  void Celebrar();
  /// Puts him on his second mark as a target, who never draws and waits with his hands up.
  void HacerDeBlanco();

 private:
  void Posar(const std::string& pose) const;
  void Quieto();
  /// Goes through the poses and stays in the last.
  void Animar(const std::vector<std::string>& poses, double segundos);

  const ReSkinAnimation personaje_;
  const ui::Image figura_ = personaje_.get<ui::Image>("figura");
  bool isTarget = false;
  ui::Task animacion_;
};
