/*
 * Takes a police call-out from choice to clean-up. LaunchMission prepares the chosen record and
 * rings the phone, and OnFrame then counts down until the player answers or time runs out.
 * Accepting spawns the objects and starts the script for the record's type; refusal, timeout,
 * abandonment and success end in EndMission, which resets the state these steps share.
 * CurrentMission must be set before the place is chosen, and the place before the objects are
 * created.
 */
#include "game/core/police/police_mission_manager.h"

#include "engine/audio/sound.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/police/mission_police_ui.h"
#include "game/core/utils.h"
#include "game/missions/call_outs.h"
#include "game/player/camera_move.h"
#include "game/services/analytics.h"

namespace game {
namespace {

using Kind = Config::PoliceMissionType;

constexpr float SecondsToAccept = 17, SecondsOfNoMission = 7;
constexpr float GangsterLeastDistance = 60, GoaLeastDistance = 700, GreatestDistance = 10000;  // metres
// AllGoA and AllGangster need at least this many entries, since TakeInTurn uses turns 0 to 2 as
// indexes.
constexpr int RecordsOfAKind = 3;

Ref<OnePoliceMission> TakeInTurn(const std::vector<Ref<OnePoliceMission>>& records, int& turn) {
  // The old turn picks the record while the next one is stored: turn 2 returns records[2] and
  // leaves 0.
  return records[std::exchange(turn, (turn + 1) % RecordsOfAKind)];
}

void KeepPlayerAboard() {
  Config::MyAirplaneMaps->MissionMustRepawn = false;
  Config::MyAirplaneMaps->MissionStayInCar = true;
}

}  // namespace

void PoliceMissionManager::OnCreate() {
  Config::MyMissionPolice = this;
  myPolicePhoneUI->EndInstruction();
  MissionUI->SetActive(false);
  CanvasInstruction->SetActive(false);
  GangsterRandomMission = Utils::nbRandom(RecordsOfAKind);
}

void PoliceMissionManager::OnFrame() {
  // At most one countdown advances in a frame. Running out counts as a refusal, whose hang-up sets
  // both timers to zero, so it happens once per call.
  if (TimeToAccept > 0) {
    myPolicePhoneUI->RefreshTimeAccept(TimeToAccept -= Clock::Delta());
    if (TimeToAccept <= 0) OnClickRefuseMission();
  } else if (TimeToCloseNotFound > 0) {
    myPolicePhoneUI->RefreshTimeNotFound(TimeToCloseNotFound -= Clock::Delta());
    if (TimeToCloseNotFound <= 0) OnClickRefuseMission();
  }
}

void PoliceMissionManager::LaunchPoliceMission() {
  if (const Ref<OnePoliceMission> mission = DEBUGPoliceMission ? DEBUGPoliceMission : ChooseMission())
    LaunchMission(mission);
}

Ref<OnePoliceMission> PoliceMissionManager::NextGangsters() { return TakeInTurn(AllGangster, GangsterRandomMission); }

Ref<OnePoliceMission> PoliceMissionManager::ChooseMission() {
  using Control = Config::PlayerControlEnum;
  const bool canChase = Config::PlayerControl == Control::Car || Config::PlayerControl == Control::Helicopter;
  // The owed arrest comes before the rotation and does not move it. The debt stays while the
  // player is in neither car nor helicopter, because the exchange is then not reached.
  if (canChase && std::exchange(ForceArrestMission, false)) return AllArrest[0];

  // The position advances before the case runs: gangsters, arrest, gangsters, GoA, then 0 again. A
  // value outside 0 to 3 offers nothing this time.
  switch (std::exchange(RandomMission, RandomMission < 3 ? RandomMission + 1 : 0)) {
    case 0:
    case 2: return NextGangsters();
    case 1:
      if (canChase || Config::PlayerControl == Control::Character) return AllArrest[0];
      ForceArrestMission = true;
      // The gangsters due at position 2 are given now in place of the arrest, so the rotation goes
      // on at 3. From position 1 the calls are gangsters, GoA, gangsters, with the arrest slipped
      // in once the player can chase.
      RandomMission = 3;
      return NextGangsters();
    case 3: return TakeInTurn(AllGoA, GoaRandomMission);
    default: return {};
  }
}

// Returns whether the call-out can be offered. Arrest and gangster scripts may decline, whereas a
// GoA call is accepted with whatever place ChoosePlace finds.
bool PoliceMissionManager::PreLaunchMission() {
  switch (CurrentMission->Type) {
    case Kind::Arrest: return myArrestMission->PreStartMission(CurrentMission);
    case Kind::GoA:
      myGoAMission->CurrentMission = CurrentMission;
      ChoosePlace(GoaLeastDistance);
      return true;
    case Kind::StopGangster:
      ChoosePlace(GangsterLeastDistance);
      return myStopGangsterMission->PreStartMission(CurrentMission);
  }
  return false;
}

void PoliceMissionManager::ChoosePlace(float leastDistance) {
  // The first place is the fallback when none lies in range, so AllSpawn must not be empty.
  CurrentSpawn = CurrentMission->AllSpawn.front();
  float nearest = GreatestDistance;
  for (const Ref<Node>& place : CurrentMission->AllSpawn) {
    const float distance = Distance(place->Position(), Config::MyCamera->Object().Position());
    // Keeps the nearest place beyond the least distance, both limits excluded. For gangsters,
    // places at 40, 90 and 300 metres give the one at 90.
    if (distance <= leastDistance || distance >= nearest) continue;
    nearest = distance;
    CurrentSpawn = place;
  }
  if (DEBUGCurrentSpawn) CurrentSpawn = DEBUGCurrentSpawn;
}

void PoliceMissionManager::LaunchMission(Ref<OnePoliceMission> mission) {
  // Must come before CurrentMission is replaced, because EndMission uses the old record's type to
  // find the script to end.
  if (CurrentMission) EndMission();
  CurrentMission = mission;
  const bool found = PreLaunchMission();
  Config::MyManageDialog->MissionPoliceStart();
  InstructionBegin->Play();
  if (found) {
    TimeToAccept = SecondsToAccept;
    // Abandoning a call that has no objects yet leaves this flag set, so it is cleared here or the
    // new call's objects would vanish at once when it ends.
    DestroyInstantPrefab = false;
    myPolicePhoneUI->LaunchInstruction(mission);
  } else {
    if (Config::DEBUG) Utils::Log("POLICE MISSION NOT OK");
    // The record stays current while the notice is up; closing it goes through the same refusal as
    // an offer.
    TimeToCloseNotFound = SecondsOfNoMission;
    myPolicePhoneUI->LaunchInstructionNotFound();
  }
}

void PoliceMissionManager::OnClickAcceptMission() {
  // Stops the countdown first, or OnFrame would later refuse the call-out that is already running.
  HangUp();
  Config::MissionStep = MissionStepEnum::Running;
  Config::MyAirplaneMaps->FreeflightVehicleDistance = -1;
  CreateMissionObjects();

  const Kind kind = CurrentMission->Type;
  FirebaseAnalyticsManager::LogScreen(Format("MissionPhone {}", CurrentMission->Id));
  for (const Ref<Node>& block : {MissionUI, RadarUI, BeaconSideUI}) block->SetActive(true);
  ArrestProgressUI->SetActive(kind == Kind::Arrest);
  // GoA and gangster call-outs share one progress display.
  GoAProgressUI->SetActive(kind != Kind::Arrest);
  if (kind == Kind::Arrest) myArrestMission->StartMission();
  if (kind == Kind::GoA) myGoAMission->StartMission();
  if (kind == Kind::StopGangster) myStopGangsterMission->StartMission();
  Config::MyManageDialog->GetInCarRefreshUI();
}

void PoliceMissionManager::CreateMissionObjects() {
  // Stays empty for a record without a prefab, so EndMission has nothing to destroy.
  CurrentMissionPrefab = {};
  const Template& prefab = CurrentMission->MissionPrefab;
  if (!prefab) return;
  if (Config::DEBUG) CurrentMissionPrefab = Node::FindInScene(prefab.Name);
  // In debug mode an object already in the scene under the prefab's name is used instead of a new
  // one, unless it belongs to the previous call-out and is waiting to be destroyed.
  if (CurrentMissionPrefab && CurrentMissionPrefab != leftover) {
    CurrentMissionPrefab->SetParent(CurrentSpawn);
    CurrentMissionPrefab->SetLocalPose({});
  } else {
    CurrentMissionPrefab = Spawn(prefab, CurrentSpawn->Position(), CurrentSpawn->Rotation(), CurrentSpawn);
  }
}

void PoliceMissionManager::HangUp() {
  TimeToAccept = TimeToCloseNotFound = 0;
  InstructionBegin->Stop();
  myPolicePhoneUI->EndInstruction();
}

void PoliceMissionManager::OnClickRefuseMission() {
  InstructionEnd->Play();
  EndMission();
}

void PoliceMissionManager::Abandon() {
  if (!CurrentMission) return;
  // Must be set before the refusal, since EndMission reads and clears it to choose between removal
  // now and after 10 seconds.
  DestroyInstantPrefab = true;
  OnClickRefuseMission();
}

void PoliceMissionManager::MissionOK() {
  if (!CurrentMission) return;
  KeepPlayerAboard();
  // The win is reported while CurrentMission is still set, as EndMission clears it.
  Config::myMissionManager->WinMission();
  EndMission();
}

// Reports the loss without ending the call-out itself, so CurrentMission stays set until
// EndMission is called.
void PoliceMissionManager::MissionFailed() {
  if (!CurrentMission) return;
  KeepPlayerAboard();
  Config::LostDirectShow = true;
  Config::myMissionManager->LostMission();
}

void PoliceMissionManager::EndMission() {
  // Indexed by the record's type, so the order must match the values of PoliceMissionType.
  const Ref<CallOut> scripts[] = {myArrestMission, myGoAMission, myStopGangsterMission};
  if (CurrentMission) scripts[static_cast<int>(CurrentMission->Type)]->EndMission();
  for (const Ref<CallOut>& script : scripts) script->SetEnabled(false);
  if (CurrentMissionPrefab) {
    std::exchange(DestroyInstantPrefab, false) ? CurrentMissionPrefab->DestroyNow() : CurrentMissionPrefab->Destroy(10);
    // Remembered so that CreateMissionObjects does not pick up the dying objects by name.
    leftover = std::exchange(CurrentMissionPrefab, {});
  }

  HangUp();
  StopInstruction();
  MissionUI->SetActive(false);
  CurrentMission = {};
  Config::MissionStep = MissionStepEnum::None;
  Config::MyAirplaneMaps->FreeflightVehicleDistance = 0;
  Config::MyManageDialog->MissionPoliceEnd();
  Config::MyManageDialog->ResetStatusInterractCar();
}

}  // namespace game
