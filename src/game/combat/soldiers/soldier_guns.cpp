/*
 * Handles a soldier's weapon and fires it, with a few flags deciding which request is accepted.
 * Input_SetShoot starts the loop in ShootingBullet556Now, which runs until StopShooting is seen,
 * the magazine is empty or the weapon, the officer or the soldier is gone. Each shot takes its
 * line from GetPrecisionShoot, and FireRay settles what it hits. SoldierMain::SetStatus does not
 * stop the routines of these two parts, so a reload or weapon change outlives a change of status.
 */
#include "game/combat/soldiers/soldier_guns.h"

#include "engine/animation/animator.h"
#include "game/combat/health_manager.h"
#include "game/combat/soldiers/soldier_attack.h"
#include "game/combat/soldiers/soldier_move.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

constexpr float ChangeTime = 0.5f, ReloadTime = 1.6f, RaiseTime = 0.21f;  // seconds
constexpr float FiringArc = 20;                                           // degrees to either side

/// Comes up more often as `odds` grows past 11.
bool DrawsAMiss(float odds) { return Utils::nbRandom(RoundToInt(odds)) > 10; }

}  // namespace

// SoldierMain starts only the guns, so the SoldierShoot beside them is started from here, before
// anything can fire.
void SoldierGuns::StartMe(SoldierMain& soldier) {
  SoldierPart::StartMe(soldier);
  myShoot = Object().Get<SoldierShoot>();
  myShoot->StartMe(soldier);
  if (!soldier.Equipment.empty()) Input_SetWeapon(soldier.Equipment[CurrentWeaponEquipment], true);
}

// CurrentWeapon changes at once, but CurrentWeaponPhysics stays the old weapon until ChangeWeapon
// replaces it half a second later. isChangeWeapon keeps a new burst from starting in between.
void SoldierGuns::Input_SetWeapon(Config::WeaponEnum weaponId, bool init) {
  const Ref<GunOne> gun = Config::MyGunsManager->GetGunByID(weaponId);
  if (!gun || gun == CurrentWeapon || isChangeWeapon) return;
  audioReload->Stop();
  CurrentWeapon = gun;
  if (!init) mySoldier->animator->SetTrigger("ChangeWeapon");
  mySoldier->animator->SetInt("WeaponType", static_cast<int>(gun->Type));
  StartRoutine(ChangeWeapon(init));
}

Routine SoldierGuns::ChangeWeapon(bool init) {
  isChangeWeapon = true;
  if (!init) {
    audioChangeWeapon->Play();
    co_await Wait(ChangeTime);
  }
  if (CurrentWeaponPhysics) CurrentWeaponPhysics->Object().DestroyNow();
  if (const Ref<Node> holder = GetParentByWeaponType(CurrentWeapon->Type)) {
    CurrentWeaponPhysics = CurrentWeapon->CreateIn(*holder);
    if (!init) audioChangeWeapon2->Play();
  }
  isChangeWeapon = false;
}

void SoldierGuns::Input_ChangeWeapon() {
  const auto& equipment = mySoldier->Equipment;
  if (equipment.empty()) return;
  CurrentWeaponEquipment = (CurrentWeaponEquipment + 1) % equipment.size();
  Input_SetWeapon(equipment[CurrentWeaponEquipment], false);
}

void SoldierGuns::Input_SetReload() {
  if (isReloaded || !CurrentWeaponPhysics) return;
  mySoldier->animator->SetTrigger("Reload");
  PlayReload(*CurrentWeapon);
  StartRoutine(Reload());
}

Routine SoldierGuns::Reload() {
  isReloaded = true;
  co_await Wait(ReloadTime);
  if (CurrentWeaponPhysics) CurrentWeaponPhysics->NbAmmo = CurrentWeapon->NbAmmo;
  isReloaded = false;
}

void SoldierGuns::Input_SetAim(bool aim) {
  isAim = aim;
  mySoldier->animator->SetInt("Aim", aim ? 2 : 0);
}

// StopShooting is written even when no burst can start. A `true` during a running burst therefore
// withdraws an earlier stop, and the same burst carries on.
void SoldierGuns::Input_SetShoot(bool on) {
  StopShooting = !on;
  if (!on || isShooting || isReloaded || isChangeWeapon || !CurrentWeaponPhysics) return;
  if (CurrentWeaponPhysics->AmmoType != GunPhysics::AmmoEnum::Bullet556) return;
  isShooting = true;
  myShoot->ShootBullet556();
}

