#pragma once

#include "game/missions/mission_script.h"

namespace driving {
class AiDriver;
}

namespace game {

class AircraftAI;
class WeaponSystem;

/// Something to destroy. It reports that once.
class DemolitionTarget : public Component {
 public:
  bool isDead = false;
  Ref<Node> TipsFleche;  // an arrow over it, if any
  Event<> SetEventDestroy;

 protected:
  void Die();
};

/// A vehicle that tumbles when it is shot down, and blows up on whatever it hits next.
class DemolitionVehicle : public DemolitionTarget {
 public:
  Template BigExplosion;

 protected:
  virtual void GetImpact() = 0;
  void AddForceExplosion();

 private:
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  float deathTime = 0;
};

/// An aircraft that takes one rocket for each of `AllImpact`.
class DemolitionHeliOne : public DemolitionVehicle {
 public:
  std::vector<Ref<Node>> AllImpact;  // the damage that each hit shows
  int NbImpact = 0;
  Event<> SetEventImpact;

 private:
  void GetImpact() override;
};

class DemolitionHeliCarsOne : public DemolitionVehicle {
  void GetImpact() override;
};

/// A pile on the road, inside a trigger. A rocket scatters its bodies.
class DemolitionHeliObjectOne : public DemolitionTarget {
  void OnStart() override;
  void OnTriggerEnter(const Collider& other) override;
  void AddForceExplosion();

  std::vector<Ref<Body>> AllChildren;
};

/// Debris on the road, made of boxes that fly when the player's car hits one.
class DemolitionCarObjectOne : public DemolitionTarget {
  void OnCreate() override;
  void OnContactBegin(const Contact& contact) override;
  void AddForceExplosion();

  std::vector<Ref<BoxCollider>> AllChildren;
};

/// Destroy every target below the script before the time is up.
class DemolitionMission : public MissionScript {
 public:
  float Timeleft = 60;                                  // seconds
  std::vector<Ref<DemolitionTarget>> AllDestroyObject;  // one that is gone counts as dead
  int DestroyObjects = 0;

  virtual void EventDestroyObject() = 0;

 protected:
  static constexpr Text OutOfTime = "你花了太多时间。..";

  void FindTargets();
  /// True when that was the last.
  bool CountOne() { return ++DestroyObjects >= static_cast<int>(AllDestroyObject.size()); }
  void LeadToNearestTarget(Vec3 from) const;
  void ShowClock() const;
  void ShowRoadCleared() const;
};

/// With the helicopter's rockets, and a landing afterwards.
class RocketMission : public DemolitionMission {
 public:
  Ref<WeaponSystem> myRockets;
  Ref<Node> DestinationPos;  // the helipad
  int RocketMissed = 0;

  void EventRocketsMissed() { ++RocketMissed; }

 protected:
  static constexpr Text msg10 = "任务<color=lime>完成！</color>";

  void OnWin() override;
  void OnStop() override;
  void ArmPod(bool showButton);
  void AllowFire(Text text) const;
  void FireOnSpaceKey() const;
  void LeadToHelipad(Text text, float shownFor = 0);
  /// Wins when the helicopter is back; true if so.
  bool TryLanding();

 private:
  void OnActionBT(bool on);
};

/// Shoot an aircraft down.
class DemolitionHeli : public RocketMission {
 public:
  Ref<AircraftAI> myAi1;
  Ref<CheckPoint> AircraftAICheck1;
  Ref<SoundSource> audioAlert;
  int RocketSuccess = 0;
  int stepFollowing = 0;  // 1 while the chase runs
  float currentAISpeedRatio = 1;

  void EventImpactObject();
  void EventDestroyObject() override;

 private:
  static constexpr Text msg1 = "<color=red>警报！警觉的！</color><color=orange>坏人</color>在飞机上！";
  static constexpr Text msg11 = "<color=red>跟随</color>飞机，<color=orange>等待</color>指令。。。";
  static constexpr Text msg2 = "你有权用火箭将其击落！";
  static constexpr Text msg33 = "<color=lime>太棒了</color>，再发射一枚<color=orange>火箭！</color>";
  static constexpr Text msgOK = "太好了，飞机<color=red>下降</color>！前往<color=lime>陆地。</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  static void ShowHits(int hits);
};

/// Stop the boss's reinforcements.
class DemolitionHeliCars : public RocketMission {
 public:
  std::vector<Ref<driving::AiDriver>> AllIA;
  Ref<SoundSource> audioAlert;
  float DistanceCarInit = 100;  // metres from the helicopter at which the cars set off
  int stepFollowing = 0;        // 1 while the clock runs, 2 at the goal

  void EventDestroyObject() override;

 private:
  static constexpr Text msg1 = "<color=red>警报！</color><color=lime>敌人老大</color>要求增援！";
  static constexpr Text msg11 = "在它们到达<color=lime>藏身之处之前拦截它们</color>";
  static constexpr Text msg2 = "你有权用火箭摧毁他们！";
  static constexpr Text msg3 = "Launch <color=orange>rockets!</color>";
  static constexpr Text msgOK = "太好了，所有敌人都被阻止了！前往着陆。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void Always() override { FireOnSpaceKey(); }
  void ShowCount() const;
};

/// Blast the obstacles off a forest road. The clock also runs on the way back.
class DemolitionHeliObject : public RocketMission {
 public:
  DemolitionHeliObject() { Timeleft = 90; }

  void EventDestroyObject() override;

 private:
  static constexpr Text msg1 = "森林路上有<color=orange>障碍物</color>。<color=orange>清除它们！</color>";
  static constexpr Text msg2 = "您有权使用您的<color=red>火箭</color>！";
  static constexpr Text msgOK = "太好了，道路已经清理干净了！前往<color=lime>陆地。</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void Always() override { FireOnSpaceKey(); }

  bool stepMission = false;  // the clock runs
};

/// Ram a storm's debris off the road.
class DemolitionCarObject : public DemolitionMission {
 public:
  DemolitionCarObject() { Timeleft = 90; }

  void EventDestroyObject() override;

 private:
  static constexpr Text msg0 = "昨晚有一场大风暴！";
  static constexpr Text msg1 = "<color=lime>障碍物</color>散落在路上。<color=orange>清除它们！</color>";
  static constexpr Text msg2 = "Move the debris <color=orange>with your car</color>...";
  static constexpr Text msgOK = "太好了，这条路已经清理干净了！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;

  bool stepMission = false;  // the clock runs
};

}  // namespace game
