/*
 * Fades an exhaust's smoke in or out or sets its rate at once, stopping the fade under way first
 * so that it can't go on changing the emitter.
 */
#include "game/vehicles/engine_smoke.h"

#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"

namespace game {

void EngineParticleSystem::FadeIn(Component& owner, float seconds, float fullRate) {
  coroutineSmoke.Stop();
  coroutineSmoke = owner.StartRoutine(Utils::ParticleFadeIn(particleSmoke, seconds, fullRate));
}

void EngineParticleSystem::FadeOut(Component& owner, float seconds, float fullRate) {
  // Without time to fade over, the smoke is cut off directly.
  if (seconds <= 0) return Set(0);
  coroutineSmoke.Stop();
  coroutineSmoke = owner.StartRoutine(Utils::ParticleFadeOut(particleSmoke, seconds, fullRate));
}

void EngineParticleSystem::Set(float rate) {
  coroutineSmoke.Stop();
  particleSmoke->Rate = rate;
  ParticleSystemExtension::EnableEmission(*particleSmoke, rate > 0);
}

}  // namespace game
