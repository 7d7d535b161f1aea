/*
 * Thin setters over a particle emitter's fields, so callers can tune one in a single call; only
 * EnableEmission also drives playback.
 */
#include "game/core/particle_system_extension.h"

namespace game::ParticleSystemExtension {

void StartColor(ParticleEmitter& emitter, Color from, Color to) {
  emitter.StartColorMin = from;
  emitter.StartColorMax = to;
}

void StartSize(ParticleEmitter& emitter, float smallest, float largest, float shapeScale) {
  // Sets a range, where StartSizeSimple below sets one value and leaves ShapeScale alone.
  emitter.StartSize = {smallest, largest};
  emitter.ShapeScale = shapeScale;
}

void StartSizeSimple(ParticleEmitter& emitter, float size) { emitter.StartSize = size; }

void StartLifetime(ParticleEmitter& emitter, float seconds) { emitter.StartLifetime = seconds; }

void StartSpeed(ParticleEmitter& emitter, float speed) { emitter.StartSpeed = speed; }

void StartShape(ParticleEmitter& emitter, MeshPtr shape) { emitter.ShapeMesh = std::move(shape); }

float GetEmissionRate(const ParticleEmitter& emitter) { return emitter.Rate; }

void SetEmissionRate(ParticleEmitter& emitter, float rate) { emitter.Rate = rate; }

void EnableEmission(ParticleEmitter& emitter, bool on) {
  emitter.EmissionEnabled = on;
  if (on) {
    // Clearing first removes particles left from an earlier run, so each switch-on starts empty.
    // Calling this again while it is already on therefore restarts the effect.
    emitter.Clear();
    emitter.Play();
  } else {
    emitter.Stop();
  }
}

bool IsEmissioning(const ParticleEmitter& emitter) { return emitter.IsPlaying(); }

}  // namespace game::ParticleSystemExtension
