#pragma once

#include "game/missions/mission_script.h"

namespace game {

class HostageController;
class HostageManager;
class SoldierManager;

/// "Arrested / squad size".
std::string ArrestLine(const SoldierManager& squad);

/// A mission against a squad, which fights by itself; the script only watches its counters.
class SquadMission : public MissionScript {
 public:
  Ref<SoldierManager> MySoldiers;
  Ref<HostageManager> MyHostages;  // where there are any
  int Step = 1;                    // the script's own phase
  int NbSoldier = 0;

  /// The live soldier nearest to the camera, if any.
  Ref<Node> FindNearSoldier() const;

 protected:
  void CountSquad();
  /// True in a frame in which the count has changed; the arrest line is then rewritten.
  bool SquadHasShrunk();
  void SayRemaining(Text prefix) const;
  void WatchHostages();
  void LoseForHurtHostages();

 private:
  Routine EndMissionFailedCo();
  Routine EndMissionFailedKidsCo();

  int LastNbHostage = 0;
};

/// A shoot-out that may begin with a drive.
class Shootout : public SquadMission {
 public:
  Ref<Node> Beacon;          // where to drive to
  float DistanceDrive = 30;  // metres from it that count as there
  float Distance = 0;
  Ref<Node> StartPos;  // where the officer is put, in a mission that starts on foot

 protected:
  static constexpr Text msgDriveOK = "<color=lime>从车里出来</color>，把所有的敌人都干掉！";
  static constexpr Text msgIntro2 = "前往<color=lime>藏匿处</color>，<color=orange>阻止</color>敌人！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，任务完成了！";
  static constexpr Text Here = "这里 <color=orange>", There = "那儿<color=orange>";

  void OnStop() override;
  void StartDriving();
  void StartOnFoot();
  void Drive();
  virtual void MissionDriveOK();
  /// True once the whole squad is down.
  bool Fight();
  virtual void OnSquadShrunk() {}
  Routine UntilMoving();
  Routine UntilOutOfCar();
  Routine DriveIntro(Text first, float wait);
  Routine FootIntro(Text first, Text second);
  /// Shows the last objective, whose end zone comes with it.
  void Reveal(Ref<Node> beacon, Text text);
};

/// The first mission: reach the bank in time, and learn to aim and fire.
class ShootBank : public Shootout {
 public:
  float TimeLeft = 60;  // seconds
  Ref<SoundSource> audioAlarm;

 private:
  static constexpr Text msgIntro = "你的<color=lime>第一个任务</color>以<color=orange>银行寻宝</color>开始！";
  static constexpr Text msgIntro2 = "去<color=lime>银行</color>，<color=orange>阻止</color>敌人！";
  static constexpr Text msgTutoAIM =
      "<color=lime>触摸</color>键盘以<color=orange>瞄准</color>。<color=lime>长按</color>更改<color=orange>武器</"
      "color>";
  static constexpr Text msgTutoShoot = "点击按钮<color=orange>射击</color>";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void MissionDriveOK() override;
  void OnSquadShrunk() override;
  Routine TeachShooting();
};

/// Raid the gang's hideout.
class ShootHideout : public Shootout {
 private:
  static constexpr Text msgIntro = "是时候逮捕所有这些敌人了！";

  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void StartMission() override { StartDriving(); }
  void OnSquadShrunk() override;
};

/// Raid a hideout, then reach the uranium.
class ShootHideoutUranium : public Shootout {
 public:
  Ref<Node> BeaconUranium;

  void EventEndMission(bool yes) override;

 private:
  static constexpr Text msgIntro = "是时候回收铀了！";
  static constexpr Text msgUranium = "恢复<color=orange>铀</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override { MissionUraniumOK(); }
  void OnSquadShrunk() override;
  void MissionUraniumOK();
};

/// Defeat the kidnappers without hurting the hostages, then reach the leader.
class ShootHideoutPresident : public Shootout {
 public:
  Ref<HostageController> MyPresident;
  Ref<Node> BeaconPresident;

  void EventEndMission(bool yes) override;

 private:
  static constexpr Text msgIntro = "是时候拯救组长了！";
  static constexpr Text msgUranium = "<color=lime>去</color>保护<color=orange>组长</color>！";
  static constexpr Text msgOK = "<color=lime>太棒了</color>，组长安然无恙！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void Always() override;
  void OnWin() override { MissionPresidentOK(); }
  void OnSquadShrunk() override;
  void MissionPresidentOK();
};

/// The last fight. Whoever stands longest is the boss.
class ShootHideoutBoss : public Shootout {
 public:
  Ref<Node> LastKill;

 private:
  static constexpr Text msgIntro = "是时候阻止老板了！";
  static constexpr Text msgIntro2 = "去<color=lime>藏身处</color>，<color=orange>逮捕</color>首领！";
  static constexpr Text msgOK = "太好了，<color=lime>和平</color>将回归<color=orange>城市</color>！";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnSquadShrunk() override;
  Routine MessageInstructionEnd();
};

}  // namespace game
