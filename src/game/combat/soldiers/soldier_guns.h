#pragma once

#include "engine/physics/contact.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/gun.h"

namespace game {

class SoldierShoot;

/// A soldier's weapon. His ammunition never runs out: a reload is only a pause.
class SoldierGuns : public SoldierPart, public WeaponHolders, public HandlingSounds {
 public:
  std::size_t CurrentWeaponEquipment = 0;
  Ref<GunOne> CurrentWeapon;
  Ref<GunPhysics> CurrentWeaponPhysics;
  bool isReloaded = false;  // a reload is under way
  bool isChangeWeapon = false, isShooting = false, StopShooting = false, isAim = false;
  Ref<SoldierShoot> myShoot;

  void StartMe(SoldierMain& soldier) override;
  /// `init` puts it in his hand at once and in silence. An unknown weapon changes nothing.
  void Input_SetWeapon(Config::WeaponEnum weaponId, bool init);
  void Input_ChangeWeapon();
  void Input_SetReload();
  void Input_SetAim(bool aim);
  void Input_SetAim() { Input_SetAim(!isAim); }
  void Input_SetShoot(bool on);
  void Input_SetShoot() { Input_SetShoot(wantShoot = !wantShoot); }
  void SetIsShooting(bool on) { isShooting = on; }

 private:
  Routine ChangeWeapon(bool init);
  Routine Reload();

  bool wantShoot = false;
};

/// Fires a soldier's bullets at the officer.
class SoldierShoot : public SoldierPart {
 public:
  Template Bullet556, ImpactGeneric, ImpactBlood;
  float MaxDistance = 200;        // metres
  LayerMask layerBulletMask = 0;  // also for his line of sight and his whiskers

  float GetMaxDistance() const { return MaxDistance; }
  /// From the muzzle to just below the officer's head, with the error of the soldier's aim.
  Ray GetPrecisionShoot() const;
  /// What a bullet would hit, other than the soldier himself.
  std::optional<Hit> Cast(const Ray& ray) const;
  void ShootBullet556() { StartRoutine(ShootingBullet556Now()); }

 private:
  Routine ShootingBullet556Now();
  void FireRay(const Ray& ray);
};

}  // namespace game
