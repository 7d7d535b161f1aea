#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// An exhaust's smoke, with the fade that is running on it.
struct EngineParticleSystem {
  Ref<ParticleEmitter> particleSmoke{};
  RoutineHandle coroutineSmoke{};

  void FadeIn(Component& owner, float seconds, float fullRate);
  void FadeOut(Component& owner, float seconds, float fullRate);
  /// At once; a rate of 0 also switches the emission off.
  void Set(float rate);
};

}  // namespace game
