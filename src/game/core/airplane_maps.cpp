/*
 * Holds the game world together: it loads the map, starts and clears missions, and switches
 * between the open city and the police headquarters. LoadMap brings the city in piece by piece
 * behind a cover while OnStart spawns the officer, so code here has to cope with parts that have
 * not arrived yet. SceneStatus says which place is active, and SetScene is where it changes: one
 * side is switched off and the other on. LaunchMission and ResetMap form a pair, the second
 * undoing what the first changed. ChangeScene wraps the switch in a fade for the player.
 */
#include "game/core/airplane_maps.h"

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/combat/health_manager.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/police/police_mission_manager.h"
#include "game/core/progress.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/core/utils.h"
#include "game/menus/widgets.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/body_effects.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "game/player/police_department_scene.h"
#include "game/services/analytics.h"
#include "game/services/drovix_core.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/traffic/traffic_handlers.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/debris.h"
#include "game/world/manage_quality.h"
#include "game/world/water.h"
#include "game/world/weather_change.h"

namespace game {
namespace {

using SceneStatusEnum = AirplaneMaps::SceneStatusEnum;

constexpr Vec3 HeadquartersPosition{2642, 53, -2893};
constexpr float HeadquartersHeading = 45;
constexpr float Noon = 0.5f;
// Devices not marked as low on memory count as having this much, so map parts that ask for no more
// than this are loaded there without measuring the memory.
constexpr int AmpleMemory = 9999;  // megabytes

// The cover stays up until the caller stops it.
FadeIn& CreateCover(SceneStatusEnum destination) {
  FadeIn& cover = *Spawn(Resources::Load("Fade")).Get<FadeIn>();
  cover.label->Text = destination == SceneStatusEnum::PoliceDepartment ? "进入猎屋" : "进入城市";
  return cover;
}

// The load is taken by value, so that the routine shares ownership of it while it is suspended.
Routine UntilLoaded(std::shared_ptr<const ResourceLoad> load) {
  while (!load->IsDone) co_await NextFrame();
}

void SeatOfficerIn(Ref<VehiclePhysics> vehicle) {
  Config::MyControl->MyVehicle = vehicle;
  // The vehicle has to be set first, since the control type is chosen for it.
  Config::MyControl->SetVehicleType();
  Config::MyCharacter->ForceCharacterPos(vehicle->goCharacterInterractiveCar->GetInChildren<InteractiveObject>());
}

}  // namespace

void AirplaneMaps::OnCreate() {
  Config::MyAirplaneMaps = this;
  AudioMusicVolume = AudioMusic->Volume;
  AllMissions = Object().GetAllInChildren<MissionOne>();
  AllSpawn = Object().GetAllInChildren<SpawnOne>();
  AllPoliceDepartmentSpawn = Object().GetAllInChildren<SceneInterraction>();
  AllWater = WaterContainer->GetAllInChildren<BoxCollider>();
  // The river sheets lie among the sea's boxes, but stay solid whatever the sea is.
  std::erase_if(AllWater, [](Ref<BoxCollider> box) {
    return static_cast<bool>(box->Object().GetInParents<WaterRiverTrigger>());
  });
  AllWaterRiver = WaterContainer->GetAllInChildren<WaterRiverTrigger>();
  myDestroyedObject = Object().GetInChildren<DestroyedObjectManager>();
  FirstLaunch = Preferences::GetInt("police-tuto") == 0;
  ResetMissionRecords();
  // Started last, because loading reads FirstLaunch and may set SceneStatus from it.
  StartRoutine(LoadMap());
}

void AirplaneMaps::OnStart() {
  // While this is set, ResetMap leaves the mission records alone; OnCreate has just filled them.
  Config::isRestarting = true;
  if (Config::DEBUG && DEBUGSpawnCharacter && Config::MyCharacter) {
    Config::MyControl->ChangeControl(Config::PlayerControlEnum::Character, true, {});
    Config::MyCharacter->SetPosition(*DEBUGSpawnCharacter);
    ResetMap();
  } else {
    Config::myMissionManager->Respawn(Config::RespawnEnum::Init);
  }
  if (Config::DEBUG) StartAsDeveloper();
  Config::isRestarting = false;
}

void AirplaneMaps::StartAsDeveloper() {
  // The first case that applies wins: a mission to test, then a starting vehicle, then a starting
  // place.
  if (DEBUGMission) {
    isChooseMission = true;
    // The reset comes first, because the vehicle is then taken from the spawner.
    DEBUGMission->mySpawn->Reset();
    const Ref<VehiclePhysics> vehicle = DEBUGMission->mySpawn->CurrentVehicle->GetInChildren<VehiclePhysics>();
    vehicle->CurrentMission = DEBUGMission;
    SeatOfficerIn(vehicle);
    if (WinDirectly) {
      CallAfter(5, &AirplaneMaps::ShowWin);
    } else if (LostDirectly) {
      CallAfter(3, &AirplaneMaps::ShowLost);
    }
  } else if (InitPlayerControl != Config::PlayerControlEnum::Character && initVehicle) {
    SeatOfficerIn(initVehicle);
  } else if (DEBUGSpawn) {
    Config::MyCamera->Object().SetPosition(DEBUGSpawn->Position());
    Config::myMissionManager->Respawn(Config::RespawnEnum::Default);
  }
}

void AirplaneMaps::ShowWin() { Config::myMissionManager->WinMission(); }

void AirplaneMaps::ShowLost() {
  Config::MissionStep = MissionStepEnum::Running;
  Config::myMissionManager->LostMission();
}

// Loading the map

Routine AirplaneMaps::LoadMap() {
  // Decided before the cover is made, so that its text names the right destination.
  if (FirstLaunch || Config::debugPoliceStationSpawn) SceneStatus = SceneStatusEnum::PoliceDepartment;
  const Ref<FadeIn> cover = CreateCover(SceneStatus);
  cover->ForceFullOpacity();
  // Gives the cover time to appear before the heavy loading begins.
  co_await WaitFrames(2);

  const int memory = Config::lowMemoryDevice ? Config::GetDeviceMemory() : AmpleMemory;
  for (int i = 0; i < static_cast<int>(mapObjects.size()); ++i) {
    // On a low-memory device with 2000 MB, a part that asks for 3000 is left out and the loop goes
    // on with the next.
    if (memory < mapObjects[i].memoryRequiredToLoad) {
      Log::Info(Format("Skipping map object {} due to low system memory..", i));
    } else {
      co_await LoadMapPart(i);
    }
  }
  if (Config::lowMemoryDevice) {
    Log::Info("Skipping AI traffic and pedestrians due to low system memory..");
  } else {
    co_await LoadTraffic();
  }
  cover->Stop();
  mapLoaded = true;
}

Routine AirplaneMaps::LoadMapPart(int index) {
  const auto load = Resources::LoadAsync(mapObjects[index].resourceName);
  co_await UntilLoaded(load);
  // A part that cannot be loaded is left out, and the rest of the map still loads.
  if (!load->Asset) co_return;

  const Ref<Node> part = Spawn(load->Asset);
  FreeFlightScene.push_back(part);
  // The first part carries the spawns that are active only while the mission spawners are off.
  // Their state may have been chosen before the part existed, so it is applied now.
  if (index == 0) {
    co_await NextFrame();
    inversSpawnsHandler = part->GetInChildren<InversSpawnsHandler>();
    UpdateInverSpawns();
  }
  // EnterHeadquarters can only hide the parts already in the list; one that arrives later has to
  // hide itself.
  if (IsInHeadquarters()) part->SetActive(false);
  co_await NextFrame();
  if (!Config::lowMemoryDevice) co_return;
  // Freed after each part rather than at the end, which keeps the peak of memory use low.
  Assets::ReleaseUnused();
  co_await NextFrame();
}

Routine AirplaneMaps::LoadTraffic() {
  const auto manager = Resources::LoadAsync(itsManagerResourceName);
  co_await UntilLoaded(manager);
  if (!manager->Asset) co_return;
  Spawn(manager->Asset);
  co_await NextFrame();

  const auto spawners = Resources::LoadAsync(trafficSpawnerResourceName);
  co_await UntilLoaded(spawners);
  if (!spawners->Asset) co_return;
  const Ref<TrafficSpawnerHandler> handler =
      Spawn(spawners->Asset, Config::MyCamera->Object()).Get<TrafficSpawnerHandler>();
  // The quality manager needs both spawners before SetFTSParameters can set them up.
  Config::MyQuality->myFTS = handler->carTrafficSpawner;
  Config::MyQuality->myFTSP = handler->pedTrafficSpawner;
  co_await NextFrame();
  Config::MyQuality->SetFTSParameters();
  co_await NextFrame();
}

// Missions

void AirplaneMaps::GetInVehicle(Ref<MissionOne> mission) {
  // Boarding a vehicle without having chosen a mission just starts free flight.
  if (!isChooseMission) return Config::myMissionManager->BeginFreeflight();
  CurrentMission = mission;
  LaunchMission();
}

void AirplaneMaps::LaunchMission() {
  winScore = 0;
  winFinalStar = winGetStar = 0;
  winChecklist = false;
  ActiveAllMissionSpawner(false);
  Config::MyManageDialog->ActiveMission(true);
  Config::MyCharacter->interaction->ResetInterraction();

  if (CurrentMission->HideGrass) {
    // Remembered so that ResetMap brings the grass back only if a mission took it away. Traffic
    // needs no such flag, since EnterCity turns it on in any case.
    lastMissionDisabledGrass = true;
    Config::MyQuality->SetGrass(false);
  }
  if (CurrentMission->HideTraffic) Config::MyQuality->SetITS(false);
  const Ref<VehiclePhysics> vehicle = Config::MyControl->MyVehicle;
  for (const Ref<Node>& detached : DetachedVehicleContainer->Children()) {
    // Clears away vehicles left about the map, but keeps the one that the officer is using.
    if (!vehicle || !vehicle->Object().IsUnder(*detached)) detached->Destroy();
  }

  Config::myMissionManager->LaunchLoadingMission();
  // If the mission ends within these 0.8 s, EndCurrentMission cancels the call.
  CallAfter(0.8f, &AirplaneMaps::LoadMissionPrefab);
  // A MaxSpeed of 0 means that the mission sets no limit of its own.
  if (vehicle && CurrentMission->MaxSpeed != 0) vehicle->SetMaxSpeed(CurrentMission->MaxSpeed);
  FirebaseAnalyticsManager::LogScreen(Format("Mission {}", CurrentMission->Id));
}

void AirplaneMaps::LoadMissionPrefab() {
  for (const Ref<Node>& node : CurrentMission->HideObject) node->SetActive(false);
  CurrentMissionPrefab = {};
  const Template& prefab = CurrentMission->MissionPrefab;
  if (!prefab) return;
  // A developer may have the mission's prefab in the scene already; it is then used instead of a
  // second copy.
  if (Config::DEBUG) CurrentMissionPrefab = Node::FindInScene(prefab.Name);
  if (!CurrentMissionPrefab) CurrentMissionPrefab = Spawn(prefab);
}

void AirplaneMaps::LaunchMissionAfterLoading() {
  using Weather = Config::WeatherEnum;
  constexpr Weather fair[] = {Weather::MostlyClear, Weather::Sunny, Weather::PartlyCloudy};
  myWeather->SetSpecificTime(Noon);
  myWeather->SetSpecificWeather(WeatherChange::Luck().Pick(fair));
}

void AirplaneMaps::ResetMap() {
  // Must come before the scene is set, since it puts back the objects that the mission had hidden.
  if (CurrentMission) EndCurrentMission();
  winGetStar = 0;
  isChooseMission = false;
  Config::MyCharacter->SetDragGliderDefault();
  Config::MyCharacter->SetDragFallDefault();
  if (Config::MyControl->MyParaglider) Config::MyControl->MyParaglider->Reset();
  Config::MyHealth->Reset();
  if (!Config::isRestarting) ResetMissionRecords();
  if (std::exchange(lastMissionDisabledGrass, false)) Config::MyQuality->SetGrass(true);

  Config::MyManageDialog->ActiveMission(false);
  Config::MyControl->HideTuto();
  Config::MyManageDialog->ResetStatusInterractCar();

  // The exchange uses up the first launch, so only the first reset leads to the headquarters and
  // later ones to the city, unless the debug setting is on.
  const bool indoors = std::exchange(FirstLaunch, false) || Config::debugPoliceStationSpawn;
  SetScene(indoors ? SceneStatusEnum::PoliceDepartment : SceneStatusEnum::Freeflight);
  if (Config::debugPoliceStationSpawn) DrovixCore::DisplayToastMessage("Debug spawning in police HQ is enabled", 5);
  Clock::SetScale(1);
  Clock::SetStep(Clock::DefaultStep);
}

void AirplaneMaps::EndCurrentMission() {
  // A pending call would run after CurrentMission has been emptied, and it reads the mission
  // without a check.
  CancelCall(&AirplaneMaps::LoadMissionPrefab);
  for (const Ref<Node>& node : CurrentMission->HideObject) node->SetActive(true);
  if (CurrentMissionPrefab) CurrentMissionPrefab->DestroyNow();
  CurrentMission = {};
  if (Config::MyControl->MyVehicle) Config::MyControl->MyVehicle->SetMaxSpeedInit();
}

void AirplaneMaps::ResetMissionRecords() {
  for (const Ref<MissionOne>& mission : AllMissions) mission->Reset(Progress::MissionStars(mission->Id));
}

void AirplaneMaps::ActiveAllMissionSpawner(bool yes) {
  // These spawns are the opposite of the mission spawners: on during missions and in the
  // headquarters, off in free flight.
  wantInversSpawnsActive = !yes;
  UpdateInverSpawns();
  MissionContainer->SetActive(yes);
  SpawnContainer->SetActive(yes);
  HiddenStars->ActiveAllStars(yes);
  // Stops a reset still under way, so that it neither works on spawners now switched off nor runs
  // beside a new one.
  spawnerReset.Stop();
  if (yes) spawnerReset = StartRoutine(ResetSpawners());
}

// Resets one spawner per frame to spread the cost: 60 spawners take about a second at 60 frames
// per second.
Routine AirplaneMaps::ResetSpawners() {
  for (const Ref<SpawnOne>& spawn : AllSpawn) {
    spawn->Reset();
    // The officer may already stand by a vehicle that has only now been given its mission.
    Config::MyManageDialog->ResetStatusInterractCar();
    co_await NextFrame();
  }
}

void AirplaneMaps::UpdateInverSpawns() {
  // The handler comes with the first map part. Until then only the wish is kept, and LoadMapPart
  // applies it.
  if (!inversSpawnsHandler) return;
  for (const Ref<Node>& spawn : inversSpawnsHandler->InversSpawns) spawn->SetActive(wantInversSpawnsActive);
}

// Water

void AirplaneMaps::SetWaterTrigger(bool trigger) {
  // As triggers the boxes let bodies through while still reporting them; otherwise they are solid.
  for (const Ref<BoxCollider>& box : AllWater) box->SetTrigger(trigger);
}

void AirplaneMaps::SetWaterRiverOffsetY(float offset) {
  for (const Ref<WaterRiverTrigger>& river : AllWaterRiver) river->SetWaterPos(offset);
}

// The city and the headquarters

void AirplaneMaps::SetScene(SceneStatusEnum status) {
  // Indexed by the enum's value, so the names must keep the enum's order.
  constexpr const char* names[] = {"Freeflight", "PoliceDepartment", "None"};
  if (Config::DEBUG) Utils::Log(Format("<color=green>{}</color>", names[static_cast<int>(status)]));
  SceneStatus = status;
  if (Config::MyCharacter) Config::MyCharacter->interaction->ResetInterraction();
  if (status == SceneStatusEnum::PoliceDepartment) EnterHeadquarters();
  if (status == SceneStatusEnum::Freeflight) EnterCity();
}

// Puts the city to sleep and fixes noon and sunshine, as neither clock nor weather may move on
// indoors. The officer is placed last, once the interior exists and he is certain to be out of any
// vehicle.
void AirplaneMaps::EnterHeadquarters() {
  Config::MyMissionPolice->Abandon();
  for (const Ref<Node>& part : FreeFlightScene) part->SetActive(false);
  ActiveAllMissionSpawner(false);
  Config::MyQuality->SetITS(false);
  myWeather->SetSpecificTime(Noon);
  myWeather->StartStopTimeAuto(false);
  myWeather->SetSpecificWeather(Config::WeatherEnum::Sunny);
  myWeather->StartStopWeatherAuto(false);
  myWeather->CloudsContainer->SetActive(false);
  Config::MyManageDialog->ChangeScene(false);
  Config::MyQuality->SetCamerasSettings(false);

  if (!MyPoliceDepartmentScene) {
    MyPoliceDepartmentScene = Spawn(PoliceDepartmentPrefab, HeadquartersPosition, Quat::Yaw(HeadquartersHeading))
                                  .Get<PoliceDepartmentScene>();
  }
  PoliceDepartmentScene& interior = *MyPoliceDepartmentScene;
  interior.StartMe();

  // Noted before he is moved, so that FadeToScene can later find the police station nearest to
  // where he left the city.
  if (Config::MyCharacter) LastPositionInFreeflight = Config::MyCharacter->Object().Position();
  // An officer who is still aboard goes with his vehicle, and is made anew.
  for (const Ref<Node>& vehicle : DetachedVehicleContainer->Children()) vehicle->DestroyNow();
  // Asked again because destroying the vehicles may have taken the officer with them. RespawnFast
  // must then provide a new one at once, since he is used below without a check.
  if (Config::MyCharacter) {
    Config::MyCharacter->interaction->ResetInterractionHard();
  } else {
    Config::myMissionManager->RespawnFast();
  }
  // A shortcut to the guns (1) or the avatar (2) is good for one visit; 0 or any other value leads
  // to the usual entrance.
  const int item = std::exchange(PoliceStationDirectShowItem, 0);
  Config::MyCharacter->SetInterior(true);
  Config::MyCharacter->SetPosition(
      *(item == 1 ? interior.SpawnGuns : (item == 2 ? interior.SpawnAvatar : interior.Spawn)));
  FirebaseAnalyticsManager::LogScreen("PoliceStation");
}

void AirplaneMaps::EnterCity() {
  for (const Ref<Node>& part : FreeFlightScene) part->SetActive(true);
  ActiveAllMissionSpawner(true);
  Config::MyQuality->SetITS(true);
  myWeather->StartStopWeatherAuto(true);
  myWeather->StartStopTimeAuto(true);
  if (Config::MyCharacter) Config::MyCharacter->SetInterior(false);
  Config::MyManageDialog->ChangeScene(true);
  Config::refreshObjectsForceFullRefresh = true;
  Config::MyQuality->SetCamerasSettings(false);

  // The interior is not kept: EnterHeadquarters builds a new one on the next visit.
  if (MyPoliceDepartmentScene) MyPoliceDepartmentScene->Object().DestroyNow();
  if (AudioMusic->IsPlaying()) {
    // The position has to be read before the fade-out ends the music.
    Config::AudioTime = AudioMusic->Time();
    StartRoutine(Utils::AudioFadeOut(AudioMusic, 1, false));
  }
  FirebaseAnalyticsManager::LogScreen("Freeflight");
}

void AirplaneMaps::ChangeScene(SceneStatusEnum status, Ref<Node> spawn) {
  // A request made during a change is dropped, not queued.
  if (!IsChangingScene()) sceneChange = StartRoutine(FadeToScene(status, spawn));
}

// The waits run on real time, so the change also works while the game clock is stopped, as it is
// under a dialog.
Routine AirplaneMaps::FadeToScene(SceneStatusEnum status, Ref<Node> spawn) {
  Config::MyControl->CanvasAllControl->SetActive(false);
  Config::MyManageDialog->GetInCar->SetActive(false);
  const Ref<FadeIn> cover = CreateCover(status);
  audioAirmove->PlayDelayed(0.2f);
  co_await NextFrame();
  // Time for the cover to close, so that the switch happens out of sight.
  co_await WaitReal(0.6f);

  Config::MyManageDialog->CloseChoosers();
  const GameStepEnum step = Config::Step;
  SetScene(status);
  // Making the officer anew must not lose track of a dialog that has stopped the game under the cover.
  if (Clock::Scale() == 0) Config::Step = step;
  if (status == SceneStatusEnum::Freeflight) {
    const ManageMission& missions = *Config::myMissionManager;
    // A spawn given by the caller comes first, then the next mission's starting point, and last
    // the police station closest to where the officer was.
    if (const Ref<MissionOne> next = missions.GetNextMission(); next && !spawn) spawn = next->mySpawn->SpawnCharacter;
    if (!spawn) spawn = missions.FindClosestPoliceDepartmentSpawnFromPos(LastPositionInFreeflight);
    Config::MyCharacter->SetPosition(*spawn);
  }
  co_await WaitReal(0.6f);
  co_await NextFrame();

  cover->Stop();
  co_await WaitReal(0.5f);
  // A screen that has opened meanwhile gives the controls back itself.
  if (Config::IsPlayingOrReady()) Config::MyControl->CanvasAllControl->SetActive(true);
}

}  // namespace game
