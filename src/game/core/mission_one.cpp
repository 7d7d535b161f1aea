/*
 * Keeps a mission's floating marker and its map point in step with its stars and availability.
 * Reset sets that state and hides the marker, and ChangeDisplay later brings it back as the spawn
 * point's display step changes.
 */
#include "game/core/mission_one.h"

#include "engine/render/marks.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_mission.h"
#include "game/player/camera_move.h"
#include "game/vehicles/spawn_one.h"

namespace game {

void MissionOne::OnCreate() {
  NameUI->Text = Format("任务\n<size=200>{}</size>", ManageMission::GetMissionHumanizeId(Id).Text());
  DescUI->Text = Desc;
  mySpawn = Object().Get<SpawnOne>();
  myMapMission->SetMission(this);
}

void MissionOne::OnStart() { myMapMission->SetPos(SpawnMapUI->Position()); }

void MissionOne::OnFrame() {
  // RealtimeDistance keeps its last value while the marker is hidden or the camera has no target.
  if (mySpawn->Step <= SpawnDisplayStep::Hidden || !Config::MyCamera->target) return;
  RealtimeDistance = Distance(Config::MyCamera->target->Position(), Object().Position());
  DistanceUI->Text = Format("{}m", RoundToInt(RealtimeDistance));
}

void MissionOne::Reset(int stars) {
  // Reads the other mission's stars, so that mission must be reset first or its old result
  // decides.
  isAvailable = !DependantMission || DependantMission->nbStars != 0 || Config::DEBUG;
  AllUI->SetActive(false);
  nbStars = stars;
  if (isAvailable) RefreshStars();
  myMapMission->SetStars(stars);
}

void MissionOne::ChangeDisplay(int step) {
  const auto display = static_cast<SpawnDisplayStep>(step);
  if (!isAvailable || (display != SpawnDisplayStep::Far && display != SpawnDisplayStep::Near)) return;
  AllUI->SetActive(true);
  DistanceUI->Object().SetActive(display == SpawnDisplayStep::Far);
  DescUI->Object().SetActive(display == SpawnDisplayStep::Near);
}

void MissionOne::RefreshStars() {
  const AirplaneMaps& maps = *Config::MyAirplaneMaps;
  int needed = 0;
  // Runs from Stars3UI down, so 2 stars light Stars3UI and Stars2UI and leave Stars1UI off.
  for (const Ref<MeshView>& star : {Stars3UI, Stars2UI, Stars1UI})
    star->SetMaterial(nbStars >= ++needed ? maps.StarOn : maps.StarOff);
}

bool MissionOne::IsSideMission() const {
  const auto& all = Config::MyAirplaneMaps->AllMissions;
  return std::find(all.begin(), all.end(), this) - all.begin() >= Config::NbMission;
}

}  // namespace game
