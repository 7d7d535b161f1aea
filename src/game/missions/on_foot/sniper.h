#pragma once

#include "game/missions/on_foot/shootouts.h"

namespace game {

/// Reports at once that the officer on foot has stepped in or out.
class BuildingSniperTrigger : public Component {
 public:
  Event<bool> SetEvent;

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;

  int nbEndTrigger = 0;
};

/// Fly to a roof (step 0), then free the hostages from there with a rifle (step 1).
class BuildingSniper : public SquadMission {
 public:
  Ref<Node> DrivePos;  // the roof's helipad
  Ref<Node> SnipePos, SnipeArrow, GangsterPos;
  bool IsHelicopterLandTrigger = false;

  void EventCopterLandMission(bool yes) { IsHelicopterLandTrigger = yes; }
  void EventSniperPosMission(bool yes);

 private:
  static constexpr Text msgIntro = "<color=lime>商场人质情况</color>。我们需要一个<color=orange>狙击手</color>！";
  static constexpr Text msgDrive = "乘坐<color=orange>直升机</color>前往建筑的<color=lime>屋顶</color>";
  static constexpr Text msgSnipe = "<color=orange>离开直升机</color>，前往<color=lime>狙击手位置</color>";
  static constexpr Text msgArrest = "<color=red>干掉所有敌人！</color>！不要伤害<color=lime>人质</color>";
  static constexpr Text msgEND = "<color=lime>太棒了！</color>所有人质都安然无恙。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void MissionDriveOK();
  void PutRifleAway();
  Routine ChangeWeaponAndSetFov();
  Routine EndMissionCo();

  RoutineHandle takingRifle;
  bool once = false;
};

}  // namespace game
