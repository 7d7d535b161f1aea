#pragma once

#include "game/missions/checkpoints.h"

namespace driving {
class AiDriver;
}

namespace game {

/// Glide through the gates and stand on the pad. Once the glider has opened, landing before the last gate loses.
class GlideRun : public CheckpointRun {
 public:
  Ref<Node> DestinationPos;  // the pad

 protected:
  static constexpr Text msg2 = "打开你的<color=orange>降落伞</color>";
  static constexpr Text msg3 = "通过<color=orange>检查点</color>。";
  static constexpr Text msg33 = "要加快速度，请尝试<color=orange>基础跳跃</color>。";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你还活着！";

  void Rules() override;
  void OnCourseDone() override;
  void OnStop() override;
  void TuneGlider();
  /// Holds the falling officer in the air until he has opened the glider.
  Routine HangUntilGliding();
  /// Suggests a dive after `wait` seconds, and names the pad after the last gate.
  Routine CoachGlide(float shownFor, float wait, Text landing);

 private:
  void Hang(bool on);

  bool CanLose = false, hanging = false;
};

/// A jump from a cliff.
class BasejumpChekpoint : public GlideRun {
 public:
  Ref<Node> StartPos;

 private:
  static constexpr Text msg1 = "是时候进行基础跳跃了<color=orange>跳转</color>！";
  static constexpr Text msg4 = "Land on the <color=orange>Pad</color>.";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void RefreshStarLine() override;
};

/// A jump from a roof, after two gangsters who drive away.
class BasejumpBuilding : public GlideRun {
 public:
  Ref<Node> StartPos, DecorIntro;
  std::vector<Passenger> Runners;
  std::vector<Ref<driving::AiDriver>> AllIA;  // each has an arrow, its child "Fleche"

 private:
  static constexpr Text msgIntro = "敌人乘坐汽车从<color=orange>商场</color>逃脱！";
  static constexpr Text msg1 = "在<color=lime>基础跳跃</color>中跟随他们！<color=orange>跳转</color>！";
  static constexpr Text msg4 = "Land on the <color=orange>Pad</color>.";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void OnStop() override;
  void RefreshStarLine() override;
};

/// Climb in a helicopter, jump out, and glide down.
class JumpTraining : public GlideRun {
 public:
  int ReachALtitude = 250;  // metres, as the HUD shows them
  Ref<Node> ReachAltitude;  // the target that ends the climb
  int stepGame = 0;         // 0 climbing, 1 high enough, 2 in the air

  void EventGetAltitude(bool yes);

 private:
  static constexpr Text msg1 =
      "Today is <color=orange>Jump Training</color>. Don't forget your <color=lime>parachute</color>!";
  static constexpr Text msg11 = "Reach an altitude of <color=orange>260m</color>!";
  static constexpr Text msg111 = "现在<color=orange>跳跃</color>！出发！出发！出发！";
  static constexpr Text msg4 = "Land on the <color=lime>Pad</color>.";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Always() override;
  void OnWin() override;
  void ShowAltitude(float groundDistance) const;
};

}  // namespace game