Routine SoldierShoot::ShootingBullet556Now() {
  const Ref<SoldierGuns> guns = mySoldier->myGuns;
  if (!guns->isAim) {
    guns->Input_SetAim(true);
    co_await Wait(RaiseTime);
  }
  const Ref<GunPhysics> weapon = guns->CurrentWeaponPhysics;
  double due = Clock::PreciseTime();
  while (weapon && Config::MyCharacter && mySoldier->Status != SoldierMain::StatusEnum::Dead) {
    // Refilled on every pass, even one that fires nothing because the officer is outside the arc,
    // so SoldierAttack does not give up while this loop runs.
    mySoldier->myAttack->StopAttack = mySoldier->myAttack->StopAttackTimeleft;
    if (weapon->NbAmmo < 1) {
      guns->audioNoAmmo->Play();
      guns->StopShooting = true;
      guns->Input_SetReload();
    } else if (Abs(mySoldier->myMove->playerParam.angleXZ) < FiringArc) {
      for (const Ray& ray : RaysOfShot(GetPrecisionShoot(), guns->CurrentWeapon->Type)) FireRay(ray);
      mySoldier->animator->SetTrigger("Shooting");
      weapon->ShowShot();
      co_await Wait(NextShotIn(due, weapon->FireRate));
    } else {
      co_await NextFrame();
    }
    // Tested at the end, so a burst gets at least one pass even if it was stopped while he raised
    // the weapon.
    if (!weapon || !weapon->FullAuto || guns->StopShooting) break;
  }
  guns->isShooting = false;
}

// Needs a weapon in hand and an officer. Turning `line` a quarter round in the horizontal plane
// gives the sideways direction, so the error shows from wherever he shoots: {0, 0, 1} becomes {-1,
// 0, 0}. With ShootUnprecision at 3, nbRandom(30) gives a wide error for 11 to 29, 19 values of
// 30; at 1 it never does.
Ray SoldierShoot::GetPrecisionShoot() const {
  const auto side = static_cast<float>(Utils::nbRandomSens());
  const float wide = Random.Range(0.26f, 0.4f), near = Random.Range(0, 0.25f), height = Random.Range(0, 0.15f);
  const float lateral = (DrawsAMiss(mySoldier->ShootUnprecision * 10) ? wide : near) * side;
  const Vec3 muzzle = mySoldier->myGuns->CurrentWeaponPhysics->BulletPos->Position();
  const Vec3 base = Config::MyCharacter->Head->Position() + Vec3::Up * (height * side - 0.2f);
  const Vec3 line = (base - muzzle).Normalized();
  return {muzzle, (base + Vec3{-line.z, 0, line.x} * lateral - muzzle).Normalized()};
}

std::optional<Hit> SoldierShoot::Cast(const Ray& ray) const {
  return Physics::Raycast(ray.Origin, ray.Direction, MaxDistance,
                          {.Layers = layerBulletMask, .Except = mySoldier->Object().Get<Body>().Get()});
}

// Damage is dealt here, before the bullet is spawned. A hit on the officer's body injures him; one
// on PlayerLayer can do so only while he is not on foot. With ShootUnprecision at 3 that takes a
// draw of 0 to 10 out of 60 values.
void SoldierShoot::FireRay(const Ray& ray) {
  const auto hit = Cast(ray);
  const int layer = hit ? hit->Other->Layer() : DefaultLayer;
  const bool hitsVehicle = layer == PlayerLayer && Config::PlayerControl != Config::PlayerControlEnum::Character;
  const bool injures = layer == PlayerBodyLayer || (hitsVehicle && !DrawsAMiss(mySoldier->ShootUnprecision * 20));
  if (injures) Config::MyHealth->SetNewInjury(Object().Position(), static_cast<float>(mySoldier->DamagePerBullet));
  if (hit) PushIfLoose(*hit->Other, ray.Direction, 1);

  const GunPhysics& weapon = *mySoldier->myGuns->CurrentWeaponPhysics;
  const Template* mark = hit ? (injures ? &ImpactBlood : &ImpactGeneric) : nullptr;
  Spawn(Bullet556, ray.Origin, weapon.BulletPos->Rotation(), Object())
      .Get<Bullet>()
      ->Init(hit ? hit->Point : ray.At(MaxDistance), hit, mark, hitsVehicle && !injures,
             hit ? &hit->Other->Object() : nullptr, weapon.AimFOV);
}

}  // namespace game
