#pragma once

#include <memory>
#include <optional>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
struct Rigid;
}

enum class ForceMode {
  Force,           // newtons, for one step
  Acceleration,    // m/s², for one step, whatever the mass
  Impulse,         // newton seconds
  VelocityChange,  // m/s, whatever the mass
};

/// World axes that a body may not move along or turn about. Combine them with `|`.
enum Frozen : int {
  FrozenNone = 0,
  FrozenX = 1,
  FrozenY = 2,
  FrozenZ = 4,
  FrozenPosition = 7,
  FrozenRotationX = 8,
  FrozenRotationY = 16,
  FrozenRotationZ = 32,
  FrozenRotation = 56,
};

/// A rigid body, made of the colliders on its node and below it (down to the next body).
///
/// Writing its node's pose teleports it and keeps its velocities. Forces wait for the next step; everything else acts
/// at once, and every field may change at any time. Fast bodies do not tunnel.
class Body : public EngineComponent {
 public:
  Body();
  ~Body() override;

  float Mass = 1;             // kg
  float Drag = 0;             // share of the velocity lost per second; may exceed 1
  float AngularDrag = 0.05f;  // the same for the angular velocity
  float MaxAngularSpeed = 7;  // rad/s
  bool UseGravity = true;
  int FrozenAxes = FrozenNone;

  /// A kinematic body goes only where its node is put. It pushes dynamic bodies and sets off triggers.
  bool IsKinematic() const { return kinematic; }
  /// Becoming kinematic drops its velocities and waiting forces.
  Body& SetKinematic(bool on);

  /// m/s. Zero for a kinematic body, which also ignores writes.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  /// rad/s about world axes.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);
  Vec3 VelocityAt(Vec3 worldPoint) const;

  /// Along the node's axes, in metres. Unless set, it is the middle of the colliders' volume.
  Vec3 CentreOfMass() const;
  void SetCentreOfMass(Vec3 local);
  Vec3 WorldCentreOfMass() const;
  /// kg m² about the node's axes. Unless set, it is that of the box around the colliders.
  Vec3 Inertia() const;
  void SetInertia(Vec3 diagonal);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  /// The two modes that ignore mass are in radians.
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `centre`, fading to nothing at `radius` (0: no fading). `lift` lowers the apparent centre.
  void AddExplosionForce(float force, Vec3 centre, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

  /// Turn or move it, keeping its velocities.
  void MoveRotation(Quat rotation);
  void MovePosition(Vec3 position);

  /// A body that has come to rest costs nothing until it is touched, pushed or moved.
  bool IsSleeping() const;
  void WakeUp();

 private:
  friend struct physics::Rigid;
  void OnEnable() override;
  void OnDisable() override;
  void OnNodeChanged(NodeChange change) override;

  std::unique_ptr<physics::Rigid> rigid;
  Vec3 velocity, angularVelocity;
  std::optional<Vec3> ownCentre, ownInertia;
  bool kinematic = false;
};

}  // namespace engine
