/*
 * Keeps the state of every playing sound without touching a sound device. Sources and
 * `PlaySoundAt` start voices in the world's `Mixer`, which shares each one with its starter. Once
 * a frame `EndFrame` picks the ears, advances the voices and drops those marked `ended`. Stopping
 * a sound therefore only sets that flag, and the mixer lets go of the voice at its next
 * `EndFrame`.
 */
#include "engine/audio/sound.h"

#include "engine/audio/mixer.h"
#include "engine/scene/clock.h"
#include "engine/scene/game.h"

namespace engine {

std::vector<float> SoundClip::Render() const {
  std::vector<float> samples(std::max(RoundToInt(length * SampleRate), 1));
  paint(samples);
  return samples;
}

// The caller may still fill in the voice: its gain stays 0 until the first `Advance`.
std::shared_ptr<Mixer::Voice> Mixer::Start(Sound clip, Ref<SoundSource> source) {
  return voices.emplace_back(std::make_shared<Voice>(Voice{std::move(clip), source}));
}

void Mixer::EndFrame() {
  // Listeners are appended when enabled and dropped here once no longer live, so the last one is
  // the latest enabled. With none left, the ears stay where they were.
  std::erase_if(listeners, [](const Ref<Listener>& listener) { return !listener || !listener->IsLive(); });
  if (!listeners.empty()) ears = listeners.back()->Object().WorldPose();
  for (const auto& voice : voices) Advance(*voice);
  std::erase_if(voices, [](const auto& voice) { return voice->ended; });
}

void Mixer::Advance(Voice& voice) const {
  const SoundSource* source = voice.source.Get();
  voice.gain = volume * voice.volumeScale;
  voice.held = voice.paused || Game::Current().IsSuspended() || (paused && !(source && source->IgnoreListenerPause));
  if (source) {
    voice.gain *= source->Mute ? 0 : Clamp01(source->Volume);
    // The lower bound keeps time running forwards, so that a clip without a loop reaches its end.
    voice.pitch = Clamp(source->Pitch, 0.05f, 4);
    voice.loops = source->Loop && !voice.isOneShot;
    voice.spatial = source->Spatial;
    voice.minDistance = source->MinDistance;
    voice.maxDistance = source->MaxDistance;
    if (voice.spatial) voice.position = source->Object().Position();
  }
  // With distances 5 and 100, a sound 52.5 metres away plays at half its gain.
  if (voice.spatial)
    voice.gain *= 1 - InverseLerp(voice.minDistance, voice.maxDistance, Distance(ears.Position, voice.position));
  // With the sound off for good, one-shots would pile up and all be heard when it comes back.
  if (voice.held && !voice.isOneShot) return;
  // A delay counts in real seconds whatever the pitch; only the clip itself runs faster or slower.
  voice.time += Clock::RealDelta() * (voice.time < 0 ? 1 : voice.pitch);
  if (voice.time < voice.clip->Length()) return;
  voice.ended |= !voice.loops;
  // The overshoot is kept so that loops stay in time: 2.1 seconds into a 2 second clip becomes
  // 0.1.
  voice.time = std::fmod(voice.time, voice.clip->Length());
}

void SoundSource::OnEnable() {
  if (PlayOnEnable) Play();
}

void SoundSource::PlayDelayed(float seconds) {
  if (!IsLive() || !Clip) return;
  // A paused voice of the same clip carries on where it was, and the delay is ignored. With any
  // other clip the old voice ends and a new one starts.
  if (voice && !voice->ended && voice->paused && voice->clip == Clip) return Resume();
  if (voice) voice->ended = true;
  voice = World<Mixer>().Start(Clip, this);
  voice->time = seconds > 0 ? -seconds : std::exchange(startTime, 0);
}

void SoundSource::PlayOneShot(Sound clip, float volumeScale) {
  if (!IsLive() || !clip) return;
  const auto shot = World<Mixer>().Start(std::move(clip), this);
  shot->isOneShot = true;
  shot->volumeScale = volumeScale;
  // The list holds weak pointers, so finished shots are cleared out here before it grows.
  std::erase_if(oneShots, [](const auto& old) { return old.expired(); });
  oneShots.push_back(shot);
}

void SoundSource::Pause() {
  if (voice) voice->paused = true;
}

void SoundSource::Resume() {
  if (voice) voice->paused = false;
}

void SoundSource::Stop() {
  // The mixer still holds the voice, so the flag has to be set as this pointer is dropped.
  if (voice) std::exchange(voice, nullptr)->ended = true;
  for (const auto& weak : std::exchange(oneShots, {})) {
    if (const auto shot = weak.lock()) shot->ended = true;
  }
}

bool SoundSource::IsPlaying() const {
  if (voice && !voice->ended && !voice->paused) return true;
  return std::ranges::any_of(oneShots, [](const auto& shot) { return !shot.expired(); });
}

float SoundSource::Time() const { return voice && !voice->ended ? Max(voice->time, 0) : startTime; }

void SoundSource::Seek(float seconds) {
  // Without a playing voice the position waits in `startTime` for the next undelayed start, which
  // uses it up. Otherwise the voice moves at once, and the raised `seeks` tells the speakers to
  // restart its channel there.
  seconds = Clip ? Clamp(seconds, 0, Clip->Length()) : 0;
  if (!voice || voice->ended) {
    startTime = seconds;
    return;
  }
  voice->time = seconds;
  ++voice->seeks;
}

void Listener::OnEnable() { World<Mixer>().listeners.push_back(this); }
void Listener::SetPaused(bool paused) { World<Mixer>().paused = paused; }
bool Listener::IsPaused() { return World<Mixer>().paused; }
void Listener::SetVolume(float volume) { World<Mixer>().volume = Clamp01(volume); }

void PlaySoundAt(Sound clip, Vec3 position, float volume, float maxDistance) {
  if (!clip) return;
  const auto voice = World<Mixer>().Start(std::move(clip), {});
  voice->isOneShot = voice->spatial = true;
  voice->volumeScale = volume;
  voice->position = position;
  // Full volume reaches to a twentieth of the range: 7.5 metres for the default 150.
  voice->minDistance = maxDistance / 20;
  voice->maxDistance = maxDistance;
}

}  // namespace engine
