/*
 * Looks straight down from the vehicle each frame, writes what it finds into the vehicle's physics
 * component and lays the effects on that surface. Sense has to run first, because the later steps
 * read the GroundHit and GroundType that it has just stored. onSurface remembers the surface for
 * which the emitters are set, so they are switched only when it changes. A crash is handled last,
 * so that its spray rate replaces the one set for running over water.
 */
#include "game/vehicles/ombre.h"

#include "engine/physics/physics.h"
#include "game/core/particle_system_extension.h"
#include "game/core/utils.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {

using ParticleSystemExtension::EnableEmission;
using enum Config::GroundEnum;

namespace {

// The ray starts this far above the node, so ground level with the node or slightly above it is
// still hit. Sense takes the lift off again: a ray of 12 m is stored as 10 m.
constexpr float RayLift = 2, RayLength = 1000;  // metres
constexpr float SprayLift = 0.51f;

Quat LyingOn(Vec3 up, float heading) { return Quat::FromTo(Vec3::Up, up.Normalized()) * Quat::Yaw(heading); }

}  // namespace

void Ombre::OnCreate() {
  // As siblings of the vehicle's node the effects no longer turn and tilt with it, so the methods
  // below must place them.
  for (const auto& effect : {OmbrePosition, CrashPosition, WaterPosition}) {
    effect->SetParent(Object().Parent());
    effect->SetPosition({});
  }
  OmbrePosition->SetRotation({});
  CrashPosition->SetRotation({}).SetActive(false);
  particleWaterSplash = WaterPosition->Get<ParticleEmitter>();
  // May be empty, hence the null checks on the dust. The spray emitter is used unchecked and must
  // exist.
  particleDust = OmbrePosition->GetInChildren<ParticleEmitter>();
  EnableEmission(*particleWaterSplash, false);
  EmitDust(false);
  MyVehicle = Object().Get<VehiclePhysics>();
}

void Ombre::OnFrame() {
  Sense();
  if (MyVehicle->GroundType != onSurface) SwitchSurface();
  if (onSurface == Water && MyVehicle->GetEngineOn()) {
    // The spray runs ahead of the vehicle with speed: at a Speed01 of 0.4 it lies 10 m in front
    // and its rate is 60.
    WaterPosition->SetPosition(SurfacePoint(SprayLift) + Object().Forward().Flat() * (25 * MyVehicle->Speed01));
    particleWaterSplash->Rate = 50 + 25 * Clamp01(MyVehicle->Speed01);
  }
  if (onSurface == Ground) FollowOnGround();
  if (MyVehicle->IsCrashed) ShowCrash();
}

void Ombre::Sense() {
  const auto hit =
      Physics::Raycast(Object().Position() + Vec3::Up * RayLift, Vec3::Down, RayLength, {layerGroundMask, true});
  MyVehicle->GroundHit = hit.value_or(Hit{});
  MyVehicle->GroundHit.Distance -= RayLift;
  // GroundType is what tells a miss from a hit, as a miss leaves a default hit behind. Whatever
  // the mask lets through that is not water counts as ground.
  MyVehicle->GroundType = !hit ? None : (hit->Other->Layer() == WaterLayer ? Water : Ground);
}

void Ombre::SwitchSurface() {
  onSurface = MyVehicle->GroundType;
  // FollowOnGround stops running off the ground, so the shadow would otherwise stay where it last
  // lay.
  if (onSurface != Ground) OmbrePosition->SetPosition({});
  EnableEmission(*particleWaterSplash, onSurface == Water);
  EmitDust(onSurface == Ground);
}

// From where the vehicle is drawn, which lags its body: otherwise the shadow would judder beneath it.
Vec3 Ombre::SurfacePoint(float lift) const {
  // With the origin at a height of 50, a distance of 30 and a lift of 0.04, the point lies at
  // 20.04.
  return OmbreOrigin->DrawPose().Position.WithY(OmbreOrigin->Position().y - MyVehicle->GroundHit.Distance + lift);
}

void Ombre::FollowOnGround() {
  // Eases towards the new normal, so the shadow does not snap round where the slope changes.
  shadowUp = Utils::SmoothVector(shadowUp, MyVehicle->GroundHit.Normal, 6).Normalized();
  OmbrePosition->SetPose({SurfacePoint(0.04f), LyingOn(shadowUp, OmbreOrigin->Angles().y)});
  // Dust thickens as the vehicle comes down: 0 at 20 m, 12.5 at 12.5 m and 25 at 5 m.
  if (particleDust)
    particleDust->Rate = MyVehicle->GetEngineOn() ? 25 * InverseLerp(20, 5, MyVehicle->GroundHit.Distance) : 0;
}

void Ombre::ShowCrash() {
  // The marks are placed in the first crashed frame only; later frames just thin out the spray.
  if (!std::exchange(CrashedOnce, true)) {
    OmbrePosition->SetActive(false);
    EnableEmission(*particleWaterSplash, onSurface != Ground);
    if (onSurface == Ground) {
      CrashPosition->SetPose({SurfacePoint(0.1f), LyingOn(MyVehicle->GroundHit.Normal, OmbreOrigin->Angles().y)})
          .SetActive(true);
    } else {
      WaterPosition->SetPosition(SurfacePoint(SprayLift));
    }
  }
  // The rate falls from 75 to 45 after one second and reaches 0 after 2.5 seconds.
  particleWaterSplash->Rate = 75 * Clamp01(1 - countCrash);
  countCrash += 0.4f * Clock::Delta();
}

void Ombre::EmitDust(bool on) {
  if (particleDust) EnableEmission(*particleDust, on);
}

}  // namespace game
