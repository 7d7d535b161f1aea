/*
 * Runs the mission board, from opening it to leaving for the chosen mission. Opening swaps the
 * game's camera and controls for the board's own camera, which glides to a place beside the
 * officer while a timer holds the panel back. From then on `CurrentMission` drives everything: the
 * clicks move it through `StepToAvailable`, and `Select` shows it and raises `OnSelected`. It
 * indexes both the rows and the world's missions, so the two lists must have the same order.
 */
#include "game/core/debrief.h"

#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/core/utils.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "game/player/police_department_scene.h"
#include "game/vehicles/spawn_one.h"
#include "game/world/manage_quality.h"

namespace game {
namespace {

/// Where each chapter begins in the world's list, and where the story ends.
constexpr std::array ChapterStarts = {0, 4, 7, 10, 13, 16, Config::NbMission};

const MissionOne& MissionAt(int index) { return *Config::MyAirplaneMaps->AllMissions[index]; }

}  // namespace

void DebriefMissionOne::OnCreate() {
  myDebrief = Object().GetInParents<Debrief>();
  CurrentMission = Config::myMissionManager->GetMissionById(Id);
  Name->Text = Format("{} - {}", ManageMission::GetMissionHumanizeId(Id).Minor, CurrentMission->Name);
  for (const Ref<Label>& title : MissionTitle) title->Tint = Config::myMissionManager->GetMissionColorById(Id);
}

// Rereads the mission at each activation, so a star or an unlock gained since the last visit
// shows. It relies on the handles that `OnCreate` looked up.
void DebriefMissionOne::OnEnable() {
  SetSelected(false);
  Star->Image = CurrentMission->nbStars != 0 ? myDebrief->StarOn : myDebrief->StarOff;
  SetMissionActive(CurrentMission->isAvailable);
}

void DebriefMissionOne::SetMissionActive(bool active) {
  Name->Outline = active ? Color::Black : Color::Grey;
  Object().Get<Frame>()->Opacity = active ? 1 : 0.55f;
}

void DebriefMissionOne::SetSelected(bool selected) {
  Selected->SetActive(selected);
  Line->SetActive(selected);
}

void Debrief::OnCreate() {
  AllDebriefMission = Object().GetAllInChildren<DebriefMissionOne>();
  TotalMission = static_cast<int>(Config::MyAirplaneMaps->AllMissions.size());
}

void Debrief::showDebrief(bool yes) {
  Object().SetActive(yes);
  myCamera->Object().SetActive(yes);
  Config::MyCamera->EnableCamera(!yes);
  Config::MyControl->CanvasAllControl->SetActive(!yes);
  if (!yes) {
    // Closing within the first 0.7 seconds would otherwise leave the panel's timer running behind
    // a closed board.
    CancelAllCalls();
    std::erase(Config::MyQuality->allCamera, myCamera);
    return;
  }
  Config::MyAirplaneMaps->MyPoliceDepartmentScene->StopInstruction();
  Config::MyAirplaneMaps->audioAirmove->Play();
  Config::MyQuality->allCamera.push_back(myCamera);
  Config::MyQuality->SetCamerasSettings(false);
  Config::MyCharacter->InputReset();

  const Pose view = Config::MyCamera->Object().WorldPose();
  const Node& officer = Config::MyCharacter->Object();
  // Starting from the game camera's own pose hides the switch between the cameras; `OnLateFrame`
  // then moves towards the targets set below.
  myCamera->Object().SetPose(view);
  targetCamPos = view.Position + (officer.Right() + officer.Forward()) * 0.7f;
  targetCamRot = view.Rotation * Quat::Yaw(-20);
  PlaneDelay->SetActive(false);
  CallAfter(0.7f, &Debrief::PanelDelayFct);
}

void Debrief::OnLateFrame() {
  Node& camera = myCamera->Object();
  if (Utils::DistanceFast(camera.Position(), targetCamPos) <= 0.05f) return;
  // A share of the remaining way, about 0.067 at 60 frames a second, so the glide slows as it
  // arrives. Such a motion only approaches its target, hence the 0.05 cut-off above, which tests
  // the position and stops the turn with it.
  const float share = Clock::Delta() * 4;
  camera.SetPose({Lerp(camera.Position(), targetCamPos, share), Lerp(camera.Rotation(), targetCamRot, share)});
}

void Debrief::PanelDelayFct() {
  PlaneDelay->SetActive(true);
  CurrentMission = Config::myMissionManager->GetNextMissionNumber();
  Select();
}

void Debrief::Select() {
  // The old row is cleared before the new one is lit, so choosing the same mission again leaves it
  // lit.
  AllDebriefMission[std::exchange(LastMission, CurrentMission)]->SetSelected(false);
  AllDebriefMission[CurrentMission]->SetSelected(true);
  const MissionOne& mission = MissionAt(CurrentMission);
  MissionSelectedTitre->Text = Format("M{}\n{}", ManageMission::GetMissionHumanizeId(mission.Id).Text(), mission.Name);
  MissionSelectedTitre->Tint = mission.MissionColor;
  OnSelected.Raise(CurrentMission);
}

// Moves at least one step, then on until a mission is available, wrapping inside `low` to `high`.
// In the range 7 to 9, a step of 1 from 9 gives 10 and wraps to 7; from 0 it gives 1, below the
// range, and also lands on 7. The count of tries ends the search when nothing in the range is
// available.
void Debrief::StepToAvailable(int low, int high, int sens) {
  for (int tries = 0; tries < TotalMission + 2; ++tries) {
    CurrentMission += sens;
    if (CurrentMission < low) CurrentMission = sens > 0 ? low : high;
    if (CurrentMission > high) CurrentMission = low;
    if (MissionAt(CurrentMission).isAvailable) break;
  }
  Select();
  PlayClick();
}

void Debrief::OnClickMissionNext(int sens) { StepToAvailable(0, TotalMission - 1, sens); }

void Debrief::OnClickMissionBrief(int mission) {
  if (mission < 1 || mission >= static_cast<int>(ChapterStarts.size())) return OnClickMissionNext(1);
  // Chapter 3, for example, spans 7 to 9: its own start up to one before the next chapter's. The
  // last entry of the table exists to close chapter 6.
  StepToAvailable(ChapterStarts[mission - 1], ChapterStarts[mission] - 1, 1);
}

void Debrief::OnClickRow(int index) {
  // With a range of one, any starting point is pulled to `index`, so the shared path also does the
  // selecting and the click.
  if (MissionAt(index).isAvailable) StepToAvailable(index, index, 1);
}

void Debrief::OnClickMissionGo() {
  Config::MyManageDialog->OnClickDebrief(false);
  Config::MyAirplaneMaps->ChangeScene(AirplaneMaps::SceneStatusEnum::Freeflight,
                                      MissionAt(CurrentMission).mySpawn->SpawnCharacter);
}

void Debrief::OnClickClose() {
  Config::MyAirplaneMaps->audioAirmove->Play();
  Config::MyManageDialog->OnClickDebrief(false);
}

}  // namespace game
