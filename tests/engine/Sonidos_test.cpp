/*
 * Checks which sounds the device plays and which requests are dropped, depending on Init, the name
 * and the mute setting. The device gives two views: sounds is the record of what was started,
 * while playing is what is still heard. The mute setting has three states, and ToggleSound steps
 * through them, starting from one that allows effects but not music.
 */
#include "engine/Sonidos.h"

#include <gmock/gmock.h>

#include "support/FreshProcess.h"

namespace {

using SonidosTest = FreshProcess;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST_F(SonidosTest, NothingPlaysBeforeInitOrUnderAnUnknownName) {
  Sonidos::PlaySound(Sonidos::BOTON);
  Sonidos::Init();
  Sonidos::PlaySound("sfx_desconocido");
  EXPECT_THAT(device.sounds, IsEmpty());
}

TEST_F(SonidosTest, DifferentSoundsOverlapAndTheSameOneRestarts) {
  Sonidos::Init();
  Sonidos::PlaySound(Sonidos::COIN, 0.5F, true);
  Sonidos::PlaySound(Sonidos::BUBBLE_LOW, 0.5F, true);
  // A second Init must leave running sounds alone, and must not make the next coin play beside the
  // first.
  Sonidos::Init();
  Sonidos::PlaySound(Sonidos::COIN, 0.25F, true, -1);
  // The coin appears once, with the values of its second request, while the other sound keeps its
  // own.
  EXPECT_THAT(device.playing(), testing::UnorderedElementsAre(FieldsAre("sfx_coin", 0.25F, true, -1),
                                                              FieldsAre("blubbleLow", 0.5F, true, 0)));
}

TEST_F(SonidosTest, AMutedRequestSilencesWhatWasPlaying) {
  Sonidos::Init();
  Sonidos::ToggleSound();
  ASSERT_EQ(Sonidos::mute, Sonidos::MUTE_NONE);
  Sonidos::PlaySound(Sonidos::SUSPENSO, 0.5F, true);
  // This second step silences effects as well. The button sound requested next is not played, and
  // its request also stops the sound still running.
  Sonidos::ToggleSound();
  Sonidos::PlaySound(Sonidos::BOTON);
  EXPECT_THAT(device.playing(), IsEmpty());
  // The third step allows effects again. The record then holds two sounds, so the one refused
  // while muted was not made up for later.
  Sonidos::ToggleSound();
  Sonidos::PlaySound(Sonidos::COIN, 0.5F, true);
  EXPECT_THAT(device.sounds, ElementsAre(Sonidos::SUSPENSO, Sonidos::COIN));
}

TEST_F(SonidosTest, MusicPlaysAloneAndOnlyWithAllSoundOn) {
  Sonidos::Init();
  Sonidos::PlaySound(Sonidos::COIN, 0.5F, true);
  // In the starting state music is refused, so the coin is still the one entry in the record.
  Sonidos::PlayMusic(Sonidos::INTRO_KELVARO, 0.5F, true);
  EXPECT_THAT(device.sounds, ElementsAre(Sonidos::COIN));
  Sonidos::mute = Sonidos::MUTE_NONE;
  Sonidos::PlayMusic(Sonidos::INTRO_KELVARO, 0.5F, true);
  // The looping coin is gone, because starting the music stopped it.
  EXPECT_THAT(device.playing(), ElementsAre(FieldsAre("intro_kelvaro", 0.5F, true, 0)));
}

}  // namespace
