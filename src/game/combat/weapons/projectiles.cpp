/*
 * Moves thrown grenades and launched rockets and works out what their explosions do. A grenade
 * stays switched off until StartThrow gives it a velocity, then burns its fuse and explodes
 * wherever it is; a rocket drives itself forward until it touches something or its time is up.
 * Both deal explosive damage through Blast, which hands the colliders it finds to Strike, where
 * tags decide who reacts.
 */
#include "game/combat/weapons/projectiles.h"

#include "engine/render/camera.h"
#include "engine/render/marks.h"
#include "game/combat/hostage.h"
#include "game/combat/shooting_training.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/camera_move.h"
#include "game/vehicles/traffic/pedestrian.h"

namespace game {
namespace {

constexpr float AimDepth = 20, LongestThrow = 45;  // metres

// Leaves out the projectile's own body, which could otherwise block its aiming ray or count among
// its victims.
Filter BulletFilter(const Node& projectile) {
  return {.Layers = Config::MyGunsManager->MyShootManager->layerBulletMask, .Except = projectile.Get<Body>().Get()};
}

void Strike(const Collider& collider, Vec3 centre, int damage) {
  PushIfLoose(collider, collider.Object().Position() - centre, 2);
  if (collider.HasTag(Tag::ShootingTarget)) {
    collider.Object().GetInParents<ShootingTrainingTarget>()->SetShootCollision();
  } else if (collider.HasTag(Tag::Enemy) || collider.HasTag(Tag::EnemyHead)) {
    if (const auto soldier = OwnerOf<SoldierMain>(collider)) soldier->SetImpact(damage);
  } else if (const auto hostage = OwnerOf<HostageController>(collider); hostage && collider.HasTag(Tag::Hostage)) {
    Config::KIDSMODE ? hostage->SetKidsImpact() : hostage->SetImpact(damage);
  } else if (const auto walker = OwnerOf<PedestrianController>(collider); walker && collider.HasTag(Tag::Pedestrian)) {
    walker->SetShootCollision();
  }
}

/// Strikes every collider round a projectile, one by one.
void Blast(const Node& projectile, float radius, int damage) {
  const Vec3 centre = projectile.Position();
  for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, BulletFilter(projectile))) {
    if (collider) Strike(*collider, centre, damage);
  }
}

}  // namespace

void GrenadePhysics::SetFlying(bool yes) {
  SetEnabled(yes);
  Object().Get<Body>()->SetKinematic(!yes);
  Object().Get<Collider>()->SetEnabled(yes);
  Trail->SetEnabled(yes);
}

void GrenadePhysics::AwakeMe() { audioThrow->PlayDelayed(0.2f); }

void GrenadePhysics::StartThrow() {
  const Vec2 crosshair = Config::MyGunsManager->Crosshair->AimPoint();
  const Vec3 start = Object().Position();
  const Vec3 direction =
      (Config::MyCamera->thisCam->ScreenToWorldPoint({crosshair.x, crosshair.y, AimDepth}) - start).Normalized();
  const auto obstacle = Physics::Raycast(start, direction, LongestThrow, BulletFilter(Object()));
  // Nearer targets get a weaker throw: 9 m gives 9 / 45 + 0.2 = 0.4, or 11.2 m/s at the default
  // ForceZ, and from 36 m on the throw has full strength.
  const float strength = Clamp01((obstacle ? obstacle->Distance : LongestThrow) / LongestThrow + 0.2f);
  // The body must stop being kinematic before it is given a velocity.
  SetFlying(true);
  Object().Get<Body>()->SetVelocity(direction * strength * ForceZ + Vec3::Up * ForceY);
}

void GrenadePhysics::OnContactBegin(const Contact&) {
  if (!std::exchange(playRollOnce, true)) audioRoll->Play();
}

void GrenadePhysics::OnFrame() {
  Life -= Clock::Delta();
  // The flag keeps a second explosion from starting while the node awaits destruction.
  if (Life > 0 || std::exchange(isDead, true)) return;
  Spawn(ExplosionFX, Object().Position());
  if (AmmoType == GrenadeEnum::He) Blast(Object(), RadiusExplosion, Damage);
  Object().Destroy();
}

void RocketGun::OnCreate() { vitesseZ = MAX_VITESSE / 2.5f; }

void RocketGun::SetInitSpeed(float initSpeed) {
  vitesseZ = initSpeed;
  MAX_VITESSE += initSpeed;
}

void RocketGun::OnStep() {
  if (isDead) return;
  if (vitesseZ < MAX_VITESSE) vitesseZ += forceZ * Clock::Delta();
  Object().Get<Body>()->SetVelocity(Object().Forward() * vitesseZ);
  Life -= Clock::Delta();
  // A rocket that runs out of time shows its explosion but does no damage.
  if (Life <= 0) Burst();
}

void RocketGun::OnContactBegin(const Contact&) {
  if (isDead) return;
  // Sets isDead first, so that further contacts are ignored. Blast still uses the node afterwards,
  // so Burst must not remove it at once.
  Burst();
  Blast(Object(), RadiusExplosion, Damage);
}

void RocketGun::Burst() {
  isDead = true;
  Spawn(rocketExplosion, Object().Position());
  Object().Destroy();
}

}  // namespace game
