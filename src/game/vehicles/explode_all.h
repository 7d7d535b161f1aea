#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class VehiclePhysics;

/// Breaks an aircraft or a helicopter up. It sits on a child of the vehicle's node.
class ExplodeAll : public Component {
 public:
  Ref<Node> BigExplosionEffect, LittleExplosionEffect;
  std::vector<Ref<Node>> DetachDetailObject;  // thrown off in any crash
  std::vector<Ref<Node>> MainObject;          // destroyed in a big one
  std::vector<Ref<Node>> RemoveColider;       // hidden in any crash

  void Restart();
  /// `Force` runs from 0 to 1; above a half the crash is a big one.
  void Explode(float Force);
  void ExplodePart(Node& part);

 private:
  void OnCreate() override;

  Ref<VehiclePhysics> myVehicle;
};

/// Gives a loose piece a box collider that fits the mesh it shows.
void FitBoxCollider(Node& part);

}  // namespace game
