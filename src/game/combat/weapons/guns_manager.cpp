/*
 * Runs the officer's weapon: changing, aiming, firing, reloading and throwing. Changes, reloads
 * and throws are routines that hold a flag while they last, and the other actions test those flags
 * before they start. A weapon request that comes too early waits and is tried again in later
 * frames. Aim goes from None to Aiming, then through a lowered Aimed state back to rest.
 * ShootManager carries out the shots and throws themselves.
 */
#include "game/combat/weapons/guns_manager.h"

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using Weapon = Config::WeaponEnum;

// Seconds.
constexpr float ChangeTime = 0.5f, RefillTime = 1.6f, ReadyAfterRefill = 0.7f, ThrowTime = 1.8f, AimedTime = 3;
constexpr int GrenadeStock = 5;

ControlManager& Control() { return *Config::MyControl; }

}  // namespace

void GunsManager::OnCreate() {
  Config::MyGunsManager = this;
  AllGuns = Object().GetAllInChildren<GunOne>();
  // Also gives the crosshair its first current frame, which later calls rely on.
  Crosshair->HideCrosshair();
  AIM_Sensibility_Coef = Clamp(Preferences::GetFloat("aimsensitivity", 1), LeastAimSensitivity, MostAimSensitivity);
  for (int slot = 0; slot < 2; ++slot) {
    const Ref<GunOne> stored =
        GetGunByID(static_cast<Weapon>(Preferences::GetInt(Format("equipment{}", slot + 1), -1)));
    // An id without a record, or a record without a menu type, leaves the slot at its default.
    if (stored && stored->TypeUI != Config::WeaponTypeUIEnum::None) CurrentEquipment[slot] = stored->Id;
  }
  SetEquipment();
}

void GunsManager::OnFrame() {
  // Repeats a request that SetWeapon turned down, until it is accepted.
  if (requestedWeapon) RequestWeapon(*requestedWeapon);
  if (ShootWithoutAimCount <= 0) return;
  ShootWithoutAimCount -= Clock::Delta();
  // Acts in the one frame in which the count runs out. If the player holds the aim stick then, the
  // weapon stays up.
  if (ShootWithoutAimCount <= 0 && Control().ctrlAimStickChar->status == PadStatus::Idle) SetInputAim(AimEnum::Aimed);
}

Ref<GunOne> GunsManager::GetGunByID(Weapon weaponId) const {
  const auto found = std::ranges::find_if(AllGuns, [&](const Ref<GunOne>& gun) { return gun->Id == weaponId; });
  return found == AllGuns.end() ? nullptr : *found;
}

std::vector<Ref<GunOne>> GunsManager::GetWeaponsFromType(Config::WeaponTypeUIEnum type) const {
  std::vector<Ref<GunOne>> guns = AllGuns;
  std::erase_if(guns, [&](const Ref<GunOne>& gun) { return gun->TypeUI != type; });
  return guns;
}

void GunsManager::CharacterSpawn() {
  // Without this SetWeapon would find the same weapon already held and give the new officer none.
  CurrentWeapon = nullptr;
  CurrentWeaponPhysics = nullptr;
  LastWeaponId = Weapon::None;
  StopShooting = ShootWithoutAim = isReloaded = isChangeWeapon = isShooting = isGrenade = false;
  // The last officer may have died looking through his sights.
  AimStatus = AimEnum::None;
  ShootWithoutAimCount = 0;
  Crosshair->HideCrosshair();
  Config::MyCamera->SetAim(false, 0, 0);
  Config::MyCamera->thisCam->FieldOfView = 60;

  // Must be set before the switch below, which then happens within a frame, without sounds or the
  // change animation.
  InitChangeWeapon = true;
  Control().goAllGunsChar->SetActive(true);
  SwitchSpecificWeapon(SwitchWeaponIndex);
  SetGrenade();
  AIM_Sensibility = AIM_SensibilityInit;
}

void GunsManager::RequestWeapon(Weapon weaponId) {
  requestedWeapon = weaponId;
  if (Config::MyCharacter) SetWeapon(weaponId);
}

