/*
 * Adjusts the officer's animated pose to the world around him. IKController and CharacterIK
 * subscribe to the animator's inverse kinematics event and correct the pose there: the first turns
 * spine and head to the crosshair and puts the left hand on the weapon, the second fits the feet
 * to the ground. The foot rays are cast in the physics step and their results kept for the event.
 * CharacterSteer instead feeds the vehicle's controls to an animator parameter.
 */
#include "game/player/officer/body_pose.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {
namespace {

constexpr float AimDepth = 10;         // metres along the crosshair's ray
constexpr float LeanBackPerPace = 22;  // degrees
constexpr std::array FootBones = {HumanBone::LeftFoot, HumanBone::RightFoot};

/// What the vehicle under control asks of the hands; nothing on foot and without a wheel.
std::optional<float> HandSteering() {
  using Mode = Config::PlayerControlEnum;
  const ControlManager& control = *Config::MyControl;
  // Two axes share one hand movement: roll 0.8 and pitch 0.6 add up to 1.4, are clamped to 1 and
  // give 0.5.
  const auto half = [](float input) { return Clamp(input, -1, 1) * 0.5f; };
  if (!control.MyVehicle) return {};
  if (Config::PlayerControl == Mode::Car) return control.MyCar->currentSteer;
  if (Config::PlayerControl == Mode::Airplane) return half(control.MyAircraft->Roll + control.MyAircraft->Pitch);
  if (Config::PlayerControl == Mode::Helicopter) return half(control.MyHeli->forceRight + control.MyHeli->forceForward);
  if (Config::PlayerControl == Mode::Boat && control.MyBoat->MoveHandWheel) return half(control.MyBoat->steer);
  return {};
}

}  // namespace

void IKController::OnCreate() {
  animator = Object().Get<Animator>();
  animator->OnInverseKinematics.Subscribe(*this, [this] {
    // The chest turns first, because the left arm hangs from the spine and turning it later would
    // pull the hand off the grip.
    if (AngleHead > 0) AimChest();
    HoldWeapon();
  });
}

void IKController::SetAimStart() {
  AngleHead = 1;
  // A fade still running from the last aim would go on lowering AngleHead.
  StopAllRoutines();
}

void IKController::SetAimEnd() {
  // The fade leaves 1 behind on its first pass, so further calls while it runs, or with no aim to
  // end, start nothing.
  if (AngleHead == 1) StartRoutine(AimEnd());
}

Routine IKController::AimEnd() {
  while (AngleHead > 0) {
    AngleHead -= Clock::Delta();
    // The share grows as the head weight falls: at 0.75 the chest covers a quarter of its
    // remaining way to rest, near 0 almost all of it.
    AngleChestTarget = Lerp(AngleChestTarget, Quat{}, 1 - AngleHead);
    co_await NextFrame();
  }
}

void IKController::AimChest() {
  const GunsManager& guns = *Config::MyGunsManager;
  const Vec3 point = guns.Crosshair->AimRay().At(AimDepth);
  if (guns.CurrentWeaponPhysics) {
    // Once aiming ends the target is no longer recomputed, which leaves AimEnd free to ease it
    // back.
    if (guns.AimStatus == GunsManager::AimEnum::Aiming) {
      const Character& officer = *Config::MyCharacter;
      myParam2Point.calculParam(Object().Position(), point, Object().Angles().y);
      const float pace = Abs(officer.directionMagnitude) + Abs(officer.strafeMagnitude);
      // He leans further back the faster he moves: a pace of 0.5 eases towards 11 degrees. The
      // lean is taken off after the clamp below, which limits the aim alone.
      angleChestForWeaponAim = Lerp(angleChestForWeaponAim, pace * LeanBackPerPace, 5 * Clock::Delta());
      const float AngleChestX = Clamp(myParam2Point.angleXZ, -MaxAngleChest.x, MaxAngleChest.x);
      const float AngleChestY =
          Clamp(myParam2Point.angleXY, -MaxAngleChest.y, MaxAngleChest.y) - angleChestForWeaponAim;
      AngleChestTarget =
          Quat::Euler(AngleChestY - OffsetAngleChest.y, AngleChestX + OffsetAngleChestAIM - OffsetAngleChest.x, 0);
    }
    Node& spine = *animator->Bone(HumanBone::Spine);
    spine.SetLocalRotation(AngleChestTarget * spine.LocalRotation());
  }
  animator->LookAt(point, AngleHead);
}

