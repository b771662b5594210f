/*
 * Keeps one player for each known name in a shared map and plays, stops and mutes through it.
 * Before `Init` the map is empty, so no name is found.
 */
#include "engine/Sonidos.h"

#include "platform/lists.h"

void Sonidos::Init() {
  if (has_init) return;
  has_init = true;
  for (const std::string nombre : SONIDOS_DISPONIBLES) sonidos.try_emplace(nombre, "audio/" + nombre);
}

void Sonidos::Reset() {
  sonidos.clear();
  mute = MUTE_MUSIC;
  has_init = false;
}

void Sonidos::PlaySound(const std::string& sound_src, float volume, bool loop, float pan) {
  if (!efectosActivos()) {
    StopAllSounds();
  } else if (const auto sonido = sonidos.find(sound_src); sonido != sonidos.end()) {
    sonido->second.play(volume, loop, pan);
  }
}

void Sonidos::PlayMusic(const std::string& sound_src, float volume, bool loop, float pan) {
  if (!has_init) return;
  if (mute != MUTE_NONE) {
    for (const char* musica : SONIDOS_MUSICA) sonidos.at(musica).stop();
    return;
  }
  // Music plays alone, so other sounds stop first.
  StopAllSounds();
  PlaySound(sound_src, volume, loop, pan);
}

void Sonidos::StopAllSounds() {
  for (auto& [nombre, sonido] : sonidos)
    if (sonido.playing()) sonido.stop();
}

// From MUTE_NONE at place 0 it goes to place 1, and from there (1 + 1) % 2 leads back to 0.
void Sonidos::ToggleSound() { mute = mute_states.at((indexOf(mute_states, mute) + 1) % count(mute_states)); }
