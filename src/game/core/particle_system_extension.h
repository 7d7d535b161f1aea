#pragma once

#include "engine/render/particle_emitter.h"
#include "game/prelude.h"

/// One-call settings of a particle emitter.
namespace game::ParticleSystemExtension {

/// Each particle starts with a colour between the two.
void StartColor(ParticleEmitter& emitter, Color from, Color to);
void StartSize(ParticleEmitter& emitter, float smallest, float largest, float shapeScale);
void StartSizeSimple(ParticleEmitter& emitter, float size);
void StartLifetime(ParticleEmitter& emitter, float seconds);
void StartSpeed(ParticleEmitter& emitter, float speed);
void StartShape(ParticleEmitter& emitter, MeshPtr shape);
/// Particles a second.
float GetEmissionRate(const ParticleEmitter& emitter);
void SetEmissionRate(ParticleEmitter& emitter, float rate);
/// On clears the emitter and plays it; off stops it.
void EnableEmission(ParticleEmitter& emitter, bool on);
bool IsEmissioning(const ParticleEmitter& emitter);

}  // namespace game::ParticleSystemExtension
