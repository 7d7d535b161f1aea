/*
 * Animates a pedestrian either from his traffic agent's commands or from a panic. The agent's
 * updates store a speed and a steering value, which each frame passes to the animator; a panic
 * replaces them with a fixed run until its countdown ends. Vehicles start and prolong a panic
 * through the contact trigger, while gunfire is checked every frame.
 */
#include "game/vehicles/traffic/pedestrian.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/config.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/vehicle_physics.h"
#include "packages/traffic/agents.h"

namespace game {
namespace {

constexpr float VehiclePanic = 2, GunfirePanic = 6;  // seconds
constexpr float Earshot = 40;                        // metres

// Goes by the body's kinematic flag, not by its velocity.
bool IsMovingVehicle(const Collider& other) {
  return other.Layer() == PlayerLayer && other.AttachedBody() && !other.AttachedBody()->IsKinematic();
}

bool HearsGunfire(Vec3 position) {
  const Ref<GunsManager> guns = Config::MyGunsManager;
  return guns && Config::MyCharacter && (guns->isShooting || guns->isGrenade) &&
         Utils::DistanceFast(position, Config::MyCharacter->Object().Position()) < Earshot;
}

}  // namespace

void Locomotion::Do(float speed, float direction) {
  const bool turning = m_Animator->IsInTransition() || m_Animator->IsInState("Locomotion.WalkRun");
  m_Animator->SetFloat("Speed", speed + 1.5f, m_Animator->IsInState("Locomotion.Idle") ? 0 : m_SpeedDampTime,
                       Clock::Delta());
  // A wanted turn of 45 degrees over 0.2 s gives 225 degrees per second.
  m_Animator->SetFloat("AngularSpeed", direction / m_DirectionResponseTime, turning ? m_AnguarSpeedDampTime : 0,
                       Clock::Delta());
}

void Locomotion::SetSpeedRun(float playbackSpeed) { m_Animator->Speed = playbackSpeed; }

void PedestrianController::OnCreate() {
  animator = Object().Get<Animator>();
  body = Object().Get<Body>();
  locomotion.emplace(animator);
  traffic::Agent& agent = *Object().Get<traffic::Agent>();
  agent.OnUpdate.Subscribe(*this, &PedestrianController::OnAIUpdate);
  agent.OnUpdateSpeed = [this](float& carSpeed) { UpdateSpeed(carSpeed); };
}

void PedestrianController::OnAIUpdate(float steering, float brake, float throttle, bool) {
  // Braking harder than the throttle gives 0, never a backward walk: 0.3 - 0.5 is clamped.
  speed = Clamp01(throttle - brake);
  direction = steering;
}

void PedestrianController::UpdateSpeed(float& carSpeed) const { carSpeed = body->Velocity().z; }

void PedestrianController::OnFrame() {
  body->FrozenAxes = FrozenRotation;
  if (isCarColision) {
    CarColCount -= Clock::Delta();
    if (CarColCount <= 0) StopCarCollision();
    locomotion->Do(5.5f, TurnInput);
    // This comes on top of the distance that the root motion covers.
    Object().MoveLocal(Vec3::Forward * 3 * Clock::Delta());
  } else {
    locomotion->Do(speed, direction * 45);
  }
  if (HearsGunfire(Object().Position())) SetShootCollision();
}

void PedestrianController::Panic(float turn, float seconds) {
  isCarColision = true;
  // Either side is equally likely, so that a group scatters.
  TurnInput = Streams::Of(traffic::Walker::Stream).Chance(0.5f) ? turn : -turn;
  CarColCount = seconds;
  locomotion->SetSpeedRun(1.15f);
}

void PedestrianController::SetCarCollision() {
  // Replaces a panic in progress, even a longer one from gunfire: the countdown goes back to 2 s.
  Panic(6, VehiclePanic);
  if (Config::MyControl && Config::MyControl->MyVehicle)
    Object().SetAngles({0, Config::MyControl->MyVehicle->Object().Angles().y, 0});
}

void PedestrianController::StayCarCollision() { CarColCount = VehiclePanic; }

void PedestrianController::SetShootCollision() {
  // Shots don't prolong a panic; if they are still heard when it ends, a new one starts.
  if (isCarColision) return;
  Panic(1, GunfirePanic);
  Object().SetAngles({0, Config::MyCamera->Object().Angles().y, 0});
}

// OnEnable calls this too, so OnCreate must already have filled locomotion.
void PedestrianController::StopCarCollision() {
  isCarColision = false;
  CarColCount = 0;
  locomotion->SetSpeedRun(1);
}

void PedestrianContactTrigger::OnTriggerEnter(const Collider& other) {
  if (IsMovingVehicle(other)) myController->SetCarCollision();
}

void PedestrianContactTrigger::OnTriggerStay(const Collider& other) {
  if (IsMovingVehicle(other)) myController->StayCarCollision();
}

}  // namespace game
