#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/audio.h"

/// The sound effects: one player for each name, kept across screens. Silent until `Init`.
struct Sonidos {
  static constexpr const char* BOTON = "sfx_boton";
  static constexpr const char* COMODIN = "sfx_comodin";
  static constexpr const char* SLIDE = "sfx_slide";
  static constexpr const char* FAIL = "sfx_got_powerup_01";
  static constexpr const char* BUBBLE_LOW = "blubbleLow";
  static constexpr const char* BUBBLE_MEDIUM = "bubble-medium";
  static constexpr const char* SUSPENSO = "sfx_suspenso_short";
  static constexpr const char* DISPARO = "sfx_blocked";
  static constexpr const char* COIN = "sfx_coin";
  static constexpr const char* NEGATIVE = "sfx_negative";
  static constexpr const char* POSITIVE = "sfx_completed";
  static constexpr const char* LATIGO = "sfx_swap_in";
  static constexpr const char* LATIGO2 = "sfx_swap_out";
  static constexpr const char* INTRO_KELVARO = "intro_kelvaro";

  static constexpr std::array SONIDOS_DISPONIBLES = {
      INTRO_KELVARO, BOTON,   COMODIN,  SLIDE,    FAIL,   BUBBLE_LOW, BUBBLE_MEDIUM,
      SUSPENSO,      DISPARO, NEGATIVE, POSITIVE, LATIGO, LATIGO2,    COIN};
  /// The names that count as music. The app has none.
  static constexpr std::array<const char*, 0> SONIDOS_MUSICA = {};

  static constexpr int MUTE_NONE = 0;
  static constexpr int MUTE_MUSIC = 1;
  static constexpr int MUTE_MUSIC_SFX = 2;
  /// What `ToggleSound` cycles through.
  static constexpr std::array mute_states = {MUTE_NONE, MUTE_MUSIC_SFX};

  static void Init();
  /// Back to the state of a new process.
  static void Reset();

  /// Restarts the sound if it is playing. `pan` runs from -1 (left) to 1 (right).
  static void PlaySound(const std::string& sound_src, float volume = 0.5F, bool loop = false, float pan = 0);
  static void PlayMusic(const std::string& sound_src, float volume = 0.5F, bool loop = false, float pan = 0);
  static void StopAllSounds();
  /// Stores nothing: `mute` is saved with the other settings.
  static void ToggleSound();
  /// Whether `mute` lets effects be heard.
  static bool efectosActivos() { return mute == MUTE_NONE || mute == MUTE_MUSIC; }

  static inline std::map<std::string, platform::Sound> sonidos;
  static inline int mute = MUTE_MUSIC;
  static inline bool has_init = false;
};
