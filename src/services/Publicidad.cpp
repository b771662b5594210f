/*
 * Decides on a change of scene whether an ad comes first, and which kind. `ElegirPublicidad` keeps
 * the target scene and, once enough time has passed, tries the front of a rotation; a kind with
 * nothing ready passes the turn on, down to the house ad's own scene. An interstitial can appear
 * only after `cacheAds` has requested one, and closing it requests the next.
 */
#include "services/Publicidad.h"

#include <algorithm>

#include "engine/Datos_Globales.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

// The wait between ads shrinks with the days of use, and each limit includes its day: day 3 still
// gives 360, day 4 gives 300 and day 22 gives 135.
float intervalo(int dias_de_uso) {
  if (dias_de_uso <= 3) return 360;
  if (dias_de_uso <= 7) return 300;
  if (dias_de_uso <= 21) return 240;
  return 135;
}

}  // namespace

void Publicidad::init() {
  // Comes first because the services below start with the ids that it reads.
  setup();
  initTime = platform::realTime();
  platform::interstitials().initialize(admob_app_id);
  platform::videoAds().initialize(video_app_id);
}

void Publicidad::setup() {
  // The interstitial is listed twice and so gets two of the four turns.
  arrayAds = {ADMOD_INTERESTITIAL, VIDEO_ADS, ADMOD_INTERESTITIAL, INTERNA};
  admob_interestitial = platform::setting("interstitial_unit_id");
  admob_app_id = platform::setting("interstitial_app_id");
  video_app_id = platform::setting("video_game_id");
  LIMIT_TIME = intervalo(Datos_Globales::cont_dias_app);
}

void Publicidad::Reset() {
  arrayAds.clear();
  LIMIT_TIME = INITIAL_LIMIT_TIME;
  initTime = 0;
  goToScene = 0;
  cargo_publicidad = false;
  Admob_interstitial.reset();
  admob_interestitial = admob_app_id = video_app_id = "";
  rewardedVideoComplete = nullptr;
}

void Publicidad::ElegirPublicidad(int goAfterToScene) {
  goToScene = goAfterToScene;
  // An empty rotation means that `init` has not run. It also starts the clock, so this first call
  // normally goes straight to the scene.
  if (arrayAds.empty()) init();
  if (PasoTiempoPublicidad()) {
    initTime = platform::realTime();
    NextAd();
  } else {
    Datos_Globales::changeScene(goToScene, false);
  }
}

bool Publicidad::PasoTiempoPublicidad() { return platform::realTime() - initTime > LIMIT_TIME; }

void Publicidad::loadAd(int index) {
  // Cleared before each try; the show methods set it only when they had something to show.
  cargo_publicidad = false;
  if (index == VIDEO_ADS) showVideo("");
  if (index == VIDEO_ADS_REWARDED) showVideo("rewardedVideoZone");
  if (index == ADMOD_INTERESTITIAL) showAdmobInterestitial();
  // Has to happen before `NextAd`, or the same kind would be tried again without end.
  colocaralFinal(index);

  if (index == INTERNA) {
    Datos_Globales::changeScene(Datos_Globales::SCENE_SPONSOR, false);
  } else if (cargo_publicidad) {
    Datos_Globales::changeScene(goToScene, false);
  } else {
    // The house ad never misses, so this ends within one turn of the rotation.
    NextAd();
  }
}

void Publicidad::NextAd() { loadAd(arrayAds.front()); }

void Publicidad::colocaralFinal(int ad_index) {
  // Only the first match is removed, so the second interstitial keeps its place.
  if (const auto first = std::ranges::find(arrayAds, ad_index); first != arrayAds.end())
    arrayAds.erase(first);
  arrayAds.push_back(ad_index);
}

void Publicidad::cacheAds() { cacheAdmobInterestitial(); }

void Publicidad::cacheAdmobInterestitial() {
  Admob_interstitial = platform::interstitials().create(admob_interestitial);
  Admob_interstitial->onClosed(HandleOnAdClosed);
  Admob_interstitial->load(
      {{"tag_for_under_age_of_consent", Datos_Globales::es_menor_a_13_anos ? "True" : "False"}});
}

void Publicidad::showAdmobInterestitial() {
  // Leaving `cargo_publicidad` false here makes `loadAd` go on to the next kind.
  if (!Admob_interstitial || !Admob_interstitial->loaded()) return;
  cargo_publicidad = true;
  Admob_interstitial->show();
}

void Publicidad::HandleOnAdClosed() {
  Admob_interstitial.reset();
  cacheAdmobInterestitial();
}

bool Publicidad::isCachedVideo() { return platform::videoAds().ready(); }

void Publicidad::showVideo(const std::string& name) {
  if (!isCachedVideo()) return;
  cargo_publicidad = true;
  // Only a named video reports its result to `HandleShowResult`.
  platform::videoAds().show(name, name.empty() ? nullptr : HandleShowResult);
}

void Publicidad::HandleShowResult(platform::VideoAds::Result result) {
  using enum platform::VideoAds::Result;
  if (result != Finished) {
    platform::log(result == Skipped ? "The rewarded video was skipped" : "The rewarded video failed");
  } else if (rewardedVideoComplete) {
    // Runs only for a video watched to its end. The callback stays set afterwards and would run
    // again for the next one.
    rewardedVideoComplete();
  }
}
