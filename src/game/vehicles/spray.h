#pragma once

#include "engine/audio/sound.h"
#include "engine/render/particle_emitter.h"
#include "game/prelude.h"

namespace game {

/// Suits the spray and the sound of wheels or floats that run through water to the vehicle's speed.
inline void ShowSpray(const std::vector<Ref<ParticleEmitter>>& sprays, SoundSource& sound, float speed01,
                      float leastRate, float mostRate) {
  for (const auto& spray : sprays) {
    spray->Rate = speed01 < 0.05f ? 0 : Clamp(mostRate * speed01, leastRate, mostRate);
    spray->Object().SetLocalAngles(spray->Object().LocalAngles().WithX(-35 * Clamp01(speed01)));
  }
  sound.Volume = Clamp01(speed01);
  sound.Pitch = 0.8f + 0.7f * Clamp01(speed01);
}

}  // namespace game
