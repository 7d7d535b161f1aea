/*
 * Steps gunfight missions through their phases by comparing the squad's counters with the last
 * values seen. Step begins at 1, which is the drive where there is one; MissionDriveOK moves it to
 * 2, and Reveal adds one more in missions that end at a beacon. Rules advances the phase, while
 * the MessageInstruction routine runs beside it and reads the same Step to time its hints.
 * StartDriving or StartOnFoot has to come first, since they take the first count and set the map
 * destination.
 */
#include "game/missions/on_foot/shootouts.h"

#include "engine/input/input.h"
#include "game/combat/hostage.h"
#include "game/combat/soldiers/soldier_main.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/missions/script_tools.h"

namespace game {

using namespace script;

// The manager counts who is left, so the arrests are the difference: 10 at the start and 7 left
// gives "3 / 10".
std::string ArrestLine(const SoldierManager& squad) {
  return Format("逮捕：<color=orange>{} / {}</color>", squad.NbInitSoldiers - squad.NbSoldiers, squad.NbInitSoldiers);
}

// Null once nobody is alive, so a caller that needs a target has to ask before the last one falls.
Ref<Node> SquadMission::FindNearSoldier() const {
  return NearestOf(MySoldiers->AllSodier,
                   [](const SoldierMain& soldier) { return soldier.Status != SoldierMain::StatusEnum::Dead; });
}

void SquadMission::CountSquad() {
  NbSoldier = MySoldiers->NbSoldiers;
  Hud().SetScore(ArrestLine(*MySoldiers));
}

// Any difference from the stored count passes as a change, and CountSquad stores the new count at
// once. A second call in the same frame would therefore miss the change.
bool SquadMission::SquadHasShrunk() {
  if (MySoldiers->NbSoldiers == NbSoldier) return false;
  CountSquad();
  return true;
}

// The prefix has to open a color tag, because the text closes one after the count.
void SquadMission::SayRemaining(Text prefix) const { Say(Format("{}{} 敌人</color>剩余", prefix, NbSoldier), 10); }

void SquadMission::WatchHostages() {
  if (MyHostages->NbHostagesKilled > 0) {
    isFinnished = true;
    StartRoutine(EndMissionFailedCo());
  }
  // exchange stores the new count and returns the old one, so the lines below run only when the
  // count has moved. Going 1, 2, 3 gives a warning, nothing, then the loss.
  if (std::exchange(LastNbHostage, MyHostages->NbHostagesKidsKilled) == MyHostages->NbHostagesKidsKilled) return;
  if (LastNbHostage == 1) Say("不要伤害人质，否则任务将失败", 10);
  if (LastNbHostage > 2) LoseForHurtHostages();
}

// The flag is set here and not in the routine, which first waits 0.4 seconds; code that tests
// isFinnished can't declare a win in the meantime.
void SquadMission::LoseForHurtHostages() {
  isFinnished = true;
  StartRoutine(EndMissionFailedKidsCo());
}

Routine SquadMission::EndMissionFailedCo() {
  co_await Wait(1.5f);
  Officer().StopCharacter();
  ShowControls(false);
  Maps().audioKO->Play();
  co_await Wait(1.5f);
  MissionFAILED("你杀死了一名人质。..");
}

Routine SquadMission::EndMissionFailedKidsCo() {
  co_await Wait(0.4f);
  ShowControls(false);
  MissionFAILED("你伤害了太多人质。..");
}

void Shootout::OnStop() { SetSiren(false); }

void Shootout::StartDriving() {
  Map().SetDesitination(Beacon);
  CountSquad();
}

void Shootout::StartOnFoot() {
  Officer().SetPosition(StartPos);
  Map().SetDesitination(FindNearSoldier());
  CountSquad();
}

// DestinationDist follows the map's destination, so this works only while that is still Beacon.
void Shootout::Drive() {
  Distance = Map().DestinationDist;
  if (Distance < DistanceDrive) MissionDriveOK();
}

void Shootout::MissionDriveOK() {
  Controls().HideTuto();
  Maps().audioOK->Play();
  Hide(Beacon);
  if (Controls().MyCar) Controls().MyCar->StopAll();
  Map().SetDesitination(FindNearSoldier());
  // Releases UntilMoving and UntilOutOfCar, and turns Rules from the distance to the squad.
  Step = 2;
}

bool Shootout::Fight() {
  if (SquadHasShrunk()) {
    // Set before OnSquadShrunk, so that an override can still change or hide the destination, as
    // ShootHideoutBoss does at zero.
    Map().SetDesitination(FindNearSoldier());
    OnSquadShrunk();
  }
  return NbSoldier <= 0;
}

// Ends at a speed of 5, but also when the drive is over or the vehicle is gone, so the hint
// doesn't outlast its use.
Routine Shootout::UntilMoving() {
  Show(Controls().TutoCarGaz);
  SetSiren(true);
  while (Step == 1 && Controls().MyVehicle && Controls().MyVehicle->Speed < 5) co_await Poll();
  Hide(Controls().TutoCarGaz);
}

Routine Shootout::UntilOutOfCar() {
  while (Step == 1) co_await Poll();
  Say(msgDriveOK, 17);
  co_await UntilOnFoot();
}

Routine Shootout::DriveIntro(Text first, float wait) {
  Hide(Beacon);
  co_await Open(first, 12, wait);
  co_await IntroShot();
  // The player may have arrived during the opening shot; the beacon then stays hidden, as
  // MissionDriveOK left it.
  Show(Beacon, Step == 1);
  co_await UntilMoving();
  Say(msgIntro2, 10);
  co_await UntilOutOfCar();
  Show(Controls().TutoChangeWeapon);
}

Routine Shootout::FootIntro(Text first, Text second) {
  co_await Open(first, 12, 2.3f);
  co_await IntroShot();
  Say(second, 10);
  Show(Controls().TutoChangeWeapon);
}

// Raising Step leaves the phase in which Rules calls Fight: 2 to 3 for the uranium, 1 to 2 for the
// president. Otherwise the empty squad would trigger this again the next time Rules ran.
void Shootout::Reveal(Ref<Node> beacon, Text text) {
  ++Step;
  Lead(beacon);
  Say(text);
  Maps().audioOK->Play();
}

void ShootBank::StartMission() {
  StartDriving();
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

Routine ShootBank::MessageInstruction() {
  co_await Open(msgIntro, 0, 4.5f);
  Say(msgIntro2, 12);
  co_await Wait(2.5f);
  co_await IntroShot();
  co_await UntilMoving();
  co_await UntilOutOfCar();
  Hud().InstructionEnd();
  SetTraffic(false);
  co_await Wait(2.2f);
  co_await TeachShooting();
}

// Each lesson waits, without a time limit, until the player has aimed and then fired. The weapon
// hint stays up and is hidden by OnSquadShrunk.
Routine ShootBank::TeachShooting() {
  Show(Controls().TutoChangeWeapon);
  Say(msgTutoAIM, 8);
  Show(Controls().TutoAIM);
  while (Config::MyGunsManager->AimStatus != GunsManager::AimEnum::Aiming) co_await Poll();
  Hide(Controls().TutoAIM);
  Say(msgTutoShoot, 8);
  Show(Controls().TutoShoot);
  while (!Config::MyGunsManager->isShooting) co_await Poll();
  Hide(Controls().TutoShoot);
  Hud().InstructionEnd();
}

void ShootBank::Rules() {
  if (Step == 2) {
    Hud().SetScore(ArrestLine(*MySoldiers));
    if (Fight()) MissionOK();
    return;
  }
  // Time runs only during the drive, as the branch above returns first in step 2. When CountDown
  // returns false, Drive is skipped, so arriving in that frame doesn't count.
  const bool inTime = CountDown(TimeLeft, TooSlow);
  Hud().SetScore(TimeLeftLine(TimeLeft));
  if (inTime) Drive();
}

void ShootBank::MissionDriveOK() {
  StartRoutine(Utils::AudioFadeOut(audioAlarm, 15, false));
  SetSiren(false);
  Shootout::MissionDriveOK();
}

void ShootBank::OnSquadShrunk() { Hide(Controls().TutoChangeWeapon); }

void ShootBank::OnWin() {
  RespawnAtMission(12);
  Celebrate({msgOK, 3.5f, false});
}

void ShootBank::OnStop() {
  Shootout::OnStop();
  Silence(audioAlarm);
}

Routine ShootHideout::MessageInstruction() { return DriveIntro(msgIntro, 2.5f); }

void ShootHideout::Rules() {
  if (Step == 1) return Drive();
  if (Fight()) MissionOK();
}

void ShootHideout::OnSquadShrunk() {
  if (NbSoldier == 1) SayRemaining(Here);
  if (NbSoldier == 3) SayRemaining(There);
}

void ShootHideout::OnWin() {
  RespawnAtMission(21);
  Celebrate({msgOK, 3.5f, false});
}

void ShootHideoutUranium::StartMission() {
  Hide(BeaconUranium);
  StartDriving();
}

Routine ShootHideoutUranium::MessageInstruction() {
  co_await DriveIntro(msgIntro, 2.3f);
  SetTraffic(false);
}

void ShootHideoutUranium::Rules() {
  if (Step == 1) return Drive();
  if (Step == 2 && Fight()) Reveal(BeaconUranium, msgUranium);
}

void ShootHideoutUranium::OnSquadShrunk() {
  Hide(Controls().TutoChangeWeapon);
  if (NbSoldier == 3) SayRemaining(There);
}

// The argument is ignored, and so is Step: the end zone comes with the beacon, which is hidden
// until Reveal. The guard drops calls made before the start or after the end.
void ShootHideoutUranium::EventEndMission(bool) {
  if (HasStarted() && !isFinnished) MissionOK();
}

void ShootHideoutUranium::MissionUraniumOK() {
  RespawnAtMission(31);
  Celebrate({msgOK, 3.5f, false});
}

void ShootHideoutPresident::StartMission() {
  Hide(BeaconPresident);
  StartOnFoot();
}

Routine ShootHideoutPresident::MessageInstruction() { return FootIntro(msgIntro, msgIntro2); }

void ShootHideoutPresident::Always() {
  if (!isFinnished && Config::IsPlayingOrReady() && Input::WasPressed(Key::K)) LoseForHurtHostages();
}

// Squad and hostages are both watched only in step 1; the last look at the hostages falls in the
// frame that reveals the beacon.
void ShootHideoutPresident::Rules() {
  if (Step != 1) return;
  if (Fight()) Reveal(BeaconPresident, msgUranium);
  WatchHostages();
}

void ShootHideoutPresident::OnSquadShrunk() {
  Hide(Controls().TutoChangeWeapon);
  if (NbSoldier == 2) SayRemaining(There);
}

void ShootHideoutPresident::EventEndMission(bool) {
  if (HasStarted() && !isFinnished) MissionOK();
}

void ShootHideoutPresident::MissionPresidentOK() {
  Hide(BeaconPresident);
  RespawnAtMission(61);
  if (MyPresident) MyPresident->Input_HandsUp(false);
  Celebrate({msgOK, 3.5f, false});
}

void ShootHideoutBoss::StartMission() {
  StartOnFoot();
  // Gives the closing shot a target even if the whole squad falls between two counts.
  LastKill = FindNearSoldier();
}

Routine ShootHideoutBoss::MessageInstruction() { return FootIntro(msgIntro, msgIntro2); }

void ShootHideoutBoss::Rules() {
  if (Fight()) MissionOK();
}

void ShootHideoutBoss::OnSquadShrunk() {
  Hide(Controls().TutoChangeWeapon);
  // LastKill is left alone at zero, when nobody alive could be found. From 2 to 1 it becomes the
  // last one standing, and from 1 to 0 it stays on him for the closing shot.
  if (NbSoldier <= 0) return Map().HideDesitination();
  LastKill = FindNearSoldier();
  if (NbSoldier == 1) Say("Only the <color=red>Boss</color> is left...", 10);
  if (NbSoldier == 3) SayRemaining(There);
}

void ShootHideoutBoss::OnWin() {
  Step = 2;
  Maps().audioOK->Play();
  Maps().MissionMustRepawn = Maps().MissionMustRepawnPoliceStation = true;
  StartRoutine(MessageInstructionEnd());
}

// ShowWin comes after 7 seconds: 2 with the camera going to LastKill, then 5 with the message.
Routine ShootHideoutBoss::MessageInstructionEnd() {
  Cam().DecrocheAndGo(CameraPosition() + Vec3::Down * 1.5f, LastKill, false);
  Cam().decrocheSpeedSens = 0.05f;
  Cam().DecrocheAndGoMinFieldOfView(15);
  Maps().audioCameraSlow->Play();
  co_await Wait(2);
  Say(msgOK);
  co_await Wait(5);
  ShowWin();
}

}  // namespace game
