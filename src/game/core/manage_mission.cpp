/*
 * Moves a run between loading, ready, won and lost by writing the two step values in Config, and
 * puts the officer back on the map afterwards. Winning and losing share EndRun, which fills a
 * result screen before it is shown; Continue then either respawns the officer or lets play go on
 * from where he is. Respawn takes its place from ChooseSpot, which searches the lists held by
 * AirplaneMaps. The managers reached through Config are used without a null check, so they must be
 * registered before these methods run.
 */
#include "game/core/manage_mission.h"

#include "engine/storage/preferences.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/nearest.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/results/loading_mission_gui.h"
#include "game/core/results/lost_gui.h"
#include "game/core/results/win_gui.h"
#include "game/player/avatar.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/police_department_scene.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/vehicle_physics.h"

namespace game {
namespace {

using RespawnEnum = Config::RespawnEnum;

AirplaneMaps& Maps() { return *Config::MyAirplaneMaps; }

void SetSteps(GameStepEnum step, MissionStepEnum missionStep) {
  Config::Step = step;
  Config::MissionStep = missionStep;
}

/// The first entry is a candidate whatever `counts` says of it.
template <class T, class Test>
Ref<T> NearestOf(const std::vector<Ref<T>>& list, Vec3 position, Test counts) {
  Nearest<T> nearest(position);
  for (const Ref<T>& entry : list) {
    // A later entry replaces the best one only if it passes the test and is strictly nearer. An
    // empty list gives an empty reference.
    if (!nearest.Best() || counts(*entry)) nearest.Consider(entry);
  }
  return nearest.Best();
}

template <class T>
Ref<Node> NearestSpot(const std::vector<Ref<T>>& list, Vec3 position) {
  // The result is dereferenced at once, so the list needs at least one entry.
  return NearestOf(list, position, [](const T& entry) { return !entry.DontCareRespawnChoice; })->SpawnCharacter;
}

Ref<Node> StartOf(Ref<MissionOne> mission) { return mission->mySpawn->SpawnCharacter; }

/// Gives the result screen the run that has ended, and takes the controls from the player.
void EndRun(GameStepEnum outcome, ResultGui& screen) {
  // The mission and call-out are copied to the screen here, while both are still current;
  // LostMission ends the call-out only after this returns.
  Config::MyManageDialog->CloseChoosers();
  SetSteps(outcome, MissionStepEnum::Ended);
  screen.CurrentMission = Maps().CurrentMission;
  screen.CurrentMissionPolice = Config::MyMissionPolice->CurrentMission;
  if (screen.CurrentMissionPolice && Config::PlayerControl == Config::PlayerControlEnum::Helicopter) {
    Config::MyControl->SoftResetPlayerInput();  // it keeps hovering
  } else {
    Config::MyControl->ResetPlayerInput();
  }
}

/// Whether the player could not go on from where he is.
bool IsStranded() {
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  return !Config::MyCharacter || Config::MyCharacter->Status == Character::StatusEnum::Dead ||
         (vehicle && vehicle->IsCrashed) || Maps().IsInHeadquarters();
}

// Drops the four vehicle references before switching control, so that none still points to the
// vehicle he used before.
void GiveControlToOfficer() {
  ControlManager& control = *Config::MyControl;
  control.MyAircraft = {};
  control.MyCar = {};
  control.MyHeli = {};
  control.MyVehicle = {};
  control.ChangeControl(Config::PlayerControlEnum::Character, true, {});
}

}  // namespace

Node& CreateOfficer(bool male) {
  Template officer = Resources::Load(male ? "character/CharacterMale" : "character/CharacterFemale");
  officer.Name = "Character";
  return Spawn(officer);
}

void ManageMission::OnCreate() { Config::myMissionManager = this; }

void ManageMission::LaunchLoadingMission() {
  SetSteps(GameStepEnum::LoadingMission, MissionStepEnum::Loading);
  Config::MyManageDialog->myLoadingGui->showLoadingMission(true);
  Config::MyControl->ResetPlayerInput();
}

void ManageMission::BeginMission() {
  // Both steps are set before the map launches the mission, so code run by the launch already sees
  // it as running.
  SetSteps(GameStepEnum::Ready, MissionStepEnum::Running);
  Maps().isChooseMission = false;
  Config::MyManageDialog->GetInOutCarUI(GetInOutStatusEnum::None);
  Maps().LaunchMissionAfterLoading();
  Config::MyControl->ResetPlayerInputAfterLoadingMission();
}

// Leaves MissionStep as it was, unlike BeginMission, which sets both steps.
void ManageMission::BeginFreeflight() { Config::Step = GameStepEnum::Ready; }

void ManageMission::WinMission() {
  // A call-out counts only while its step is Running, whereas a map mission needs only to be
  // current.
  const bool onCallOut = Config::MyMissionPolice->CurrentMission && Config::MissionStep == MissionStepEnum::Running;
  // EndRun sets Ended, so a second win signal for the same run stops here and cannot pay twice.
  if (Config::Step == GameStepEnum::Lost || Config::MissionStep == MissionStepEnum::Ended) return;
  if (!Maps().CurrentMission && !onCallOut) return;

  WinGui& screen = *Config::MyManageDialog->myWinGui;
  EndRun(GameStepEnum::Won, screen);
  screen.showWin(true);
}

void ManageMission::LostMission() {
  if (Config::Step == GameStepEnum::Won || Config::Step == GameStepEnum::Lost) return;

  // Must be read before EndRun, which overwrites the step with Ended; the lost screen is told
  // whether the run had really started.
  const bool wasRunning = Config::MissionStep == MissionStepEnum::Running;
  LostGui& screen = *Config::MyManageDialog->myLostGui;
  EndRun(GameStepEnum::Lost, screen);
  screen.showLost(true, wasRunning);
  if (Config::MyMissionPolice->CurrentMission) Config::MyMissionPolice->EndMission();
}

void ManageMission::Continue() {
  SetSteps(GameStepEnum::Ready, MissionStepEnum::None);
  AirplaneMaps& maps = Maps();
  // The tests run from the most specific request to the least. A mission number above 0 beats the
  // police station, and both need MissionMustRepawn; without it, only a stranded player is
  // respawned.
  if (maps.MissionMustRepawn && maps.MissionMustRepawnSpecificMission > 0) {
    Respawn(RespawnEnum::SpecificMission);
  } else if (maps.MissionMustRepawn && maps.MissionMustRepawnPoliceStation) {
    Respawn(RespawnEnum::ClosestPoliceStation);
  } else if (maps.MissionMustRepawn || IsStranded()) {
    Respawn(RespawnEnum::Default);
  } else {
    // The flag is cleared as it is read, so staying in the vehicle holds for one Continue only.
    // Otherwise the officer gets out a second later, through a call that Respawn cancels.
    if (!std::exchange(maps.MissionStayInCar, false)) {
      CallAfter(1, &ManageMission::GetOutCar);
    } else if (Config::MyControl->MyVehicle) {
      Config::MyControl->MyVehicle->StartAll();
    }
    maps.ResetMap();
  }
}

Ref<Node> ManageMission::Respawn(RespawnEnum mode) {
  SetSteps(GameStepEnum::Ready, MissionStepEnum::None);
  // A pending exit from the vehicle would otherwise fire on the new officer.
  CancelCall(&ManageMission::GetOutCar);
  // The old officer goes at once rather than later, so he is gone before CreateOfficer registers
  // the new one in Config.
  if (Config::MyCharacterGO) Config::MyCharacterGO->DestroyNow();

  AirplaneMaps& maps = Maps();
  // Being in headquarters overrides the requested mode. The spot is chosen before the flags below
  // are cleared, because the SpecificMission case reads the mission number that they wipe.
  const Ref<Node> spot = ChooseSpot(maps.IsInHeadquarters() ? RespawnEnum::WasPoliceStation : mode);
  maps.MissionMustRepawn = maps.MissionMustRepawnPoliceStation = maps.MissionStayInCar = false;
  maps.MissionMustRepawnSpecificMission = 0;

  CreateOfficer(AvatarManager::Instance->Male);
  Config::MyCharacter->SetPosition(*spot);
  for (const Ref<Node>& vehicle : maps.DetachedVehicleContainer->Children()) vehicle->Destroy();
  maps.ResetMap();
  GiveControlToOfficer();
  return spot;
}

// Does less than Respawn: it removes no earlier officer, chooses no spot, and leaves the respawn
// flags and the map as they are.
void ManageMission::RespawnFast() {
  SetSteps(GameStepEnum::Ready, MissionStepEnum::None);
  CreateOfficer(AvatarManager::Instance->Male);
  GiveControlToOfficer();
}

void ManageMission::GetOutCar() {
  // The call may arrive a second after Continue asked for it, so the game state is checked again
  // here.
  if (Config::IsPlayingOrReady()) Config::MyManageDialog->OnClickGetOutCar();
}

Ref<Node> ManageMission::ChooseSpot(RespawnEnum mode) const {
  const AirplaneMaps& maps = Maps();
  // The camera stands in for the player's position, since Respawn has already destroyed the
  // officer by now.
  const Vec3 camera = Config::MyCamera->Object().Position();
  switch (mode) {
    case RespawnEnum::Init: return ChooseFirstSpot();
    case RespawnEnum::RetryMission:
      // With no current mission, a retry falls through to the nearest spawn point at the end.
      if (maps.CurrentMission) return StartOf(maps.CurrentMission);
      break;
    case RespawnEnum::NextMission:
      // Once no available mission is left unwon, the mission nearest to the camera is used
      // instead.
      return StartOf(GetNextMission() ? GetNextMission() : FindClosestMissionFromPos(camera));
    case RespawnEnum::SpecificMission: {
      const int count = static_cast<int>(maps.AllMissions.size());
      // The number counts from 1 and the list from 0, so 3 picks index 2. Numbers past the end are
      // clamped: with 10 missions, 12 becomes 10 and picks index 9.
      return StartOf(maps.AllMissions[ClampInt(maps.MissionMustRepawnSpecificMission, 1, count) - 1]);
    }
    case RespawnEnum::ClosestPoliceStation: return FindClosestPoliceDepartmentSpawnFromPos(camera);
    case RespawnEnum::WasPoliceStation: return FindClosestPoliceDepartmentSpawnFromPos(maps.LastPositionInFreeflight);
    case RespawnEnum::Default: break;
  }
  return FindClosestSpawnFromPos(camera);
}

Ref<Node> ManageMission::ChooseFirstSpot() const {
  if (const Ref<MissionOne> next = GetNextMission()) return StartOf(next);
  const Vec3 saved(Preferences::GetFloat("lastposX"), Preferences::GetFloat("lastposY"),
                   Preferences::GetFloat("lastposZ"));
  // A position of exactly zero counts as nothing saved, and the first police station is used, so
  // that list must not be empty.
  if (saved != Vec3::Zero) return FindClosestPoliceDepartmentSpawnFromPos(saved);
  return Maps().AllPoliceDepartmentSpawn.front()->SpawnCharacter;
}

Ref<MissionOne> ManageMission::GetNextMission() const {
  for (const Ref<MissionOne>& mission : Maps().AllMissions) {
    // List order decides: the first entry that is available with no stars wins, even if a later
    // one is nearer.
    if (mission->nbStars == 0 && mission->isAvailable) return mission;
  }
  return {};
}

int ManageMission::GetNextMissionNumber() const {
  const auto& all = Maps().AllMissions;
  const auto next = std::find(all.begin(), all.end(), GetNextMission());
  // 0 is also the index of the first mission, so callers that must tell the two apart should ask
  // GetNextMission.
  return next == all.end() ? 0 : static_cast<int>(next - all.begin());
}

Ref<MissionOne> ManageMission::GetMissionById(int id) const {
  for (const Ref<MissionOne>& mission : Maps().AllMissions) {
    if (mission->Id == id) return mission;
  }
  return {};
}

// The id must belong to a listed mission, as the lookup result is dereferenced unchecked.
Color ManageMission::GetMissionColorById(int id) const { return GetMissionById(id)->MissionColor; }

Ref<Node> ManageMission::FindClosestPoliceDepartmentSpawnFromPos(Vec3 position) const {
  return NearestSpot(Maps().AllPoliceDepartmentSpawn, position);
}

Ref<MissionOne> ManageMission::FindClosestMissionFromPos(Vec3 position) const {
  return NearestOf(Maps().AllMissions, position, [](const MissionOne& mission) { return mission.isAvailable; });
}

Ref<Node> ManageMission::FindClosestSpawnFromPos(Vec3 position) const { return NearestSpot(Maps().AllSpawn, position); }

}  // namespace game
