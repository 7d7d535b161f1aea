#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class Body;
class Collider;

/// One bit per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

/// A touch between two solid colliders, as seen from the component that is told about it.
///
/// It begins once per pair of colliders, stays once per pair of bodies and step, and ends when the two bodies no longer
/// touch anywhere. Switching a collider off or destroying it ends its contacts silently.
struct Contact {
  Ref<Collider> Own;      // the collider on this side
  Ref<Collider> Other;    // the collider touched, with its own tag and layer
  Ref<Body> OtherBody;    // empty for scenery
  Vec3 Point;             // world space
  Vec3 Normal;            // points away from `Other`: up, for something standing on the ground
  Vec3 RelativeVelocity;  // the other's minus our own, from before the solve
};

/// What a cast or a wheel has found.
struct Hit {
  Ref<Collider> Other;
  Ref<Body> OtherBody;  // empty for scenery
  Vec3 Point;
  Vec3 Normal{0, 1, 0};
  float Distance = 0;
};

}  // namespace engine
