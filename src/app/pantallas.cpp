#include "app/pantallas.h"

#include "engine/Datos_Globales.h"
#include "gameplay/ManagerGameplay.h"
#include "shell/ManagerLevelmap.h"

using platform::prefab;

platform::ScreenTable pantallas() {
  return {
      {Datos_Globales::SCENE_GAMEPLAY, prefab<ManagerGameplay>("gameplay/Gameplay")},
      {Datos_Globales::SCENE_LEVELMAP, prefab<ManagerLevelmap>("shell/Levelmap")},
  };
}
