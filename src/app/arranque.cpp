// The start-up sequence, run by whichever screen comes up first after the intro.

#include "app/arranque.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "gameplay/ManagerGameplay.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "services/APIs.h"
#include "services/ApiChallenges.h"
#include "services/Publicidad.h"
#include "text/Glosario.h"
#include "varied/fortune/Tarot.h"
#include "widgets/ButtonTestLevelmap.h"
#include "widgets/HostManager.h"

void Datos_Globales::Init(bool iniciar_ads, bool iniciar_apis) {
  if (juego_inicializado) return;
  initTestBDDATA();
  Tarot::Init();
  Sonidos::Init();
  if (iniciar_apis) APIs::Init(APIs::GOOGLEPLAY);
  if (iniciar_ads) Publicidad::init();
  ButtonTestLevelmap::init();
  juego_inicializado = true;
  hay_conexion_a_internet = CheckConnection1(platform::setting("probe_url"));
  loadData();
  // The challenges look their tests up in the stored language, and count the day on the stored counter.
  if (!ApiChallenges::ya_inicio) ApiChallenges::Init();
}

bool Datos_Globales::CheckConnection1(const std::string& URL) {
  constexpr int ESPERA_MS = 5000;
  return platform::probe(URL, ESPERA_MS);
}

void reiniciarProceso() {
  APIs::Reset();
  Publicidad::Reset();
  ApiChallenges::Reset();
  ManagerGameplay::Reset();
  HostManager::Reset();
  Datos_Globales::Reset();
  Tarot::Reset();
  Sonidos::Reset();
  Glosario::Reset();
}
