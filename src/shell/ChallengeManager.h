#pragma once

#include "shell/ChallengeButton.h"
#include "shell/Pantalla.h"
#include "widgets/HostManager.h"
#include "widgets/UserLevelChallenge.h"

/// The day's challenges, with the points and the level that they have earned so far.
class ChallengeManager final : public Pantalla {
 public:
  explicit ChallengeManager(const ui::Node& raiz);

 private:
  static void ColocarReto(int indexReto, ChallengeButton boton);
  void ActualizarPuntosActuales() const;
  static void OnClickChallenge(int indexReto, int indexGame);
  static void OnMenu();
  static void OnClickRanking();
  void OnClickRecover();

  const ui::Button bt_recover = layout.get<ui::Button>("bt_recover");
  const HostManager host{layout.get<ui::Image>("host")};
  UserLevelChallenge userLevel{layout.get("userLevel")};
};
