#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace engine {

/// Narrows what a cast or an overlap may find.
struct Filter {
  LayerMask Layers = AllLayers;
  bool Triggers = false;
  const Body* Except = nullptr;             // a body whose colliders are passed through
  bool (*Skip)(const Collider&) = nullptr;  // true for a collider that is passed through
};

/// The physical world of the running game. Casts never find a collider that they start inside.
class Physics {
 public:
  static constexpr float Gravity = 9.81f;  // m/s², downwards

  /// The nearest hit. `direction` need not be normalised.
  static std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {});
  /// One hit per collider, nearest first.
  static std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {});
  static std::optional<Hit> Linecast(Vec3 from, Vec3 to, const Filter& filter = {});
  /// `Distance` is how far the sphere's centre has travelled when it touches.
  static std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       const Filter& filter = {});
  /// The colliders that a sphere touches, oldest first.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, const Filter& filter = {});

  /// Switches contacts, triggers and wheels off or on between two layers. At first every pair collides.
  static void IgnoreLayers(int a, int b, bool ignore = true);
  static bool LayersIgnored(int a, int b);
};

}  // namespace engine
