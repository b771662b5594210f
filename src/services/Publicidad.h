#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts.h"

/// The gate on the way out of a screen: once an interval has passed, it shows the next advert of a rotation.
class Publicidad {
 public:
  static constexpr int VIDEO_ADS = 0;
  static constexpr int VIDEO_ADS_REWARDED = 1;
  static constexpr int ADMOD_INTERESTITIAL = 2;
  /// The house ad, a screen of our own.
  static constexpr int INTERNA = 3;
  static constexpr float INITIAL_LIMIT_TIME = 300;

  /// The rotation; its first kind is the next to try.
  static inline std::vector<int> arrayAds;
  /// Seconds between adverts.
  static inline float LIMIT_TIME = INITIAL_LIMIT_TIME;
  /// The running time of the last decision.
  static inline double initTime = 0;
  static inline int goToScene = 0;
  /// The last attempt put an advert on screen.
  static inline bool cargo_publicidad = false;
  static inline std::unique_ptr<platform::Interstitial> Admob_interstitial;
  static inline std::string admob_interestitial, admob_app_id, video_app_id;
  static inline std::function<void()> rewardedVideoComplete;

  static void init();
  static void setup();
  /// Back to the state of a new process.
  static void Reset();

  /// Goes to a screen, by way of an advert if one is due.
  static void ElegirPublicidad(int goAfterToScene);
  [[nodiscard]] static bool PasoTiempoPublicidad();

  static void loadAd(int index);
  static void NextAd();
  static void colocaralFinal(int ad_index);

  static void cacheAds();
  static void cacheAdmobInterestitial();
  static void showAdmobInterestitial();
  static void HandleOnAdClosed();

  [[nodiscard]] static bool isCachedVideo();
  /// The empty name stands for the default placement.
  static void showVideo(const std::string& name);
  static void HandleShowResult(platform::VideoAds::Result result);
};
