#pragma once

#include "game/combat/victim.h"
#include "game/core/config.h"

namespace game {

class HostageController;
class SoldierAttack;
class SoldierCover;
class SoldierCoverOne;
class SoldierGuns;
class SoldierIdle;
class SoldierIK;
class SoldierMove;
class SoldierPatrol;
class SoldierReturnHome;

/// An enemy: notices the officer, changes status and runs the behaviour that goes with it. He moves only by root
/// motion, and must be a direct child of his squad.
class SoldierMain : public Victim {
 public:
  enum class StatusEnum { Idle, Patrol, ReturnHome, Attack, Dead };

  float ShootUnprecision = 3;
  int DamagePerBullet = 1;
  bool ChangeHealth = true;  // the squad sets his health
  bool DontMove = false;     // a still figure, who can only be shot
  bool DEBUGSetAIM = false;  // a still figure aims
  bool DontAttack = false;
  StatusEnum StatusInit = StatusEnum::Idle;
  bool idleCanTurn = true, patrolCanIdle = false, idleTalk = false;
  bool immobileStandupShoot = false, immobileCoverShoot = false, DontCover = false;
  Ref<SoldierCoverOne> PreferCover;
  std::vector<Config::WeaponEnum> Equipment;
  float VisiblePlayerDistance = 20;  // metres
  Ref<HostageController> MyHostage;
  Ref<Node> Fleche;           // the arrow over his head
  Ref<Node> ColliderCrounch;  // off while he crouches

  StatusEnum Status = StatusEnum::Idle;
  bool isPlayerVisible = false;
  Vec3 PosInit;       // home
  float RotInit = 0;  // degrees
  float InputTurn = 0, InputForward = 0, InputStrafe = 0, InputTalk = 0;
  bool InputCoverCrounch = false, InputCoverStand = false;
  Ref<SoldierIdle> myIdle;
  Ref<SoldierPatrol> myPatrol;
  Ref<SoldierReturnHome> myReturnHome;
  Ref<SoldierMove> myMove;
  Ref<SoldierIK> myIK;
  Ref<SoldierAttack> myAttack;
  Ref<SoldierCover> myCover;
  Ref<SoldierGuns> myGuns;

  void SetStatus(StatusEnum status);
  void SetStatusInit() { SetStatus(StatusInit); }
  void ReturnPatrol() { SetStatus(StatusEnum::Patrol); }
  void DEBUGDead() { SetStatus(StatusEnum::Dead); }
  void SetImpact(int Damage);
  void SetNeighborDead() { justNeighborDead = true; }
  void SetPlayerVisible(bool visible);
  /// Allows or forbids the attack. If he sees the officer already, he notices him anew.
  void SetAttack(bool yes);

  void Input_Turn(float turn) { InputTurn = turn; }
  void Input_Strafe(float strafe) { InputStrafe = strafe; }
  void Input_Forward(float forward) { InputForward = forward; }
  void Input_Crounch(bool t);
  void Input_CoverStand(bool t);
  void Input_Talk(float t);
  void Input_Reset();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnContactBegin(const Contact& contact) override;

  void Die();
  bool NoticesPlayer();
  void IsPlayerVisible();
  void ApplyInputs();
  void AnimatorIK();

  bool justImpact = false, justNeighborDead = false;
};

/// A squad: sets its soldiers' strength by the player's rank, and counts them.
class SoldierManager : public Component {
 public:
  Vec2 HealthRange{100, 300};  // at the lowest and at the highest rank
  Vec2 DamageBulletRange{3, 8};
  float UnprecisionTarget = 2;  // per living soldier
  bool PlayAudioWhenKill = true;

  float Difficulty = 0;
  int Health = 0, DamageBullet = 0;
  float Unprecision = 1;
  int NbInitSoldiers = 0, NbSoldiers = 0;
  std::vector<Ref<SoldierMain>> AllSodier;  // an entry empties some seconds after its death

  void SetAttack(bool yes);
  void NotifySoldierDead(SoldierMain& soldier);

 private:
  void OnCreate() override;
  void SetDifficulty();
  void ShareUnprecision();
};

/// Holds some soldiers back until the player enters it.
class SoldierAttackTrigger : public Component {
 public:
  std::vector<Ref<SoldierMain>> AllSodiers;
  bool Stop = false;  // it has fired

 private:
  void OnCreate() override { SetAttack(false); }
  void OnTriggerEnter(const Collider& other) override;
  void SetAttack(bool yes);
};

/// One of the behaviours that a `SoldierMain` runs.
class SoldierPart : public Component {
 public:
  virtual void StartMe(SoldierMain& soldier) { mySoldier = soldier; }

 protected:
  Ref<SoldierMain> mySoldier;
};

}  // namespace game
