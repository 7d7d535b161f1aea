#pragma once

#include <vector>

#include "game/core/config.h"

namespace game {

class Debrief;
class MissionOne;

/// One mission's row on the board.
class DebriefMissionOne : public Component {
 public:
  int Id = 0;
  Ref<Node> Selected, Line;
  Ref<Label> Name;
  Ref<Picture> Star;
  std::vector<Ref<Label>> MissionTitle;  // tinted with the mission's colour

  Ref<MissionOne> CurrentMission;
  Ref<Debrief> myDebrief;

  void SetMissionActive(bool active);
  void SetSelected(bool selected);

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// The mission board of the headquarters, from which the officer goes straight to a mission's start.
class Debrief : public Component {
 public:
  Ref<Label> MissionSelectedTitre;
  Sprite StarOn, StarOff;
  Ref<Node> PlaneDelay;  // the panel, shown once the camera has swung round
  Ref<Camera> myCamera;

  int CurrentMission = 0;  // index in the world's list
  Event<int> OnSelected;
  std::vector<Ref<DebriefMissionOne>> AllDebriefMission;

  void showDebrief(bool yes);
  void OnClickClose();
  void OnClickMissionGo();
  /// Steps through chapter 1 to 6, or through all missions for any other number.
  void OnClickMissionBrief(int mission);
  void OnClickMissionNext(int sens);
  /// Selects that row if its mission is available.
  void OnClickRow(int index);

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void PanelDelayFct();
  void Select();
  void StepToAvailable(int low, int high, int sens);

  int LastMission = 0, TotalMission = 0;
  Vec3 targetCamPos;
  Quat targetCamRot;
};

}  // namespace game
