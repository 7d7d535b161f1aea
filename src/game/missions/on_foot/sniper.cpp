/*
 * Leads the sniper mission from a rooftop landing to the last arrest. Rules stays in step 0 until
 * the helicopter is down inside the landing zone, then watches the hostages and the squad.
 * EventSniperPosMission brings the rifle out or puts it away as the officer enters or leaves the
 * post, and OnStop puts it away too.
 */
#include "game/missions/on_foot/sniper.h"

#include "game/combat/weapons/gun.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/missions/script_tools.h"
#include "game/player/input/buttons.h"

namespace game {

using namespace script;

namespace {

constexpr float ViewPitch = 32;  // degrees down
constexpr float ScopeField = 4;  // degrees
constexpr float ScopeSensibility = 0.28f;

GunsManager& Guns() { return *Config::MyGunsManager; }

}  // namespace

void BuildingSniperTrigger::OnTriggerEnter(const Collider& other) {
  // Counts overlapping body colliders: if two enter, only the first raises the event, and false
  // follows only when both are out.
  if (other.Layer() == PlayerBodyLayer && nbEndTrigger++ == 0) SetEvent.Raise(true);
}

void BuildingSniperTrigger::OnTriggerExit(const Collider& other) {
  if (other.Layer() != PlayerBodyLayer || --nbEndTrigger > 0) return;
  // An unmatched exit would leave -1 here, and the next entry would then go unreported.
  nbEndTrigger = 0;
  SetEvent.Raise(false);
}

void BuildingSniper::StartMission() {
  Step = 0;
  for (const auto& marker : {SnipePos, SnipeArrow, GangsterPos}) Hide(marker);
  Map().SetDesitination(DrivePos);
  CountSquad();
  Blink(myHelipadWarn, true);
  Heli().MissionReduceTurn = 0.9f;
}

Routine BuildingSniper::MessageInstruction() {
  co_await Open(msgIntro, 0, 2.6f);
  co_await IntroShot();
  Say(msgDrive, 13);
  co_await UntilRotorRuns();
  while (Step != 1) co_await NextFrame();
  FaceExit();
  Say(msgSnipe, 13);
  co_await UntilOnFoot();
}

void BuildingSniper::Rules() {
  if (Step == 0) {
    // Both are needed: hovering in the zone or landing elsewhere doesn't count.
    if (IsHelicopterLandTrigger && IsHeliDown()) MissionDriveOK();
    return;
  }
  // Comes before the win check, so a loss in the frame of the last arrest sets isFinnished and
  // blocks the win.
  WatchHostages();
  if (SquadHasShrunk() && NbSoldier == 1) SayRemaining("这里 <color=orange>");
  if (NbSoldier > 0 || isFinnished) return;
  isFinnished = true;
  StartRoutine(EndMissionCo());
}

void BuildingSniper::MissionDriveOK() {
  Step = 1;
  Show(SnipeArrow);
  Lead(SnipePos, DrivePos);
  Blink(myHelipadWarn, false);
}

void BuildingSniper::EventSniperPosMission(bool yes) {
  if (isFinnished) return;
  Guns().SetInputAim(GunsManager::AimEnum::Aimed);
  if (!yes) return PutRifleAway();
  // An earlier swap may still be waiting for its turn; only one may run.
  takingRifle.Stop();
  takingRifle = StartRoutine(ChangeWeaponAndSetFov());
  Cam().rotateViewZero = {ViewPitch, 0, 0};
  Hide(Controls().ctrlSwitchWeaponChar->Object());
  // The rest is for the first visit only. PutRifleAway also reads this flag, and switches weapons
  // only if the post was ever reached.
  if (std::exchange(once, true)) return;
  Say(msgArrest, 11);
  Hide(SnipeArrow);
  Lead(GangsterPos, SnipePos);
}

Routine BuildingSniper::ChangeWeaponAndSetFov() {
  while (Guns().isChangeWeapon || Guns().isGrenade) co_await NextFrame();
  Guns().SetWeapon(Config::WeaponEnum::Awp);
  while (Guns().isChangeWeapon) co_await NextFrame();
  // If another weapon ended up in hand, it must not get the scope's settings.
  if (Guns().CurrentWeapon->Id != Config::WeaponEnum::Awp) co_return;
  Guns().CurrentWeaponPhysics->AimFOV = ScopeField;
  // Scaled from the initial value, so repeated visits don't shrink it further: an initial 2 gives
  // 0.56 each time.
  Guns().AIM_Sensibility = ScopeSensibility * Guns().AIM_SensibilityInit;
}

void BuildingSniper::PutRifleAway() {
  takingRifle.Stop();
  if (Config::MyCharacter && once) Guns().SwitchSpecificWeapon(0);
  Show(Controls().ctrlSwitchWeaponChar->Object());
  Cam().rotateViewZero = {};
  Guns().AIM_Sensibility = Guns().AIM_SensibilityInit;
}

Routine BuildingSniper::EndMissionCo() {
  co_await Wait(1.5f);
  Guns().SetInputAim(GunsManager::AimEnum::Aimed);
  ShowControls(false);
  Maps().audioOK->Play();
  co_await Wait(1.5f);
  MissionOK();
}

void BuildingSniper::OnWin() {
  RespawnAtMission(32);
  // Sound is off because EndMissionCo has already played audioOK.
  Celebrate({.Message = msgEND, .Delay = 3.5f, .WonAtOnce = false, .Sound = false});
}

void BuildingSniper::OnStop() {
  PutRifleAway();
  for (const auto& marker : {SnipePos, SnipeArrow, DrivePos}) Hide(marker);
  Show(GangsterPos);
}

}  // namespace game
