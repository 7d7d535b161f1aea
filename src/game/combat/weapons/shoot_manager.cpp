/*
 * Runs the player's shots from trigger to impact. Each trigger pull starts a KeepFiring routine,
 * which sets the rhythm and calls FireBullets or FireRocket until the magazine is empty, the
 * trigger is released or a single-shot weapon has fired. Bullets hit at once by raycast, and the
 * Bullet tracer is only for show; rockets and grenades become nodes that carry their own damage. A
 * shot that is refused, because it would hit someone who must not be shot, costs no ammunition,
 * since SpendRound is then skipped.
 */
#include "game/combat/weapons/shoot_manager.h"

#include "engine/physics/physics.h"
#include "game/combat/hostage.h"
#include "game/combat/shooting_training.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/projectiles.h"
#include "game/player/camera_move.h"
#include "game/player/officer/character.h"
#include "game/player/police_department_scene.h"
#include "game/world/physical_props.h"

namespace game {
namespace {

// Seconds.
constexpr float RaiseTime = 0.21f, RefusalTime = 0.3f, SwingTime = 0.78f, LongestTracer = 5;
constexpr float ScopedTracerSpeed = 3000;  // m/s

void WarnInHeadquarters() {
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  if (maps.IsInHeadquarters()) maps.MyPoliceDepartmentScene->TipsDontShoot();
}

float DrawPelletAngle() { return 0.5f + 0.1f * static_cast<float>(Utils::nbRandom(15)); }

}  // namespace

std::vector<Ray> RaysOfShot(const Ray& main, Config::WeaponTypeEnum type) {
  std::vector<Ray> rays{main};
  if (type != Config::WeaponTypeEnum::Shotgun) return rays;
  // The spread is about the shot's own axes, so that it is as wide whichever way the shooter faces.
  const Quat aim = Quat::Look(main.Direction);
  // One pellet goes into each quadrant round the main ray, so the random angles cannot put them
  // all on the same side.
  for (const Vec2 quadrant : {Vec2{1, -1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const float yaw = DrawPelletAngle(), pitch = DrawPelletAngle();
    rays.push_back({main.Origin, aim * Quat::Euler(pitch * quadrant.x, yaw * quadrant.y, 0) * Vec3::Forward});
  }
  return rays;
}

void PushIfLoose(const Collider& collider, Vec3 direction, float force) {
  if (!collider.HasTag(Tag::RigidKine)) return;
  if (const auto prop = collider.Object().GetInParents<AddRigidbody>())
    prop->AddGunImpact(direction.Normalized(), force);
}

void ShootManager::ShootBullet556() {
  StartRoutine(KeepFiring(&ShootManager::FireBullets));
  WarnInHeadquarters();
}

void ShootManager::ShootRocket() {
  StartRoutine(KeepFiring(&ShootManager::FireRocket));
  WarnInHeadquarters();
}

void ShootManager::ThrowGrenade() {
  StartRoutine(Throw());
  WarnInHeadquarters();
}

float NextShotIn(double& due, float interval) {
  const double now = Clock::PreciseTime();
  // With an interval of 0.1, a shot due at 10.00 but fired at 10.03 makes the next due at 10.10
  // and returns 0.07. Fired at 10.25, it restarts the count: due at 10.35, a wait of 0.1.
  if (now - due > interval) due = now;
  due += interval;
  return static_cast<float>(due - now);
}

// The mode and rate are read once, at the start of the burst, while RanDry looks at the current
// weapon again before each shot.
Routine ShootManager::KeepFiring(void (ShootManager::*fire)()) {
  const bool fullAuto = MyGunManager->CurrentWeaponPhysics->FullAuto;
  const float fireRate = MyGunManager->CurrentWeaponPhysics->FireRate;
  if (MyGunManager->ShootWithoutAim) co_await Wait(RaiseTime);
  // Read after the weapon has been raised, so that the raising time does not count as lateness.
  double due = Clock::PreciseTime();
  while (!RanDry()) {
    MyGunManager->ProlongAutomaticAim();
    (this->*fire)();
    co_await Wait(NextShotIn(due, fireRate));
    // The wait comes before this test, so single-shot weapons keep to their fire rate too:
    // isShooting stays set until the interval is over. RanDry comes first, so the last round is
    // followed by the empty click in either mode.
    if (RanDry() || !fullAuto || MyGunManager->StopShooting) break;
  }
  MyGunManager->isShooting = false;
}

// More than a question: an empty magazine also plays the click, stops the shooting and starts the
// reload warning. A missing weapon or a dead officer ends the burst silently.
bool ShootManager::RanDry() {
  if (!MyGunManager->CurrentWeaponPhysics || Config::MyCharacter->IsDead()) return true;
  if (MyGunManager->CurrentWeaponPhysics->NbAmmo >= 1) return false;
  MyGunManager->audioNoAmmo->Play();
  MyGunManager->StopShooting = true;
  MyGunManager->SetReloadWarning();
  return true;
}

void ShootManager::FireBullets() {
  const GunPhysics& weapon = *MyGunManager->CurrentWeaponPhysics;
  // Shared by all the rays of the shot, so that one refused pellet refuses the whole shot and
  // hides the tracers after it.
  Shot shot;
  for (const Ray& ray : RaysOfShot(MyGunManager->Crosshair->AimRay(), MyGunManager->CurrentWeapon->Type)) {
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, MaxDistance, {.Layers = layerBulletMask});
    const Ref<Node> struck = hit ? &hit->Other->Object() : nullptr;
    const Template* mark = hit ? &Resolve(*hit, ray.Direction, shot) : nullptr;
    if (shot.Refused) continue;
    Spawn(Bullet556, weapon.BulletPos->Position(), weapon.BulletPos->Rotation(), Object())
        .Get<Bullet>()
        ->Init(hit ? hit->Point : ray.At(MaxDistance), hit, mark, false, struck, weapon.AimFOV);
  }
  // Reported after the loop, so that several pellets in one target count as a single hit.
  if (shot.Target) shot.Target->SetShootCollision();
  if (!shot.Refused) {
    // A shotgun's five rays cost one round.
    SpendRound();
  } else if (!SetDefautCrosshairDelayCO.IsRunning()) {
    SetDefautCrosshairDelayCO = StartRoutine(ShowRefusal());
  }
}

const Template& ShootManager::Resolve(const Hit& hit, Vec3 direction, Shot& shot) {
  const Collider& collider = *hit.Other;
  const int damage = MyGunManager->CurrentWeaponPhysics->Damage;
  if (const bool head = collider.HasTag(Tag::EnemyHead); head || collider.HasTag(Tag::Enemy)) {
    const int dealt = head ? RoundToInt(MyGunManager->HeadshotMultiplicator * static_cast<float>(damage)) : damage;
    if (const auto soldier = OwnerOf<SoldierMain>(collider)) soldier->SetImpact(dealt);
    return ImpactBlood;
  }
  if (collider.HasTag(Tag::Hostage)) {
    const auto hostage = OwnerOf<HostageController>(collider);
    if (hostage && Config::KIDSMODE) {
      // While the refusal is still on show, further shots do not set off the hostage's reaction
      // again.
      if (!SetDefautCrosshairDelayCO.IsRunning()) hostage->SetKidsImpact();
      shot.Refused = true;
    } else if (hostage) {
      hostage->SetImpact(damage);
    }
    return ImpactBlood;
  }
  if (collider.HasTag(Tag::Pedestrian)) shot.Refused = true;
  if (collider.HasTag(Tag::ShootingTarget)) shot.Target = collider.Object().GetInParents<ShootingTrainingTarget>();
  // Water returns before the push, which is meant for solid props.
  if (collider.Layer() == WaterLayer) return ImpactWater;
  PushIfLoose(collider, direction, 1);
  return ImpactGeneric;
}

void ShootManager::FireRocket() {
  const Ray ray = MyGunManager->Crosshair->AimRay();
  const auto hit = Physics::Raycast(ray.Origin, ray.Direction, MaxDistance, {.Layers = layerBulletMask});
  if (hit && hit->Other->HasTag(Tag::Pedestrian)) {
    SetDefautCrosshairDelayCO.Stop();
    SetDefautCrosshairDelayCO = StartRoutine(ShowRefusal());
    return;
  }
  const GunPhysics& launcher = *MyGunManager->CurrentWeaponPhysics;
  const Vec3 muzzle = launcher.BulletPos->Position();
  const Vec3 aim = hit ? hit->Point : ray.At(MaxDistance);
  // The ray starts from the crosshair but the rocket from the muzzle, so it is turned towards the
  // point aimed at, or towards the ray's end at MaxDistance if nothing was hit.
  Spawn(BulletRocket, muzzle, Quat::Look(aim - muzzle), Object()).Get<RocketGun>()->Damage = launcher.Damage;
  SpendRound();
}

void ShootManager::SpendRound() {
  GunPhysics& weapon = *MyGunManager->CurrentWeaponPhysics;
  ++NbShoot;
  --weapon.NbAmmo;
  Config::MyCharacter->InputShooting();
  MyGunManager->ShowAmmo();
  weapon.ShowShot();
  Config::MyCamera->SetRecoil(weapon.Recoil.x, weapon.Recoil.y, weapon.Recoil.z);
}

Routine ShootManager::ShowRefusal() {
  MyGunManager->Crosshair->ShowCrosshair(Config::WeaponTypeEnum::Forbidden, MyGunManager->CurrentWeapon->Type);
  PlayFailureSound();
  co_await Wait(RefusalTime);
  // Aiming may have ended during the wait, so the crosshair to restore is chosen now.
  const bool aiming = MyGunManager->AimStatus == GunsManager::AimEnum::Aiming;
  MyGunManager->Crosshair->ShowCrosshair(aiming ? MyGunManager->CurrentWeapon->Type : Config::WeaponTypeEnum::None);
}

Routine ShootManager::Throw() {
  const GunOne& kind = *MyGunManager->CurrentGrenade;
  const Ref<GrenadePhysics> grenade =
      Spawn(kind.Prefab, Config::MyCharacter->gunCharacter->GetParentByWeaponType(kind.Type)).Get<GrenadePhysics>();
  ++NbShoot;
  grenade->AwakeMe();
  co_await Wait(SwingTime);
  // The grenade hangs from the officer's hand during the swing and may have been destroyed with
  // it.
  if (!grenade) co_return;
  // Taken out of the hand before it flies, or it would go on following the arm.
  grenade->Object().SetParent(Object());
  grenade->StartThrow();
}

void Bullet::OnCreate() { Object().Destroy(LongestTracer); }

void Bullet::Init(Vec3 to, const std::optional<Hit>& hit, const Template* Decal, bool IncreaseDecalSize,
                  Ref<Node> parent, float fov) {
  PosTo = to;
  if (fov <= GunPhysics::ScopedFov) Speed = ScopedTracerSpeed;
  Lifetime = Distance(Object().Position(), to) / Speed;
  // At 150 m/s a hit 60 m away takes 0.4 s; the minimum keeps point-blank tracers visible for a
  // moment.
  Object().Destroy(Max(Lifetime, 0.1f));
  // Callers may pass a decal only together with a hit, which is read below without a check.
  if (!Decal) return;

  // The mark stands 1 cm off the surface so that the two do not flicker, and hangs from the struck
  // node so that it moves along with it.
  Node& mark =
      Spawn(*Decal, hit->Point + hit->Normal * 0.01f, Quat::Look(hit->Normal), parent ? parent : Object().Parent());
  using Mode = Config::PlayerControlEnum;
  const Mode mode = Config::PlayerControl;
  if (!IncreaseDecalSize || mode == Mode::Character || mode == Mode::None) return;
  mark.Child(2)->SetLocalScale(Vec3::One * (mode == Mode::Car || mode == Mode::Boat ? 0.2f : 0.5f));
}

void Bullet::OnFrame() {
  Trail->SetPosition(Lerp(Trail->Position(), PosTo, Lifetime > 0 ? Clock::Delta() / Lifetime : 1));
}

}  // namespace game
