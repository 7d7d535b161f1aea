/*
 * Points an arrow at one target in the world and shows how far away it is. RefreshMission picks
 * the target for the chosen Mode through the AimAt helpers, which leave their result in
 * stringLine2 and currentTarget, and OnFrame draws from these two between searches. Finish empties
 * currentTarget when nothing is left to aim at, and its text then stays until a later search. A
 * mode picked in the dialog is stored, so that OnCreate finds it again.
 */
#include "game/core/hud/next_mission.h"

#include "engine/storage/preferences.h"
#include "engine/ui/controls.h"
#include "game/core/airplane_maps.h"
#include "game/core/hud/map_gui.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/nearest.h"
#include "game/core/ranks/hidden_stars.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/vehicles/spawn_one.h"

namespace game {
namespace {

Vec3 Here() { return Config::MyCamera->Object().Position(); }

}  // namespace

void NextMission::OnCreate() {
  Mode = Preferences::GetInt("SearchMode");
  if (Mode < NextUnplayed || Mode > PoliceStation) Mode = NextUnplayed;
  RefreshMission();
}

// The search comes 0.1 seconds later; until then OnFrame goes on with the target it had.
void NextMission::OnEnable() {
  CallAfter(0.1f, &NextMission::RefreshMission);
  refreshCount = RefreshCountHz;
}

void NextMission::OnFrame() {
  // The next unplayed mission is chosen without the player's position, so that mode has no timed
  // search; the others look again every RefreshCountHz seconds, 5 by default.
  if (Mode != NextUnplayed && (refreshCount -= Clock::Delta()) <= 0) RefreshMission();
  if (!currentTarget) return;
  const Vec3 way = (currentTarget->Position() - Here()).Flat();
  PointArrow(*imgFleche, way);
  txtDistance->Text = Format("<color=orange>{} : </color>{}m", stringLine2, Fixed(way.Length()));
}

void NextMission::RefreshMission() {
  refreshCount = RefreshCountHz;
  const ManageMission& missions = *Config::myMissionManager;
  switch (Mode) {
    case NextUnplayed: return AimAtMission("下个任务", missions.GetNextMission());
    case NearestMission: return AimAtMission("最近任务", missions.FindClosestMissionFromPos(Here()));
    case Car: return AimAtVehicle<CarSpawnOne>("汽车");
    case Helicopter: return AimAtVehicle<HelicopterSpawnOne>("直升机");
    case Airplane: return AimAtVehicle<AirplaneSpawnOne>("机场");
    case Boat: return AimAtVehicle<BoatSpawnOne>("船");
    case HiddenStar: return AimAtStar();
    case PoliceStation:
      txtMission->Text = "最近猎人";
      stringLine2 = "猎屋";
      currentTarget = missions.FindClosestPoliceDepartmentSpawnFromPos(Here());
  }
}

void NextMission::AimAtMission(const char* title, Ref<MissionOne> mission) {
  txtMission->Text = title;
  if (!mission) return Finish("Mission Finished");
  stringLine2 = "#" + ManageMission::GetMissionHumanizeId(mission->Id).Text();
  currentTarget = mission->Object();
}

// The world's spawn points include those of the missions.
template <class Kind>
void NextMission::AimAtVehicle(const char* kind) {
  txtMission->Text = "最近车辆";
  stringLine2 = kind;
  Nearest<SpawnOne> nearest(Here());
  for (const Ref<SpawnOne>& spawn : Config::MyAirplaneMaps->AllSpawn) {
    // The cast is empty for spawn points of another kind, which drops them from the search.
    if (spawn.As<Kind>()) nearest.Consider(spawn);
  }
  currentTarget = nearest.Best()->Object();
}

void NextMission::AimAtStar() {
  txtMission->Text = "猎人星星";
  stringLine2 = Format("{} / {}", Preferences::GetInt("findstars"), Config::NbHiddenStars);
  Nearest<StarsOne> nearest(Here());
  for (const Ref<StarsOne>& star : MyStars->allStars) {
    if (star->Available) nearest.Consider(star);
  }
  if (!nearest.Best()) return Finish(Format("<color=orange>{}: </color>Finished", stringLine2));
  currentTarget = nearest.Best()->Object();
}

void NextMission::Finish(const std::string& text) {
  imgFleche->SetRotation({});
  txtDistance->Text = text;
  // Without a target OnFrame returns early; otherwise it would write over the text on the next
  // frame.
  currentTarget = {};
}

void NextMission::OnClickSearchDialog() {
  PlayClick();
  int mode = 0;
  // The list has to follow the order of SearchMode, since the counter stands for the mode: with
  // Mode 2 the third toggle, toggleCar, goes on and its label turns green.
  for (const Ref<Toggle>& toggle : {toggleNextMission, toggleNearestMission, toggleCar, toggleHelicopter,
                                    toggleAirplane, toggleBoat, toggleStars, togglePolice}) {
    toggle->SetOnSilently(mode++ == Mode);
    toggle->Object().GetInChildren<Label>()->Tint = toggle->IsOn() ? Color::Green : Color::White;
  }
  Config::MyManageDialog->CanvasSearch->SetActive(true);
  Config::MyManageDialog->CanvasPoliceStation->SetActive(false);
  Config::MyControl->TutoNextMission->SetActive(false);
  Config::MyControl->TutoClickMain1->SetActive(false);
}

void NextMission::OnClickSearchToggle(int mode) {
  if (mode >= 0) {
    Mode = mode;
    Preferences::SetInt("SearchMode", mode);
    // Searches at once instead of waiting for the countdown, which does not run in NextUnplayed.
    RefreshMission();
  }
  PlayClick();
  Config::MyManageDialog->CanvasSearch->SetActive(false);
}

}  // namespace game
