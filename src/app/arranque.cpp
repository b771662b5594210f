// The start-up sequence, run by whichever screen comes up first after the intro.

#include "app/arranque.h"

#include "engine/Datos_Globales.h"
#include "engine/Sonidos.h"
#include "platform/settings.h"
#include "platform/web.h"
#include "services/ApiChallenges.h"
#include "text/Glosario.h"

void Datos_Globales::Init([[maybe_unused]] bool iniciar_ads, [[maybe_unused]] bool iniciar_apis) {
  if (juego_inicializado) return;
  initTestBDDATA();
  Sonidos::Init();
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
  ApiChallenges::Reset();
  Datos_Globales::Reset();
  Sonidos::Reset();
  Glosario::Reset();
}