void GunsManager::SetWeapon(Weapon weaponId) {
  // The request stays stored on this path, so OnFrame brings it back once the change or throw is
  // over.
  if (isChangeWeapon || isGrenade) return;
  requestedWeapon.reset();
  Ref<GunOne> record = GetGunByID(weaponId);
  if (!record) {
    if (Config::DEBUG) Log::Info("No Weapon");
    record = GetGunByID(Weapon::None);
  }
  if (record == CurrentWeapon) return;

  audioReload->Stop();
  CurrentWeapon = record;
  if (!InitChangeWeapon) Config::MyCharacter->InputChangeWeapon();
  Config::MyCharacter->InputSetWeapon(static_cast<int>(record->Type));
  // The routines stopped below never reach their own ends, so the flags and button that they would
  // have restored are reset here.
  StopShooting = InputShootPress = isShooting = isReloaded = false;
  Control().ctrlReloadChar->SetTexture(false);
  MyShootManager->StopAllRoutines();
  // Must come before ChangeWeapon starts, or it would stop that too. It also ends a reload and the
  // blinking reload button.
  StopAllRoutines();
  StartRoutine(ChangeWeapon());
}

Routine GunsManager::ChangeWeapon() {
  if (!InitChangeWeapon) audioChangeWeapon->Play();
  isChangeWeapon = true;
  Control().ctrlSwitchWeaponChar->SetTexture(true);
  Control().ctrlShootChar->Object().SetActive(false);
  Control().ctrlReloadChar->Object().SetActive(false);
  ShowGrenadeButton(false);
  co_await (InitChangeWeapon ? NextFrame() : Wait(ChangeTime));

  if (CurrentWeaponPhysics) CurrentWeaponPhysics->Object().DestroyNow();
  // The officer is looked up again because he may have gone during the wait. With no weapon the
  // hand stays empty and the shoot and reload buttons stay hidden.
  if (const Ref<Character> officer = Config::MyCharacter; officer && CurrentWeapon->Id != Weapon::None) {
    CurrentWeaponPhysics = CurrentWeapon->CreateIn(*officer->gunCharacter->GetParentByWeaponType(CurrentWeapon->Type));
    CurrentWeaponPhysics->SetColor(CurrentWeapon->CurrentColor);
    ShowAmmo();
    if (!InitChangeWeapon) audioChangeWeapon2->Play();
    Control().ctrlShootChar->Object().SetActive(true);
    Control().ctrlReloadChar->Object().SetActive(!AutomaticReload);
  }
  ShowGrenadeButton(true);
  Control().ctrlSwitchWeaponChar->SetTexture(false);
  // Cleared last: until here the flag holds back shots, throws and further changes, and
  // `InitChangeWeapon` is still read above.
  isChangeWeapon = InitChangeWeapon = false;
}

void GunsManager::SwitchWeapon() {
  if (AimStatus == AimEnum::Aiming) SetInputAim(AimEnum::Aimed);
  // Wraps round: with two slots, slot 1 is followed by slot 0.
  SwitchSpecificWeapon(SwitchWeaponIndex + 1 < std::ssize(CurrentEquipment) ? SwitchWeaponIndex + 1 : 0);
}

void GunsManager::SwitchSpecificWeapon(int choice) {
  Control().TutoChangeWeapon->SetActive(false);
  SwitchWeaponIndex = choice;
  CutAutomaticAim();
  RequestWeapon(CurrentEquipment[ClampInt(choice, 0, 1)]);
}

void GunsManager::SetEquipment() {
  for (std::size_t slot = 0; slot < CurrentEquipment.size(); ++slot) {
    if (const Ref<GunOne> gun = GetGunByID(CurrentEquipment[slot])) {
      Control().ctrlSwitchWeaponChar->AllImageChoice[slot]->Image = gun->Screenshot;
    }
  }
}

