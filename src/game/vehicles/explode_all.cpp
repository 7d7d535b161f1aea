/*
 * Breaks a vehicle up: it hides some nodes, shows an explosion, throws the loose parts off and, in
 * a big crash, destroys the main ones. OnCreate finds the vehicle on the parent node, and Explode
 * and ExplodePart rely on it. Restart only hides both effects again; it brings no part back.
 */
#include "game/vehicles/explode_all.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/view.h"
#include "game/core/utils.h"
#include "game/vehicles/aircraft/aircraft_physics.h"

namespace game {

void FitBoxCollider(Node& part) {
  const Ref<MeshView> view = part.Get<MeshView>();
  // Sides under 0.1 are widened to that, so a flat mesh still gets a box with volume: 2 x 0 x 1
  // becomes 2 x 0.1 x 1.
  if (view && view->Shape) {
    part.Add<BoxCollider>(Max(view->Shape->Box.Size(), Vec3::One * 0.1f), view->Shape->Box.Centre());
  } else {
    part.Add<BoxCollider>(Vec3::One * 0.5f);
  }
}

void ExplodeAll::OnCreate() {
  myVehicle = Object().Parent()->Get<VehiclePhysics>();
  Restart();
}

void ExplodeAll::Restart() {
  BigExplosionEffect->SetActive(false);
  LittleExplosionEffect->SetActive(false);
}

void ExplodeAll::Explode(float Force) {
  if (Config::DEBUG) Log::Info(Format("CRASH FORCE {}", Force));
  for (const auto& node : RemoveColider) node->SetActive(false);
  const bool big = Force > 0.5f;
  if (big) {
    // Moved out to the vehicle's parent, so the blast stays in place while the wreck moves on.
    BigExplosionEffect->SetParent(myVehicle->Object().Parent());
    BigExplosionEffect->SetAngles({-90, 0, -180}).SetActive(true);
  } else {
    LittleExplosionEffect->SetActive(true);
    if (const auto aircraft = myVehicle.As<AircraftPhysics>()) aircraft->FrontWheel->SetEnabled(false);
  }
  for (const auto& part : DetachDetailObject) {
    if (part) ExplodePart(*part);
  }
  for (const auto& node : MainObject) {
    if (big && node) node->Destroy();
  }
}

void ExplodeAll::ExplodePart(Node& part) {
  part.SetParent(myVehicle->Object().Parent());
  // A part with a body of its own is only detached, without a second body or a kick.
  if (part.Get<Body>()) return;
  part.SetLayer(PlayerLayer);
  Body& body = part.Add<Body>();
  FitBoxCollider(part);
  body.Mass = 25;
  body.Drag = body.AngularDrag = 1;
  body.SetVelocity(myVehicle->GetBody().Velocity() * 0.4f);
  const auto sign = [] { return static_cast<float>(Utils::nbRandomSens()); };
  const auto kick = [] { return Random.Int(0, 50) * 1.f; };
  body.AddForce({20 * sign(), 160, 0}, ForceMode::Impulse);
  const Vec2 kicks{kick(), kick()};
  body.AddLocalForce({kicks.x * sign(), 0, kicks.y * sign() + 20}, ForceMode::Impulse);
  body.AddTorque(Vec3{sign(), sign(), sign()} * 30, ForceMode::Impulse);
}

}  // namespace game
