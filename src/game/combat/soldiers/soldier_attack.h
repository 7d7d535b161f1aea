#pragma once

#include "game/combat/soldiers/soldier_main.h"

namespace game {

/// A spot to fight from. It faces the way the cover does, and sits on a collider tagged "Cover".
class SoldierCoverOne : public Component {
 public:
  enum class CoverTypeEnum { Crounch, StandRL, StandLeft, StandRight };

  CoverTypeEnum CoverType = CoverTypeEnum::Crounch;
};

/// The cover points inside its trigger.
class SoldierCover : public SoldierPart {
 public:
  std::vector<Ref<SoldierCoverOne>> CoverList;

  bool HasCover() const { return !CoverList.empty(); }
  Ref<SoldierCoverOne> GetOneCover() const;

 private:
  void OnTriggerEnter(const Collider& other) override;
  void OnTriggerExit(const Collider& other) override;
};

/// A fighting soldier's brain: it draws one step at a time and runs it to its end.
class SoldierAttack : public SoldierPart {
 public:
  enum class StatusAttackEnum { Idle, Move, Shoot, ShootBack, ReloadChange, CoverMove, CoverShoot, ReturnHome };

  float StopAttackTimeleft = 10;  // seconds without a shot after which he may give up
  float StopAttack = 0;
  StatusAttackEnum Status = StatusAttackEnum::Idle;
  bool isClearShoot = false;  // holds for a moment after the officer has gone out of sight
  Ref<SoldierCoverOne> CurrentCover;

  void EnableMe();
  void UpdateMe();
  /// The line of sight, tested a few times a second.
  bool IsClearShoot();
  void AnimatorIK();

 private:
  float PlayerDistance() const;
  void FacePlayer();
  void StopFacingPlayer();
  void HoldClearShoot();

  Routine BrainStart();
  Routine ChooseStep();
  Routine StepAfterShooting();
  Routine FightFromCover();
  Routine LowerWeapon(float seconds);
  Routine MoveProcess(float StopProcess);
  Routine SideStep(float StopProcess);
  Routine Advance(float StopProcess);
  Routine Flank(float StopProcess);
  Routine ShootBackProcess(float StopProcess);
  Routine ShootProcess(float StopProcess);
  Routine ReloadChangeProcess();
  Routine MoveCoverProcess(float StopProcess);
  Routine ShootCoverCrounchProcess(int cycles);
  Routine ShootCoverStandProcess(int sens, int cycles);
  Routine PeekAndShoot(float side, Vec3 home);
  Routine CeaseFire();
  /// Moves one of the soldier's inputs between two values, by `rate` per second.
  Routine Ramp(float SoldierMain::*input, float from, float to, float rate);

  Throttle sight;
  bool bClearShoot = false;
  float timeClearShoot = 0;
  float WeightHead = 0;
  bool HaveToTurnPlayer = false;
};

}  // namespace game
