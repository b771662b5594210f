/*
 * Ties each scene index to the class that runs the screen and to the path of its layout. Both
 * programs start from this table: the players' one passes it on as it is, and the export tool adds
 * one more entry first.
 */
#include "app/pantallas.h"

#include "custom/PersonalizadoManager.h"
#include "engine/Datos_Globales.h"
#include "gameplay/ManagerGameplay.h"
#include "games/riddles/AdivinanzasManager.h"
#include "shell/ChallengeManager.h"
#include "shell/CreditsManager.h"
#include "shell/IntroManager.h"
#include "shell/LoadingManager.h"
#include "shell/ManagerLevelmap.h"
#include "shell/ManagerMenu.h"
#include "shell/OptionsManager.h"
#include "shell/SponsorManager.h"

using platform::prefab;

platform::ScreenTable pantallas() {
  // The table is built anew and returned by value, so a caller can add to its own copy. An added
  // index must differ from these, or it would replace a screen.
  return {
      {Datos_Globales::SCENE_INTRO, prefab<IntroManager>("shell/Intro")},
      {Datos_Globales::SCENE_LOADING, prefab<LoadingManager>("shell/Loading")},
      {Datos_Globales::SCENE_MENU, prefab<ManagerMenu>("shell/Menu")},
      {Datos_Globales::SCENE_GAMEPLAY, prefab<ManagerGameplay>("gameplay/Gameplay")},
      {Datos_Globales::SCENE_LEVELMAP, prefab<ManagerLevelmap>("shell/Levelmap")},
      {Datos_Globales::SCENE_CREDITS, prefab<CreditsManager>("shell/Credits")},
      {Datos_Globales::SCENE_SPONSOR, prefab<SponsorManager>("shell/Sponsor")},
      {Datos_Globales::SCENE_CHALLENGE, prefab<ChallengeManager>("shell/Challenge")},
      {Datos_Globales::SCENE_SETTINGS, prefab<OptionsManager>("shell/Options")},
      {Datos_Globales::SCENE_ADIVINANZAS, prefab<AdivinanzasManager>("games/riddles/PantallaAdivinanzas")},
      {Datos_Globales::SCENE_PERSONALIZADOS, prefab<PersonalizadoManager>("custom/Personalizados")},
  };
}
