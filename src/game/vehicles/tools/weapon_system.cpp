/*
 * Fires homing rockets from a pod that follows the helicopter, and flies them until they strike
 * something or their life runs out. A launch picks a target for the mission in force, sets the
 * rocket's turn rates and hands both over; from then on the rocket steers itself. When it ends, it
 * reports back to the pod or turret that fired it.
 */
#include "game/vehicles/tools/weapon_system.h"

#include "engine/physics/physics.h"
#include "game/core/utils.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/flying/turrets.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/helicopter/helicopter_physics.h"

namespace game {

namespace {

/// The nearest of `targets` that is alive and lies within `cone` degrees of the pod's nose.
template <class Target>
Ref<Node> NearestAlive(const Node& pod, const std::vector<Ref<Target>>& targets, float cone = Infinity) {
  Ref<Node> nearest;
  float least = 100000;
  for (const auto& target : targets) {
    if (!target || target->isDead) continue;
    const Vec3 position = target->Object().Position();
    const float distance = Utils::DistanceFast(pod.Position(), position);
    // The angle is tested last, and the default cone of Infinity turns no target away.
    if (distance >= least || Angle(pod.Forward(), position - pod.Position()) >= cone) continue;
    least = distance;
    nearest = target->Object();
  }
  return nearest;
}

}  // namespace

void Rocket::SetInit(float initSpeed) {
  vitesseZ = initSpeed;
  // The limit rises with the launch speed. By default a rocket launched at 30 m/s tops out near
  // 150, after 2.4 of its 4 seconds.
  MAX_VITESSE += initSpeed;
}

void Rocket::OnStep() {
  if (isDead) return;
  if (currentTarget) Home();
  if (vitesseZ < MAX_VITESSE) vitesseZ += forceZ * Clock::Delta();
  Object().Get<Body>()->SetVelocity(Object().Forward() * vitesseZ);
  Life -= Clock::Delta();
  if (Life <= 0) End(nullptr);
}

void Rocket::Home() {
  const Vec3 angles = Object().Angles();
  Param2Point bearing;
  bearing.calculParam(Object().Position(), currentTarget->Position(), angles.y);
  // Turning depends on distance: at 100 m/s a yaw rate of 0.18 gives 18 degrees per second.
  const float flown = Clock::Delta() * vitesseZ;
  if (Abs(bearing.angleXZ) > 1) Object().Rotate({0, Sign(bearing.angleXZ) * VitesseChercheuseY * flown, 0});
  Object().Rotate({(Utils::Angle180(angles.x) > bearing.angleXY ? -1 : 1) * VitesseChercheuseX * flown, 0, 0});
}

void Rocket::OnContactBegin(const Contact& contact) { End(contact.Other.Get()); }

void Rocket::End(const Collider* struck) {
  // A contact, a trigger and the end of its life can all lead here; only the first one counts, so
  // there is one explosion and one report.
  if (std::exchange(isDead, true)) return;
  // Running out of life passes null, which also counts as a miss.
  if (myWeaponS && !(struck && struck->HasTag(Tag::Demolition))) myWeaponS->RocketsMissed();
  if (myTurret && struck && struck->Layer() == PlayerLayer) myTurret->ImpactPlayer();
  Spawn(rocketExplosion, Object().Position());
  Object().Destroy();
}

void WeaponSystem::OnFrame() {
  if (timeBeforeLaunch > 0) {
    // The clamp lands on exactly 0, so the button is switched back on once per cooldown.
    timeBeforeLaunch = Max(0, timeBeforeLaunch - Clock::Delta());
    if (timeBeforeLaunch == 0) Config::MyControl->goActionHeliFireBT->SetState(true, true);
  }
  const Ref<HelicopterPhysics> helicopter = Config::MyControl->MyHeli;
  if (!helicopter) return;
  const Pose attach = helicopter->LadderPos->DrawPose();
  Object().SetPose({attach.Position + Vec3::Down * 0.23f - attach.Forward() * 0.8f, attach.Rotation});
  if (helicopter->IsCrashed) {
    ViseurPos->SetActive(false);
  } else {
    ViseurPos->SetPosition(Object().Position() + Scaled(attach.Forward() * 40, {1, CareInclinaison, 1}));
  }
}

void WeaponSystem::Launch() {
  if (timeBeforeLaunch > 0) return;
  Config::MyControl->goActionHeliFireBT->SetState(false, true);
  timeBeforeLaunch = 2;
  Node& shown = *std::array{m1, m2, m3, m4}[currentM];
  shown.SetActive(false);
  currentM = (currentM + 1) % 4;
  // After the fourth rocket the pod is refilled in 1.5 s, before the 2 s cooldown allows another
  // launch.
  if (currentM == 0) CallAfter(1.5f, &WeaponSystem::Reload);

  const Vec3 angles = Object().LocalAngles();
  // The pitch has to be signed before it is scaled: half of 350 degrees is 175, but half of -10 is
  // -5.
  Rocket& rocket =
      *Spawn(RocketT, shown.Position(), Quat::Euler(angles.WithX(Utils::Angle180(angles.x) * CareInclinaison)))
           .Get<Rocket>();
  ChooseTarget(rocket);
  rocket.SetInit(Config::MyControl->MyVehicle ? Config::MyControl->MyVehicle->Speed : 0);
  rocket.myWeaponS = this;
  rocket.currentTarget = currentTarget;
}

void WeaponSystem::ChooseTarget(Rocket& rocket) {
  const auto home = [&](Ref<Node> target, float yawRate, float pitchRate) {
    currentTarget = target;
    rocket.VitesseChercheuseY = yawRate;
    rocket.VitesseChercheuseX = pitchRate;
  };
  // Cleared first, so that without a mission link the rocket gets no target and flies straight.
  currentTarget = {};
  if (myDemolitionHeliCars) {
    home(NearestAlive(Object(), myDemolitionHeliCars->AllDestroyObject), 0.18f, 0.23f);
  } else if (myDemolitionHeliObjects) {
    home(NearestAlive(Object(), myDemolitionHeliObjects->AllDestroyObject), 0.06f, 0.15f);
  } else if (myTurretHeli) {
    home(NearestAlive(Object(), myTurretHeli->AllTurret, 35), 0.05f, 0.05f);
  }
}

void WeaponSystem::Reload() {
  for (const auto& shown : {m1, m2, m3, m4}) shown->SetActive(true);
}

}  // namespace game
