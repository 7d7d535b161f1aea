#pragma once

#include "game/missions/flying/sling_mission.h"

namespace game {

class Bucket;
class BucketAircraft;
class CanadairMain;

/// A fire that the helicopter's bucket puts out. Its child "FireCol" is what burns the helicopter.
class CanadairFire : public Component {
 public:
  Ref<ParticleEmitter> effect1, effect2;
  Event<> SetOneMoreFireEvent;
  float isLife = 1;         // the share that still burns
  bool isPlayerIn = false;  // the bucket is over it

  void Extinguish();

 private:
  static constexpr float timeToExtinguish = 2.6f;  // seconds of pouring

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
  void DisableTutoAboveFire();
  void DisableTutoAction();

  Ref<CanadairMain> myMain;
};

/// One patch of the forest fire.
class CanadairFireGroup : public Component {
 public:
  Ref<ParticleEmitter> effectSmoke, effectFlame;

  void SetExtinguish(float left);
  void StopExtinguish();

 private:
  static constexpr float smokeEmissionInit = 30, flameSizeInit = 23;
};

/// Put out two fires with the helicopter's bucket, then land.
class CanadairMain : public SlingMission {
 public:
  Ref<Bucket> myBucket;
  std::vector<Ref<CanadairFire>> allChildren;
  Ref<SoundSource> audioHelp;
  Text msg1 = "The <color=lime>Church</color> is on fire! Help to extinguish the <color=red>Fire</color>!";
  int nbFireExtinguish = 0;
  bool onceHelpOnFire = false;

  void EventGetOneMoreFire();

 private:
  static constexpr Text msg2 = "First, get some <color=orange>Water</color>.";
  static constexpr Text msg3 = "太棒了现在，在<color=orange>火</color>上滴水。";
  static constexpr Text msg6 = "<color=lime>干得好</color>降落在直升机停机坪上";
  static constexpr Text msgOK = "Great!";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void RefreshStarLine() override;
  void OnActionBT(bool on) override;
  void SayCount() const;
};

/// Scoop water with the water bomber, drop it on the forest, and come down on the sea again.
class CanadairAircraft : public SlowZoneMission {
 public:
  Ref<Node> DestinationPos1, DestinationPos2;  // the fire, and where to land
  Ref<BucketAircraft> myBucket;
  Ref<Node> AllFireContainer;
  float TimeToExtinguish = 10;  // seconds of water on the fire
  float ExtinguishPercent = 0;

  /// The tank calls it in every frame in which it pours over the fire.
  void ExtinguishingFire();

 private:
  static constexpr Text msg1 =
      "The <color=lime>Forest</color> is in fire! Help to extinguish the <color=red>Fire</color>.";
  static constexpr Text msg2 = "First, get some <color=orange>Water</color>.";
  static constexpr Text msg3 = "太棒了！去到<color=orange>火</color>。";
  static constexpr Text msg4 = "在<color=orange>火焰</color>上方飞行。";
  static constexpr Text msg5 = "Drop <color=orange>Water</color>.";
  static constexpr Text msg6 = "<color=lime>干得好！</color>着陆！";
  static constexpr Text msgOK = "Great!";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void RefreshStarLine() override;
  void OnActionBT(bool on);

  std::vector<Ref<CanadairFireGroup>> AllFire;
};

}  // namespace game
