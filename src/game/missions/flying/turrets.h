#pragma once

#include "game/core/utils.h"
#include "game/missions/mission_script.h"

namespace game {

class WeaponSystem;

/// A turret that follows the player's vehicle and fires rockets at it. One rocket destroys it.
class TurretOne : public Component {
 public:
  Ref<Node> Pillier;      // the base, which turns
  Ref<Node> Barrel;       // rises about its own Z
  Ref<Node> SpawnRocket;  // the muzzle
  Template RocketT, BigExplosion;
  std::vector<Ref<Node>> AllChildren;  // the pieces that fly apart
  Ref<Node> TipsFleche, DEBUGTarget;
  Event<> SetEventRocketImpact;
  int ActiveDistance = 500, ShootDistance = 300;  // metres
  float ShootTime = 5;                            // seconds between shots, at least
  float TurretSpeed = 5;                          // per second
  float TurretMaxSpeed = 5;                       // degrees per frame

  bool isDead = false, isShootActive = true;
  float ShootCount = 0;  // seconds until the next shot

  void ShootRocket();
  void DestroyTurret();
  /// One of its rockets has hit the player.
  void ImpactPlayer() { SetEventRocketImpact.Raise(); }

 private:
  void OnCreate() override { ShootCount = 3.f + Utils::nbRandom(3); }
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void Aim();
  void AddForceExplosion();

  Param2Point myParam2Point;
};

/// Fly to the turrets (step 0), destroy them (1), and land (2).
class TurretHeli : public MissionScript {
 public:
  Ref<Node> BeginPos, DestinationPos, Arrows;
  Ref<WeaponSystem> myRockets;
  Ref<SoundSource> audioAlert;
  int ImpactDommage = 25;

  std::vector<Ref<TurretOne>> AllTurret;
  int Step = 0, Health = 100, ImpactCount = 0, DestroyTurret = 0, NbTurret = 0;

  void EventDestroyObject(Node& turret);
  void EventRocketImpact();
  Ref<Node> FindClosestTurret() const;

 private:
  static constexpr Text msgIntro = "你的最后一次飞越表明有3个炮塔";
  static constexpr Text msg1 = "准备好了吗？首先点击<color=orange>开始按钮</color>。";
  static constexpr Text msg10 = "<color=lime>太棒了！</color>";
  static constexpr Text msgIntro2 = "前往里面，用火箭摧毁3座炮塔";
  static constexpr Text msgTurret = "<color=red>使用火箭</color>摧毁炮塔";
  static constexpr Text msgTurretDestroy2 = "<color=lime>太棒了</color>，还剩两个炮塔";
  static constexpr Text msgTurretDestroy1 = "<color=lime>很棒</color>，多一个炮塔";
  static constexpr Text msgOK = "太好了，所有的炮塔都被摧毁了。<color=lime>着陆吧！</color>";
  static constexpr Text msgEND = "<color=lime>不错！</color>最后一步是回收铀";
  static constexpr Text msgImpact = "<color=orange>小心</color>，你被导弹<color=red>击中了</color>。";

  void StartMission() override;
  Routine MessageInstruction() override;
  void Rules() override;
  void OnWin() override;
  void OnStop() override;
  void OnActionBT(bool on);
  void ShowCount() const;
  void LetThirdTurretFire(bool yes) const;
  void PlayAlarm();
  void EndMissionDelay();
  void MessageTurretDestoyed1();
  void MessageTurretDestoyed2();
};

}  // namespace game
