#pragma once

#include "game/missions/checkpoints.h"

namespace game {

/// A flight on which something breaks.
class Emergency : public CheckpointRun {
 public:
  Ref<Node> DestinationPos1;  // where the flight was meant to go
  Ref<Node> SmokeEffect;
  Ref<SoundSource> audioWarning, audioDetach;  // the alarm and the bang
  int stepWarning = -1;                        // 0 once under way, 1 after the failure

  void StopWarning();

 protected:
  void OnStart() override;
  void OnStop() override { StopWarning(); }
  void RefreshStarLine() override;
  void RaiseAlarm(float alarmDelay);
  Routine UntilFailure();
};

/// The helicopter's engine dies after the last gate; the officer has to jump.
class EmergencyCopter : public Emergency {
 private:
  static constexpr Text msgGoal = "Bring back the copter to <color=lime>Big City</color>.";
  static constexpr Text msgGoodFlight = "通过<color=orange>检查点</color>。";
  static constexpr Text msgWarning = "<color=red>警告。..</color><color=orange>引擎有问题</color>";
  static constexpr Text msgWarning1 = "Try to <color=orange>turn on</color> the engine...";
  static constexpr Text msgWarning2 =
      "<color=red>直升机死了！！！</color>找到一个<color=lime>解决方案</color>来生存。..";
  static constexpr Text msgJumped = "<color=lime>不错的选择！</color>在<color=orange>键盘上着陆</color>。";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的<color=lime>还活着</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnCourseDone() override;
  void OnWin() override;
  void OnStop() override;
  void ActiveWarning();
};

/// An airliner that fails a set time after its take-off.
class AirlinerEmergency : public Emergency {
 public:
  Ref<Node> DestinationPos2;  // where to come down instead

 protected:
  static constexpr Text msgGoodFlight = "Have a good flight!";
  static constexpr Text msgBrake = "使用<color=orange>制动按钮</color>停止。";

  /// Schedules the failure on take-off, and carries the smoke along afterwards.
  void Fly(float secondsToFailure);
  Routine Depart(Text goal);
  virtual void ActiveWarning() = 0;
};

/// The engines stop: glide to a runway.
class EmergencyEngine : public AirlinerEmergency {
 public:
  float TimeleftFailure = 16;      // seconds after take-off
  bool LandSpecificRunway = true;  // else any ground will do
  Text msgGoal = "All the passengers are on-board, you can go to <color=lime>Big City</color>.";
  Text msgWarning2 = "It doesn't work. Land on the emergency <color=orange>Runway : 14L</color>";

 private:
  static constexpr Text msgWarning = "<color=red>警告。..</color><color=orange>引擎有问题</color>";
  static constexpr Text msgWarning1 = "Try to <color=orange>turn on</color> the engines...";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的乘客们还活着</color>！";

  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void ActiveWarning() override;
};

/// The landing gear falls off: come down on the water.
class EmergencyLanding : public AirlinerEmergency {
 private:
  static constexpr Text msgGoal = "All passengers are on-board, start departure to <color=lime>Port City</color>.";
  static constexpr Text msgWarning = "<color=red>警告。..</color>起落架<color=orange>有问题</color>";
  static constexpr Text msgWarning2 = "你必须降落在<color=orange>水面上</color>";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，你的乘客还活着！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void ActiveWarning() override;
  Routine DetachGear();
};

}  // namespace game
