#pragma once

#include "game/missions/mission_script.h"

namespace driving {
class AiDriver;
}

namespace game {

class AircraftAI;
class BoatAI;
class SoldierManager;

/// Keep up with a vehicle. A gauge shows the distance, and the vehicle eases off for a player who falls behind.
class FollowMission : public MissionScript {
 public:
  float MaxDistance = 300;  // metres at which the gauge is empty
  float Distance = 0;
  int stepFollowing = 0;  // 0 before the chase, 1 during it, 2 after it
  float currentAISpeedRatio = 1;

  void SetEndFollow() { stepFollowing = 2; }

 protected:
  static constexpr Text LeftBehind = "你被甩了。..";

  void StartFollowing(Ref<Node> target);
  void StartOnThrottle();
  void ShowGauge(float near = 10);
  /// Shows the gauge. False when the player has been left behind, which loses the mission.
  bool KeepUp(float near = 10);
  void EaseRatio(float goal, float rate);
  /// Waits for the player's throttle, then holds his car for a moment while the others pull away.
  Routine GiveHeadStart(std::vector<Ref<driving::AiDriver>> cars, Text warning);
};

/// Escort the president's cars to a police station.
class FollowCar : public FollowMission {
 public:
  std::vector<Ref<driving::AiDriver>> AllIA;  // the first one leads
  Ref<Node> TargetDestinationPos;
  std::vector<Passenger> Passengers;

 private:
  static constexpr Text msgIntro = "你好，年轻的<color=orange>学员</color>，欢迎来到<color=lime>猎屋！</color>";
  static constexpr Text msgIntro2 =
      "For your first mission, <color=orange>escort</color> the <color=lime>President</color>.";
  static constexpr Text msgWarning = "检查您与汽车的<color=orange>距离</color>。不要让<color=orange>跑得更快</color>";
  static constexpr Text msgOK =
      "The <color=lime>President</color> has reached the police station, <color=lime>good job!</color>";

  void OnStart() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void MenOut();
};

/// Escort a limousine into an ambush.
class FollowCarAttack : public FollowMission {
 public:
  Ref<driving::AiDriver> AIPresident;
  Ref<Node> AttackPos;
  float DistanceStopPresident = 50, DistanceStopPlayer = 50;  // metres from the ambush
  Ref<SoldierManager> MySoldiers;
  Passenger myPassanger1, myGangster2;  // the leader and the hijacker
  bool isPresidentAttack = false, isPlayerAttack = false;

 private:
  static constexpr Text msgIntro = "<color=orange>护送</color>组长前往机场。";
  static constexpr Text msgWarning = "检查您与汽车的<color=lime>距离</color>。不要让<color=orange>跑得更快</color>";
  static constexpr Text msgAttack = "这是一个<color=orange>伏击</color>，保护<color=lime>组长</color>";
  static constexpr Text msgOK = "A <color=lime>Gangster</color> is going to <color=orange>hijack</color> the limousine";
  static constexpr Text msgOK2 = "他们绑架了组长！";

  void OnStart() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void Escort();
  void MissionFollowOK();
  Routine MessageInstructionEnd();
};

/// Tail a gangster to his hideout.
class FollowGangster : public FollowMission {
 public:
  std::vector<Ref<driving::AiDriver>> AllIA;
  Ref<Node> TargetDestinationPos;
  Passenger myPassanger1;  // the gangster
  Ref<Node> DecorIntro;

 private:
  static constexpr Text msgIntro = "一名敌人通过银行的后门逃脱。";
  static constexpr Text msgIntro2 =
      "<color=lime>跟随他</color>找到他的<color=orange>藏身之处</color>和他的<color=orange>同伙</color>";
  static constexpr Text msgWarning = "检查您与汽车的<color=orange>距离</color>。不要让<color=orange>跑得更快</color>";
  static constexpr Text msgOK = "<color=lime>太好了</color>，我们找到了<color=orange>敌人的藏身之处</color>";
  static constexpr Text msgOK2 =
      "现在我们需要<color=lime>天线视图</color>，然后<color=orange>才能捕捉到它们</color>。..";

  void OnStart() override;
  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  Routine MessageInstructionEnd();

  bool onceWarningMsg = false;
};

/// Tail the gangsters' boats to the boss's house. The template sets `MaxDistance`.
class FollowGangsterBoat : public FollowMission {
 public:
  std::vector<Ref<BoatAI>> AllIA;

 private:
  static constexpr Text msg1 = "<color=lime>跟随</color>这个敌人找到<color=orange>老板的藏身之处</color>";
  static constexpr Text msg2 = "检查您与船的<color=lime>距离</color>。不要让<color=orange>跑得更快</color>";
  static constexpr Text msgOK = "<color=lime>太好了</color>，你找到了<color=orange>老板的房子</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnLoss() override;
  void OnStart() override;
};

/// Follow the boss's aircraft to its runway, and land there.
class FollowMe : public FollowMission {
 public:
  Ref<AircraftAI> myAi1;
  Ref<CheckPoint> AircraftAICheck1;
  Ref<Node> TargetDestinationPos;
  std::vector<Passenger> Passengers;

 private:
  static constexpr Text msgGoal =
      "根据我们的消息来源，<color=lime>组织老大</color>在这个<color=orange>平面上！</color>";
  static constexpr Text msgWarning = "<color=lime>跟随他</color>找到他的<color=orange>藏身之处</color>";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，<color=orange>老板的藏身之处</color>一定不远。。。";
  static constexpr Text msg7 = "<color=lime>好的</color>，跑道不远，<color=orange>降低</color>你的着陆速度。";
  static constexpr Text msg8 = "使用<color=orange>制动按钮</color>停止。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
};

}  // namespace game
