#pragma once

#include "game/missions/mission_script.h"

namespace driving {
class AiDriver;
}

namespace game {

class ArrestGangsterBoat;
class BoatAI;
class RadarFlash;

/// A fleeing vehicle, which is stopped by keeping the player's vehicle in touch with it.
class RamTarget : public Component {
 public:
  Ref<Node> ProgressUI;                // the life bar, inside its frame
  Ref<ParticleEmitter> crashedSmokes;  // its node also has the sound of the crash
  bool isDead = false;
  float Life = 1;
  float currentAISpeedRatio = 1;

  void SetCarDamage();

 protected:
  RamTarget(float damageRate, float lift) : damageRate(damageRate), lift(lift) {}
  /// Eases off, down to `farRatio`, while far ahead of the player.
  void WaitForPlayer(float farRatio);
  virtual SoundSource& RammingSound() const = 0;
  virtual void OnStopped() = 0;

 private:
  void OnStart() override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void RefreshArrestProgress();
  void AddForceExplosion();

  float damageRate;  // life per second of contact
  float lift;        // N s
};

class ArrestCarOne : public RamTarget {
 public:
  ArrestCarOne() : RamTarget(0.25f, 15000) {}

  Ref<SoundSource> myAudioDetect;
  Event<> MyMissionDestroy;

 private:
  void OnFrame() override;
  SoundSource& RammingSound() const override { return *myAudioDetect; }
  void OnStopped() override;
};

/// A boat that stays aground counts as stopped too.
class ArrestBoatOne : public RamTarget {
 public:
  ArrestBoatOne() : RamTarget(0.2f, 150) {}

  Ref<ArrestGangsterBoat> myMission;

 private:
  static constexpr float LongestAground = 3;  // seconds

  void OnFrame() override;
  SoundSource& RammingSound() const override;
  void OnStopped() override;

  float countGround = LongestAground;
};

/// Stop every fleeing vehicle before the time is up.
class RamMission : public MissionScript {
 public:
  float Timeleft = 60;  // seconds
  int DestroyObjects = 0;
  int stepFollowing = 0;  // 1 while the chase runs

  void EventDestroyObject();

 protected:
  static constexpr Text msg2 = "你必须<color=red>阻止他们</color>！";

  RamMission(Text countLabel = "阻止敌人：", Text escaped = "敌人逃跑了。..")
      : countLabel(countLabel), escaped(escaped) {}
  void StartChase(Node& firstDestination);
  Routine Urge(Text how, float shownFor);

 private:
  void Rules() override;
  void ShowCount() const;

  std::vector<Ref<RamTarget>> targets;
  Text countLabel, escaped;
};

/// Two getaway cars.
class ArrestCar : public RamMission {
 public:
  std::vector<Ref<driving::AiDriver>> AllIA;

 private:
  static constexpr Text msg1 = "是时候逮捕这些<color=orange>2名敌人</color>了";
  static constexpr Text msg3 = "<color=orange>碰撞</color>和两辆车！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，所有敌人都被<color=red>阻止了</cour>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void OnStop() override;
  void OnStart() override;
};

/// Two cars caught by a speed camera.
class ArrestCarSpeeding : public RamMission {
 public:
  ArrestCarSpeeding() : RamMission("Cars Stop : ", "The Cars are escaped...") {}

  std::vector<Ref<driving::AiDriver>> AllIA;
  Ref<RadarFlash> myRadar;

 private:
  static constexpr Text msg1 = "<color=red>超速行驶</color>！2辆车超速行驶</color>！";
  static constexpr Text msg3 = "<color=orange>颠簸</color>和<color=orange>碰撞</color>2辆车！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，所有的车都<color=red>停了</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void OnStop() override;
};

/// Two gangsters' boats.
class ArrestGangsterBoat : public RamMission {
 public:
  std::vector<Ref<BoatAI>> AllIA;
  Ref<SoundSource> audioDetection;

 private:
  static constexpr Text msg1 = "尽管有<color=lime>被没收</color>，但两名敌人还是乘船逃脱了！";
  static constexpr Text msg3 = "<color=orange>碰撞</color>和两艘船！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，所有敌人都被<color=red>阻止了</cour>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void OnWin() override;
  void OnLoss() override;
  void OnStart() override;
};

}  // namespace game
