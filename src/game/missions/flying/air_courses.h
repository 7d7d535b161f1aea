#pragma once

#include "game/missions/checkpoints.h"

namespace game {

class Turbulence;
class TurbulenceHeli;

/// How high the aircraft flies, smoothed over about a second, on the HUD's gauge.
class LowFlightGauge {
 public:
  static void Start();
  /// True when the aircraft is above `limit` metres.
  bool Update(float limit);

  float Height = 0;
};

/// A seaplane delivery through gates, under the radar.
class CheckMain : public CheckpointRun {
 public:
  Ref<Node> DestinationPos, Bag;
  float MaxDistance = 30;  // metres above the ground
  int stepMission = -1;    // 0 once the height counts

 private:
  static constexpr Text msgGoal = "Transport this <color=orange>secret bag</color> to the <color=lime>Phare</color>.";
  static constexpr Text msgWarning = "谨慎，保持在<color=orange>雷达下</color>";
  static constexpr Text msgOK = "<color=lime>太好了</color>，袋子是完全谨慎交付的！";
  static constexpr Text msg7 = "Landing! <color=orange>Reduce</color> your speed to land.";
  static constexpr Text msg8 = "使用<color=orange>制动按钮</color>在<color=lime>红灯附近停车</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnCourseDone() override;
  void OnWin() override;
  void ActiveMission() { stepMission = 0; }

  LowFlightGauge currentAlt;
};

/// Through a storm, by aircraft or helicopter. Reaching the end zone is enough.
class TempestMain : public CheckpointRun {
 public:
  Ref<Node> DestinationPos, TempestFX;
  int TotalStars = 1;
  bool LandWater = false;
  bool ReduceTurbulenceRunway = true;
  float MaxTurbulence = 2;
  Text msgGoal = "飞越<color=orange>风暴</color>，降落在<color=lime>核电站</color>";

  void EventEndMission(bool yes) override;

 private:
  static constexpr Text msgWarning = "小心，天气很糟糕！有很多<color=red>风</color>！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你还活着</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnCourseDone() override;
  void OnWin() override;
  void OnStop() override;
  void RefreshStarLine() override;

  Ref<Turbulence> myTurbulence;
  Ref<TurbulenceHeli> myTurbulenceHeli;
  float initTurbulence = 1;
};

/// The first helicopter flight: gates, a helipad, and a spike strip to lay on foot.
class TutorialHeli : public CheckpointRun {
 public:
  float TimeLeft = 90;  // seconds
  Ref<Node> DestinationPosCopter, DestinationPosDeploy;
  Ref<Node> myDeploypadWarn, myCopterWarn, HelpArrowEnd;
  Ref<Node> EndAnimGO, CharacterPos, CameraPos, CameraLook;  // the closing scene
  int MissionStep = 0;                                       // 1 landed, 2 strip laid
  bool IsInEndTriggerDeploy = false;

  void EventEndMissionCopter(bool yes) { IsInEndTrigger = yes; }
  void EventEndMissionDeploy(bool yes);

 private:
  static constexpr Text msg1 = "你好<color=lime>年轻飞行员</color>，你必须<color=orange>停车！</color>";
  static constexpr Text msg2 =
      "Get to the <color=lime>Police Roadblock</color> quickly, and deploy a <color=orange>Spike Strip</color>";
  static constexpr Text msg3 = "准备好了吗？首先点击<color=orange>开始按钮</color>。";
  static constexpr Text msg4 = "现在使用<color=orange>油门</color>和<color=orange>控制杆</color>起飞。";
  static constexpr Text msg5 = "通过<color=orange>检查点</color>。";
  static constexpr Text msg7 = "太好了，现在<color=orange>降落在</color>直升机停机坪上。";
  static constexpr Text msg8 = "<color=orange>离开直升机</color>，前往<color=lime>位置</color>";
  static constexpr Text msg9 = "Deploy the <color=orange>Spike Strip!</color>";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的首次飞行任务取得了真正的成功！";
  static constexpr Text msg10 = "<color=lime>太棒了！</color>";

  void OnCreate() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnCourseDone() override;
  void OnWin() override;
  void Land();
  void LaunchEndAnim();
};

}  // namespace game