void IKController::HoldWeapon() {
  const GunsManager& guns = *Config::MyGunsManager;
  const Ref<Node> grip = guns.CurrentWeaponPhysics ? guns.CurrentWeaponPhysics->IKLeftHand : nullptr;
  if (!grip || guns.isChangeWeapon || guns.isReloaded || guns.isGrenade) {
    // Dropped at once, so the hand is free for the other animation; afterwards it takes a third of
    // a second to return.
    HandLeftWWeight = 0;
    return;
  }
  HandLeftWWeight = Min(1, HandLeftWWeight + 3 * Clock::Delta());
  animator->Reach(HumanBone::LeftHand, grip->WorldPose(), HandLeftWWeight, HandLeftWWeight);
}

void CharacterIK::OnCreate() {
  animator = Object().Get<Animator>();
  animator->OnInverseKinematics.Subscribe(*this, &CharacterIK::PlaceFeet);
}

void CharacterIK::OnStep() {
  const Ref<Character> officer = Config::MyCharacter;
  const bool standing = officer && officer->followPhysics && officer->Status == Character::StatusEnum::Ground;
  const float height = Object().Position().y;
  for (std::size_t i = 0; i < feet.size(); ++i) {
    // Cleared in each step, so off the ground both feet ease back to the animation.
    feet[i].Ground.reset();
    if (!standing) continue;
    const Vec3 probe = animator->Bone(FootBones[i])->Position().WithY(height + startCastHeight);
    if (const auto hit =
            Physics::Raycast(probe, Vec3::Down, startCastHeight + distanceToCast, {.Layers = groundLayerMask})) {
      // Stored relative to the model: ground at 10.2 under an origin at 10, with no offset, gives
      // 0.2.
      feet[i].Ground = {Vec3::Up * (hit->Point.y + offSetFromGround - height), Quat::FromTo(Vec3::Up, hit->Normal)};
    }
  }
}

void CharacterIK::PlaceFeet() {
  const auto heightOf = [](const Foot& foot) { return foot.Ground ? foot.Ground->Position.y : 0; };
  const bool bothDown = feet[0].Ground && feet[1].Ground;
  // The hips follow the lower foot so that its leg can reach: heights of 0.2 and -0.1 move them
  // towards -0.1. If either ray misses they return to 0.
  bodyLift = Lerp(bodyLift, bothDown ? Min(heightOf(feet[0]), heightOf(feet[1])) : 0, bodySpeed);
  for (Foot& foot : feet) foot.Lift = Lerp(foot.Lift, heightOf(foot), footSpeed);
  if (Abs(bodyLift) + Abs(feet[0].Lift) + Abs(feet[1].Lift) < 0.005f) return;

  // Taken before the hips move, since that carries the feet along and would count the lift twice.
  const std::array animated = {animator->Bone(FootBones[0])->WorldPose(), animator->Bone(FootBones[1])->WorldPose()};
  animator->Bone(HumanBone::Hips)->Move(Vec3::Up * bodyLift);
  for (std::size_t i = 0; i < feet.size(); ++i) {
    const Quat slope = feet[i].Ground ? feet[i].Ground->Rotation : Quat{};
    const Pose goal{animated[i].Position + Vec3::Up * feet[i].Lift, slope * animated[i].Rotation};
    animator->Reach(FootBones[i], goal, 1, animator->GetFloat(i == 0 ? "LeftFoot" : "RightFoot"));
  }
}

void CharacterSteer::OnFrame() {
  if (const auto steering = HandSteering()) animator->SetFloat("Steering", *steering, speedSteerLerp, Clock::Delta());
}

}  // namespace game
