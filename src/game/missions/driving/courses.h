#pragma once

#include "game/missions/checkpoints.h"

namespace game {

class Clignote;

/// A car course against the clock.
class CheckpointCar : public CheckpointRun {
 public:
  float TimeLeft = 60;  // seconds
  bool isConeTouched = false;
  Ref<Clignote> myHelipadWarn;  // the finish

  void EventTouchCone();

 private:
  static constexpr Text msgGoal = "是时候测试你的<color=lime>登山技能</color>驾驶了！";
  static constexpr Text msgGoal2 = "通过<color=orange>检查点</color>。";
  static constexpr Text msgOK = "<color=lime>太棒了</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnGatePassed() override;
  void OnCourseDone() override;
  void OnWin() override;
  void OnStop() override;

  bool stepMission = false;  // the clock runs
};

/// A boat course, whose clock starts at the first gate.
class TutorialBoat : public CheckpointRun {
 public:
  float TimeLeft = 30;  // seconds
  bool isStarted = false;

 private:
  static constexpr Text msg1 = "是时候练习你的赛艇技能了！";
  static constexpr Text msg3 = "准备好了吗？<color=lime>出发！</color>";
  static constexpr Text msgOK = "<color=lime>太好了</color>，你的时间很好！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnGatePassed() override;
  void OnCourseDone() override;
  void OnWin() override;
};

/// Spend 25 seconds, in all, above a speed.
class ReachSpeed : public MissionScript {
 public:
  float Timeleft = 30;         // seconds
  float HighSpeedReach = 200;  // km/h on the gauge
  float HighSpeedTime = 0;     // the share done, 0 to 1
  Ref<SoundSource> audioDetection;

 private:
  static constexpr Text msgIntro = "是时候练习你的<color=lime>快速驾驶了</color>！";
  static constexpr Text msgIntro2 = "Drive over <color=lime>200 km/h</color> during <color=orange>25 sec</color>";
  static constexpr Text msgGoal = "Maintain <color=lime>200 km/h</color> during <color=orange>25 sec</color>!";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你是一个非常好的<color=orange>司机</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void ShowFast(bool fast);

  bool isSpeedTrailActive = false;
};

}  // namespace game