void GunsManager::PutawayWeapon(bool putaway) {
  // A pending request counts as the weapon held, so what he was about to draw is what comes back
  // later. It is read before RequestWeapon overwrites it.
  const Weapon held = requestedWeapon.value_or(CurrentWeapon ? CurrentWeapon->Id : Weapon::None);
  // Nothing in hand to put away, or nothing put away to take out: a repeated call changes nothing
  // and keeps `LastWeaponId`.
  if ((putaway ? held : LastWeaponId) == Weapon::None) return;
  RequestWeapon(putaway ? Weapon::None : LastWeaponId);
  LastWeaponId = putaway ? held : Weapon::None;
  Control().goAllGunsChar->SetActive(!putaway);
}

void GunsManager::ChangeWeaponColor(int color) {
  // Only the model changes; the next one spawned takes its colour from the record.
  if (CurrentWeaponPhysics) CurrentWeaponPhysics->SetColor(color);
}

void GunsManager::SetInputAim(AimEnum aim) {
  // Asking again for the state that it is in leaves it alone; a lowered weapon then still comes to rest in time.
  if (aim == AimStatus) return;
  // Drops a pending AimEnd, which would otherwise end an aim that has begun since.
  CancelAllCalls();
  AimStatus = aim;
  CameraMove& camera = *Config::MyCamera;
  if (Config::MyCharacter)
    Config::MyCharacter->InputIsAim(aim == AimEnum::Aiming ? 2 : (aim == AimEnum::Aimed ? 1 : 0));
  // An aim that the player starts himself must not be timed; SetShoot sets the count again for an
  // automatic one.
  if (aim != AimEnum::Aimed) ShootWithoutAimCount = 0;

  if (aim == AimEnum::Aiming) {
    const Ref<GunPhysics> weapon = CurrentWeaponPhysics;
    Crosshair->ShowCrosshair(weapon ? CurrentWeapon->Type : Config::WeaponTypeEnum::None);
    if (weapon) camera.SetAim(true, weapon->AimFOV, weapon->AimZoomOffset);
    if (weapon && weapon->IsScoped()) ShowGrenadeButton(false);
    camera.setResetView(false, true);
    return;
  }
  Crosshair->HideCrosshair();
  camera.SetAim(false, 0, 0);
  ShowGrenadeButton(true);
  if (aim == AimEnum::Aimed) {
    camera.setResetView(true, true);
    // The lowered weapon comes to rest after three seconds unless the aim changes first.
    CallAfter(AimedTime, &GunsManager::AimEnd);
  }
}

float GunsManager::GetSensibility() const {
  return AIM_Sensibility * (CurrentWeaponPhysics ? CurrentWeaponPhysics->AimZoomSensibilityX : 1) *
         AIM_Sensibility_Coef;
}

void GunsManager::SetShoot(bool on) {
  // Noted before any test, so a press during a reload is remembered and Reload starts firing when
  // it ends.
  InputShootPress = on;
  StopShooting = !on;
  if (!on || isShooting || isReloaded || isChangeWeapon || isGrenade || !CurrentWeaponPhysics) return;
  if (Config::MyCharacter->IsDead()) return;

  ShootWithoutAim = AimStatus != AimEnum::Aiming;
  if (ShootWithoutAim) {
    SetInputAim(AimEnum::Aiming);
    // Has to follow SetInputAim, which sets the count to 0 on entering Aiming.
    ShootWithoutAimCount = ShootWithoutAimTime;
    ProlongAutomaticAim();
  }
  isShooting = true;
  if (CurrentWeaponPhysics->AmmoType == GunPhysics::AmmoEnum::Rocket) {
    MyShootManager->ShootRocket();
  } else {
    MyShootManager->ShootBullet556();
  }
}

void GunsManager::ProlongAutomaticAim() {
  // A count of 0 means that the player is aiming himself, and it stays untimed. Otherwise the aim
  // must outlast the gap between shots: a `FireRate` of 1.5 keeps it up for at least 1.6 seconds.
  if (ShootWithoutAimCount > 0) {
    ShootWithoutAimCount = std::max({ShootWithoutAimCount, ShootWithoutAimTime, CurrentWeaponPhysics->FireRate + 0.1f});
  }
}

