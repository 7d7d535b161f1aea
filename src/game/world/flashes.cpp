/*
 * Animates flares, tints and sparks, either by timed calls or by a value advanced in each frame.
 * The lerp components share Pulse::Advance, which turns elapsed time into a weight between their
 * two end values.
 */
#include "game/world/flashes.h"

#include "engine/audio/sound.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"

namespace game {

void LightClignotement::OnStart() {
  constexpr float Period = 2;
  CallRepeating(0, Period, &LightClignotement::EnableCollisionLight);
  // The second series trails the first by 0.3 s, so each period has flashes at 0 and 0.3 s, both
  // 0.1 s long.
  CallRepeating(0.3f, Period, &LightClignotement::EnableCollisionLight2);
}

void LightClignotement::EnableCollisionLight() {
  myLens->Brightness = 1;
  CallAfter(0.1f, &LightClignotement::DisableCollisionLight);
}

void LightClignotement::DisableCollisionLight() { myLens->Brightness = 0; }

void RadarFlash::ActiveFlash() {
  flashing = true;
  timeFlash = 0;
  sensFlash = 1;
  if (const auto sound = Object().Get<SoundSource>()) sound->Play();
}

void RadarFlash::OnFrame() {
  constexpr float Rate = 10, TurningPoint = 1.5f;
  if (!flashing) return;
  // The value climbs to 1.5 in about 0.15 s and falls back as fast. Clamping holds full brightness
  // while it is above 1, and gives exactly 0 in the frame that ends the flash.
  timeFlash += Clock::Delta() * Rate * static_cast<float>(sensFlash);
  if (timeFlash > TurningPoint) sensFlash = -1;
  if (timeFlash < 0) flashing = false;
  white->Brightness = Clamp01(timeFlash) * maxBright;
}

float Pulse::Advance() {
  Count += Clock::Delta() * Hz;
  if (Count > 2 * Pi) Count = 0;
  // The sine's negative half is clamped to 0, which makes the rest. With Hz at Pi, a cycle is one
  // second of swell and one of rest.
  return Clamp01(CosSinFast::Sine(Count));
}

void FlareLerp::OnStart() { flare = Object().Get<Flare>(); }
void FlareLerp::OnFrame() { flare->Brightness = Lerp(col1, col2, Advance()); }

void ColorLerp::OnStart() { thisRender = Object().Get<View>(); }
void ColorLerp::OnFrame() { thisRender->OwnMaterial().Tint = Lerp(col1, col2, Advance()); }

void ColorLerpUI::OnStart() { thisRender = Object().Get<Picture>(); }
void ColorLerpUI::OnFrame() { thisRender->Tint = Lerp(col1, col2, Advance()); }

void SparksEffect::ActiveSparks() {
  ParticleSystemExtension::EnableEmission(*Object().Get<ParticleEmitter>(), true);
  Object().Get<SoundSource>()->Play();
}

void SparksEffect::DesactiveSparks() {
  ParticleSystemExtension::EnableEmission(*Object().Get<ParticleEmitter>(), false);
  Object().Get<SoundSource>()->Stop();
}

}  // namespace game
