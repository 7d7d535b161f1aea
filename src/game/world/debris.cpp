/*
 * Throws short-lived debris where something was hit, plays impact sounds and puts car parts back
 * in place. A hit starts a routine that shows an effect, may launch a first piece at once and then
 * launches the rest with short pauses. Pieces get their physics at launch and take over the speed
 * of the player's car, if he has one.
 */
#include "game/world/debris.h"

#include "engine/physics/physics.h"
#include "engine/render/view.h"
#include "game/core/airplane_maps.h"
#include "game/core/config.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/car/car_physics.h"

namespace game {
namespace {

using Utils::nbRandom;

Ref<CarPhysics> PlayerCar() { return Config::MyControl ? Config::MyControl->MyCar : nullptr; }

}  // namespace

void DestroyedObjectManager::PlayImpactSound(float volume) {
  if (crashClips.empty()) return;
  audioImpact->Clip = Utils::Sounds().Pick(crashClips);
  audioImpact->Volume = volume;
  audioImpact->Play();
}

void DestroyedObjectManager::SetNewDestroyObject(Vec3 position) { StartRoutine(ThrowDebris(position)); }

void DestroyedObjectManager::CrashWon(Vec3 position) {
  Config::MyCamera->DecrocheAndGo(position, {}, true);
  Config::MyAirplaneMaps->audioCameraSlow->Play();
}

void DestroyedObjectManager::SetNewDestroyObjectBT() {
  if (DebugT) CrashWon(DebugT->Position());
}

Routine DestroyedObjectManager::ThrowDebris(Vec3 position) {
  if (Config::Quality != QualityEnum::Low && DestructEffect) {
    Spawn(DestructEffect, position, Quat::Yaw(PlayerCar() ? PlayerCar()->Object().Angles().y : 0));
  }
  // The effect above shows at every hit that quality allows, but pieces fly only when this draw
  // gives 0.
  if (nbRandom(Hz) != 0 || AllPart.empty()) co_return;
  Launch(position);
  for (int left = nbRandom(NbPart - 1); left > 0; --left) {
    // Pauses and small shifts keep the pieces from appearing inside one another in a single frame.
    co_await Wait(0.05f + 0.01f * static_cast<float>(nbRandom(10)));
    Launch(position + Vec3::Right * (0.05f * static_cast<float>(nbRandom(10))));
  }
}

void DestroyedObjectManager::Launch(Vec3 position) {
  constexpr float Mass = 25, Lifetime = 15;
  Node& part = Spawn(Random.Pick(AllPart), position).SetActive(true);
  const Bounds& box = part.Get<MeshView>()->Shape->Box;
  Body& body = part.Add<Body>();
  // The impulses below are divided by this mass: 170 upwards gives 6.8 m/s, 20 sideways 0.8.
  body.Mass = Mass;
  part.Add<BoxCollider>(box.Size(), box.Centre());
  // Without the car's speed the pieces would drop behind it at once. Its vertical part is left
  // out.
  if (const Ref<CarPhysics> car = PlayerCar()) body.SetVelocity(car->GetBody().Velocity().Flat());
  body.AddForce(Vec3::Up * static_cast<float>(170 + nbRandom(100)), ForceMode::Impulse);
  body.AddForce(Vec3::Right * static_cast<float>(20 * Utils::nbRandomSens()), ForceMode::Impulse);
  body.AddTorque(Vec3::Right * static_cast<float>(100 * Utils::nbRandomSens()), ForceMode::Impulse);
  part.Destroy(Lifetime);
}

void DestructableCarPart::OnCreate() {
  posInitial = Object().LocalPosition();
  parentInitial = Object().Parent();
}

void DestructableCarPart::Repare() {
  isDestroyed = false;
  // Collider and body go immediately, so physics no longer moves the part when it is put back.
  if (const auto box = Object().Get<BoxCollider>()) box->DestroyNow();
  if (const auto body = Object().Get<Body>()) body->DestroyNow();
  Object().SetParent(parentInitial, false);
  // The position was recorded relative to the first parent, so that parent must be restored
  // beforehand.
  Object().SetLocalPose({posInitial});
}

}  // namespace game
