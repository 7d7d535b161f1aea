#pragma once

#include <string>
#include <vector>

#include "game/core/config.h"

namespace game {

class MissionMapUI;
class SpawnOne;

/// A map mission's record, on the node of the spawn point where it starts, with the marker that floats above it.
class MissionOne : public Component {
 public:
  int Id = 0;  // tens are the chapter, units the mission in it
  std::string Name;
  std::string Desc;
  Config::MissionTypeEnum Type = Config::MissionTypeEnum::Timeleft;  // the layout of the HUD
  int CashPrice = 0;
  int RankPrice = 0;
  float MaxSpeed = 0;                 // the vehicle's speed cap during the mission; 0 is none
  float Palier3Stars = 0;             // the script's threshold for three stars
  std::vector<Ref<Node>> HideObject;  // hidden while the mission runs
  bool HideGrass = false;
  bool HideTraffic = false;
  bool CanGoOutVehicle = false;
  Template MissionPrefab;            // carries the mission's script
  Ref<MissionOne> DependantMission;  // must be won first
  Color MissionColor;

  Ref<MissionMapUI> myMapMission;
  Ref<Node> SpawnMapUI;  // where its point lies on the map
  Ref<Node> AllUI;
  Ref<WorldText> NameUI, DescUI, DistanceUI;
  Ref<MeshView> Stars1UI, Stars2UI, Stars3UI;

  int nbStars = 0;
  bool isAvailable = false;
  Ref<SpawnOne> mySpawn;
  float RealtimeDistance = 0;  // metres from the camera's target

  void Reset(int stars);
  /// Takes its spawn point's display step: 1 shows the distance, 2 the description.
  void ChangeDisplay(int step);
  void RefreshStars();
  /// Side missions follow the story in the world's list, and add nothing to the star total.
  bool IsSideMission() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace game
