#pragma once

#include "content/kit/palette.h"
#include "engine/render/particle_emitter.h"

/// Ready-made emitters. Each is added to `node` and returned, to be tuned; `size` is roughly its width in metres.
/// They play when enabled (clear `PlayOnEnable` for one that waits) and throw along the node's +Z, but rise or fall
/// in the world whichever way the node is turned. Those of several parts put the others on child nodes.
namespace content::effects {

// These run until stopped.
engine::ParticleEmitter& Smoke(Node& node, float size = 1, const Color& color = palette::Charcoal);
engine::ParticleEmitter& Steam(Node& node, float size = 1);
engine::ParticleEmitter& Fire(Node& node, float size = 1);
engine::ParticleEmitter& Sparks(Node& node, float size = 1);
engine::ParticleEmitter& Dust(Node& node, float size = 1, const Color& color = palette::Sand);
engine::ParticleEmitter& Spray(Node& node, float size = 1);
engine::ParticleEmitter& Waterfall(Node& node, float size = 1);

// These go off once.
engine::ParticleEmitter& Splash(Node& node, float size = 1);
engine::ParticleEmitter& Explosion(Node& node, float size = 4);
engine::ParticleEmitter& Puff(Node& node, float size = 1, const Color& color = palette::Silver);
/// Bits that fly and fall: splinters, blood, glass.
engine::ParticleEmitter& Chips(Node& node, float size = 1, const Color& color = palette::Grey);
engine::ParticleEmitter& Flash(Node& node, float size = 1, const Color& color = palette::Lamp);

}  // namespace content::effects
