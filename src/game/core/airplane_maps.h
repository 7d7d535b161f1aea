#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/config.h"

namespace engine {
struct Material;
}

namespace game {

class DestroyedObjectManager;
class FadeIn;
class InversSpawnsHandler;
class MissionOne;
class PoliceDepartmentScene;
class RankBadgeUI;
class SceneInterraction;
class SpawnOne;
class StarsMain;
class VehiclePhysics;
class WaterRiverTrigger;
class WeatherChange;

/// The world's controller. It loads the map, switches between the city and the headquarters, launches missions and
/// resets the map after them. It is also the blackboard on which a mission leaves its outcome.
class AirplaneMaps : public Component {
 public:
  enum class SceneStatusEnum { Freeflight, PoliceDepartment, None };

  /// One part of the map.
  struct MapObjects {
    std::string resourceName;
    int memoryRequiredToLoad = 0;  // megabytes
  };

  std::vector<MapObjects> mapObjects;  // the first carries the `InversSpawnsHandler`
  std::string itsManagerResourceName;  // the traffic's manager
  std::string trafficSpawnerResourceName;
  Ref<Node> WaterContainer, DetachedVehicleContainer, MissionContainer, SpawnContainer;
  Template PoliceDepartmentPrefab;
  Ref<WeatherChange> myWeather;
  Ref<StarsMain> HiddenStars;
  Ref<RankBadgeUI> myBadgeUI;
  std::shared_ptr<Material> StarOn, StarOff;
  Sprite sStarOn, sStarOff;

  // Sounds that the whole world shares.
  Ref<SoundSource> audioOK, audioKO, audioLink, audioHit, audioHitWood, audioSea, audioOn, audioOff;
  Ref<SoundSource> audioCameraSlow, audioWin, audioStarTampon, audioAirmove, AudioMusic;
  float AudioMusicVolume = 0;

  // How the world starts in developer mode.
  Ref<MissionOne> DEBUGMission;
  Ref<Node> DEBUGSpawn, DEBUGSpawnCharacter;
  bool WinDirectly = false, LostDirectly = false;
  Config::PlayerControlEnum InitPlayerControl = Config::PlayerControlEnum::Character;
  Ref<VehiclePhysics> initVehicle;

  // Collected at creation, from below the controller.
  std::vector<Ref<MissionOne>> AllMissions;
  std::vector<Ref<SpawnOne>> AllSpawn;  // the free ones, below `SpawnContainer`, and the missions' own
  std::vector<Ref<SceneInterraction>> AllPoliceDepartmentSpawn;
  std::vector<Ref<BoxCollider>> AllWater;
  std::vector<Ref<WaterRiverTrigger>> AllWaterRiver;
  Ref<DestroyedObjectManager> myDestroyedObject;

  SceneStatusEnum SceneStatus = SceneStatusEnum::None;
  std::vector<Ref<Node>> FreeFlightScene;  // the loaded parts of the map
  bool FirstLaunch = false;
  Vec3 LastPositionInFreeflight;
  Ref<PoliceDepartmentScene> MyPoliceDepartmentScene;
  int PoliceStationDirectShowItem = 0;  // the next entry leads to 1 the weapons, 2 the clothes
  Ref<InversSpawnsHandler> inversSpawnsHandler;
  bool wantInversSpawnsActive = false;

  Ref<MissionOne> CurrentMission;
  Ref<Node> CurrentMissionPrefab;
  bool isChooseMission = false;  // the next entry into a vehicle launches its mission
  bool lastMissionDisabledGrass = false;

  // A run's outcome.
  std::string LostExplication;
  bool MissionMustRepawn = false;
  int MissionMustRepawnSpecificMission = 0;  // position in `AllMissions`, from 1
  bool MissionMustRepawnPoliceStation = false;
  bool MissionStayInCar = false;
  int winGetStar = 0;  // bonus stars picked up
  int winFinalStar = 0;
  bool winChecklist = false;
  float winScore = 0;

  float FreeflightVehicleDistance = 0;  // kilometres to be paid on getting out; -1 when they are not counted
  float VehicleDistanceSinceGetIn = 0;
  int FreeflightCashPrice = 100;  // coins a kilometre

  /// Every part of the map and the traffic are loaded.
  bool hasSpawnedMapObjects() const { return mapLoaded; }
  bool IsInHeadquarters() const { return SceneStatus == SceneStatusEnum::PoliceDepartment; }
  /// True while the cover of a scene change is up.
  bool IsChangingScene() const { return sceneChange.IsRunning(); }

  void GetInVehicle(Ref<MissionOne> mission);
  void LaunchMission();
  void LoadMissionPrefab();
  void LaunchMissionAfterLoading();
  void ResetMap();
  void SetScene(SceneStatusEnum status);
  /// The same behind a fade. In the city the officer is placed at `spawn`, or else at the next mission.
  void ChangeScene(SceneStatusEnum status, Ref<Node> spawn = {});
  void ActiveAllMissionSpawner(bool yes);
  /// Makes the sea a trigger, or solid.
  void SetWaterTrigger(bool trigger);
  void SetWaterRiverOffsetY(float offset);
  void UpdateInverSpawns();
  void ShowWin();
  void ShowLost();

 private:
  void OnCreate() override;
  void OnStart() override;
  void StartAsDeveloper();
  void ResetMissionRecords();
  void EndCurrentMission();
  void EnterHeadquarters();
  void EnterCity();
  Routine LoadMap();
  Routine LoadMapPart(int index);
  Routine LoadTraffic();
  Routine FadeToScene(SceneStatusEnum status, Ref<Node> spawn);
  Routine ResetSpawners();

  bool mapLoaded = false;
  RoutineHandle sceneChange, spawnerReset;
};

}  // namespace game
