/*
 * Forwards sounds and the rumble to the running game's device, with the source's own address as
 * the tag that `Stop` later names.
 */
#include "engine/system/Audio.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

FeedbackDevice& Device() { return Runtime::Current().host().feedback; }

}  // namespace

void AudioSource::Play() {
  if (_sound) PlayOnce(*_sound, 1);
}

void AudioSource::PlayOnce(const Sound& sound, float volume) { Device().Play(sound, volume, this); }

void AudioSource::Stop() { Device().Stop(this); }

void PlayLightHaptic() { Device().Rumble(); }

}  // namespace engine
