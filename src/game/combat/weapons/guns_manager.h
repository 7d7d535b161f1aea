#pragma once

#include <array>
#include <optional>

#include "game/combat/weapons/gun.h"

namespace game {

class GunsUI;
class ShootManager;

/// The officer's two weapons and his grenades: aiming, firing, reloading, changing and throwing.
class GunsManager : public Component, public HandlingSounds {
 public:
  enum class AimEnum { None, Aiming, Aimed };

  std::array<Config::WeaponEnum, 2> CurrentEquipment{};
  float ShootWithoutAimTime = 1;  // seconds that the weapon stays up after an unaimed shot
  float AIM_SensibilityInit = 15, AIM_Sensibility = 15;
  float AIM_Sensibility_Coef = 1;  // the player's setting
  /// The range of that setting, as the pause screen's slider offers it.
  static constexpr float LeastAimSensitivity = 0.2f, MostAimSensitivity = 3;
  bool AutomaticReload = true;
  float HeadshotMultiplicator = 2;
  std::vector<Ref<GunOne>> AllGuns, AllColors;
  Ref<GunCrosshair> Crosshair;
  Ref<ShootManager> MyShootManager;
  Ref<GunsUI> MyGunsUI;
  std::vector<Ref<Label>> txtNbAmmos;
  Ref<Label> txtNbGrenade;

  AimEnum AimStatus = AimEnum::None;
  bool isReloaded = false;  // a reload is under way
  bool isChangeWeapon = false, isShooting = false, isGrenade = false;
  bool ShootWithoutAim = false, StopShooting = false, InputShootPress = false;
  float ShootWithoutAimCount = 0;
  int SwitchWeaponIndex = 0;
  Config::WeaponEnum LastWeaponId = Config::WeaponEnum::None;  // the one that is put away
  Ref<GunOne> CurrentWeapon, CurrentGrenade;
  Ref<GunPhysics> CurrentWeaponPhysics;

  Ref<GunOne> GetGunByID(Config::WeaponEnum weaponId) const;
  std::vector<Ref<GunOne>> GetWeaponsFromType(Config::WeaponTypeUIEnum type) const;

  void CharacterSpawn();
  /// Ignored during a change or a throw.
  void SetWeapon(Config::WeaponEnum weaponId);
  void SwitchWeapon();
  /// Takes that slot's weapon; during a change or a throw, as soon as that ends.
  void SwitchSpecificWeapon(int choice);
  /// Puts the slots' pictures on the switch button.
  void SetEquipment();
  void PutawayWeapon(bool putaway);
  void ChangeWeaponColor(int color);

  void SetInputAim(AimEnum aim);
  float GetSensibility() const;
  void SetShoot(bool on);
  void SetIsShooting(bool on) { isShooting = on; }
  /// Keeps an automatic aim up for one more shot.
  void ProlongAutomaticAim();
  void SetReload();
  void SetReloadWarning();
  void ShowAmmo();

  void InputThrowGrenade();
  void SwitchGrenade(int choice);
  void SetGrenade() { SwitchGrenade(0); }
  void RefillGrenade();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void RequestWeapon(Config::WeaponEnum weaponId);
  void CutAutomaticAim();
  void ShowGrenadeButton(bool yes);
  void AimEnd() { SetInputAim(AimEnum::None); }
  Routine ChangeWeapon();
  Routine Reload();
  Routine BlinkReloadButton();
  Routine Throw();

  bool InitChangeWeapon = true;  // the next change is silent and instant
  std::optional<Config::WeaponEnum> requestedWeapon;
  RoutineHandle ReloadWarningCo;
};

}  // namespace game