// A tiny positive count rather than 0, because OnFrame lowers the weapon only when a positive
// count runs out. A count of 0 stays 0, so an aim by stick is left alone.
void GunsManager::CutAutomaticAim() { ShootWithoutAimCount = Min(ShootWithoutAimCount, 0.001f); }

void GunsManager::SetReload() {
  if (isReloaded || isGrenade || !CurrentWeaponPhysics) return;
  CutAutomaticAim();
  Config::MyCharacter->InputReload();
  PlayReload(*CurrentWeapon);
  // The blinking would otherwise go on switching the button that Reload lights.
  ReloadWarningCo.Stop();
  StartRoutine(Reload());
}

Routine GunsManager::Reload() {
  isReloaded = true;
  Control().ctrlReloadChar->SetTexture(true);
  co_await Wait(RefillTime);
  // The clip is full after 1.6 seconds, but shots wait 0.7 more. If the weapon is gone, both the
  // refill and that wait are skipped.
  if (CurrentWeaponPhysics) {
    CurrentWeaponPhysics->NbAmmo = CurrentWeapon->NbAmmo;
    ShowAmmo();
    co_await Wait(ReadyAfterRefill);
  }
  isReloaded = false;
  Control().ctrlReloadChar->SetTexture(false);
  // The flag must be down by now, or SetShoot would refuse.
  if (InputShootPress) SetShoot(true);
}

void GunsManager::SetReloadWarning() {
  if (AutomaticReload) {
    SetReload();
  } else if (!ReloadWarningCo.IsRunning()) {
    ReloadWarningCo = StartRoutine(BlinkReloadButton());
  }
}

Routine GunsManager::BlinkReloadButton() {
  // Has no end of its own: SetReload stops it, and so does a change of weapon.
  for (;;) {
    Control().ctrlReloadChar->SetTexture(true);
    co_await Wait(0.7f);
    Control().ctrlReloadChar->SetTexture(false);
    co_await Wait(0.4f);
  }
}

void GunsManager::ShowAmmo() {
  // Needs a weapon in hand; the callers here have just made or tested one.
  for (const Ref<Label>& label : txtNbAmmos) label->Text = std::to_string(CurrentWeaponPhysics->NbAmmo);
}

void GunsManager::InputThrowGrenade() {
  if (isShooting || isReloaded || isChangeWeapon || isGrenade || !CurrentGrenade || Config::MyCharacter->IsDead())
    return;
  if (CurrentGrenade->NbAmmo <= 0) return audioNoAmmo->Play();
  // The stock is kept in the catalogue record, so each kind keeps its own count when the player
  // switches between them.
  txtNbGrenade->Text = std::to_string(--CurrentGrenade->NbAmmo);
  StartRoutine(Throw());
}

Routine GunsManager::Throw() {
  // Holds back shots, reloads and weapon changes for the whole throw.
  isGrenade = true;
  Control().ctrlGrenadeChar->SetTexture(true);
  Config::MyCharacter->InputGrenade();
  if (AimStatus != AimEnum::Aiming) Config::MyCamera->setResetView(false, true);
  MyShootManager->ThrowGrenade();
  co_await Wait(ThrowTime);
  isGrenade = false;
  Control().ctrlGrenadeChar->SetTexture(false);
}

void GunsManager::SwitchGrenade(int choice) {
  // Any choice other than 0 means smoke. Both records must be in the catalogue.
  CurrentGrenade = GetGunByID(choice == 0 ? Weapon::He1 : Weapon::Smoke1);
  txtNbGrenade->Text = std::to_string(CurrentGrenade->NbAmmo);
  Control().ctrlGrenadeChar->SetChoice(choice == 0 ? 0 : 1, false);
}

void GunsManager::RefillGrenade() {
  GetGunByID(Weapon::He1)->NbAmmo = GetGunByID(Weapon::Smoke1)->NbAmmo = GrenadeStock;
  // Both kinds now hold the same number, so the label is right whichever is chosen.
  txtNbGrenade->Text = std::to_string(GrenadeStock);
}

void GunsManager::ShowGrenadeButton(bool yes) { Control().ctrlGrenadeChar->Object().SetActive(yes); }

}  // namespace game
