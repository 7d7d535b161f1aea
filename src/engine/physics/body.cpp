/*
 * Implements the component side of a rigid body. The component holds velocities, overrides and the
 * kinematic flag, while its Rigid gathers forces and wake or move marks for the simulation. Motion
 * setters and forces mark the body as woken; changes to its kind, centre or inertia withdraw the
 * Rigid instead. Measured mass properties are read only after the simulation has settled.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

using namespace physics;

Body::Body() : rigid(std::make_unique<Rigid>(*this)) {}
// Defined here because the unique_ptr needs the complete Rigid type to delete it.
Body::~Body() = default;

void Body::OnEnable() {
  WatchNode();
  Object().SetInterpolated(true);
  Sim().Add(*rigid);
}

void Body::OnDisable() {
  Sim().Remove(*rigid);
  Object().SetInterpolated(false);
  // A body that is switched on again starts at rest, without pushes left from before.
  velocity = angularVelocity = {};
  rigid->Forces = rigid->Torques = {};
}

void Body::OnNodeChanged(NodeChange) { rigid->Moved = true; }

Body& Body::SetKinematic(bool on) {
  if (on == kinematic) return *this;
  kinematic = on;
  velocity = angularVelocity = {};
  rigid->Forces = rigid->Torques = {};
  rigid->Withdraw();
  for (Fixture* fixture : rigid->Fixtures) Sim().Freshen(*fixture);
  return *this;
}

void Body::SetVelocity(Vec3 value) {
  // Writing the same value again returns early, so doing so every frame does not keep a resting
  // body awake.
  if (kinematic || value == velocity) return;
  velocity = value;
  WakeUp();
}

void Body::SetAngularVelocity(Vec3 value) {
  if (kinematic || value == angularVelocity) return;
  angularVelocity = value;
  WakeUp();
}

Vec3 Body::VelocityAt(Vec3 worldPoint) const {
  // Spin adds to the velocity in proportion to the distance from the centre of mass. At 2 rad/s
  // about Up, a point 1 m along +Z gains 2 m/s along +X.
  return velocity + Cross(angularVelocity, worldPoint - WorldCentreOfMass());
}

Vec3 Body::CentreOfMass() const {
  if (ownCentre) return *ownCentre;
  Sim().Settle();
  rigid->Measure();
  return rigid->Centre;
}

void Body::SetCentreOfMass(Vec3 local) {
  if (ownCentre == local) return;
  ownCentre = local;
  rigid->Withdraw();
}

Vec3 Body::WorldCentreOfMass() const { return Object().WorldPose().ToWorld(CentreOfMass()); }

Vec3 Body::Inertia() const {
  Sim().Settle();
  rigid->Measure();
  return rigid->Inertia();
}

void Body::SetInertia(Vec3 diagonal) {
  if (ownInertia == diagonal) return;
  ownInertia = diagonal;
  rigid->Withdraw();
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic || force == Vec3::Zero) return;
  // The mode is the index, so pushes of one mode add up in one slot. The enumerators must keep
  // their values within the array.
  rigid->Forces[static_cast<int>(mode)] += force;
  WakeUp();
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic || torque == Vec3::Zero) return;
  rigid->Torques[static_cast<int>(mode)] += torque;
  WakeUp();
}

void Body::AddLocalForce(Vec3 force, ForceMode mode) { AddForce(Object().DirectionToWorld(force), mode); }
void Body::AddLocalTorque(Vec3 torque, ForceMode mode) { AddTorque(Object().DirectionToWorld(torque), mode); }

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  AddForce(force, mode);
  // The turning part must depend on inertia, so a per-mass push is first multiplied by the mass
  // and then passed on as a Force or Impulse. For a mass of 2, a VelocityChange of 3 m/s at a
  // right-angled arm of 1 m gives an angular impulse of 6.
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  AddTorque(Cross(worldPoint - WorldCentreOfMass(), force) * (perMass ? Mass : 1),
            lasting ? ForceMode::Force : ForceMode::Impulse);
}

void Body::AddExplosionForce(float force, Vec3 centre, float radius, float lift, ForceMode mode) {
  const Vec3 away = WorldCentreOfMass() - centre;
  // Falls off linearly, using the distance before lift: 3 m away with a radius of 4 leaves a
  // quarter. A radius of 0 skips the division.
  const float share = radius > 0 ? Clamp01(1 - away.Length() / radius) : 1;
  const Vec3 direction = (away + Vec3::Up * lift).Normalized();
  // A body exactly at the centre has no direction away from it, so it is pushed up.
  AddForce((direction == Vec3::Zero ? Vec3::Up : direction) * force * share, mode);
}

void Body::MoveRotation(Quat rotation) { Object().SetRotation(rotation.Normalized()); }
void Body::MovePosition(Vec3 position) { Object().SetPosition(position); }
// A pending wake-up already counts as awake.
bool Body::IsSleeping() const { return !rigid->IsAwake() && !rigid->Woken; }
void Body::WakeUp() { rigid->Woken = true; }

}  // namespace engine
