#pragma once

#include "game/combat/victim.h"
#include "game/core/utils.h"

namespace game {

class HostageManager;

/// A captive. He moves only by root motion, and must be a direct child of his group.
class HostageController : public Victim, public WaypointLoop {
 public:
  enum class StatusEnum { Idle, Patrol, Grounded, Escape, Dead, None };

  StatusEnum StatusInit = StatusEnum::Idle;
  StatusEnum Status = StatusEnum::Idle;
  bool HandsUpInit = false;
  bool CanScared = true;
  bool RealDamage = false;  // otherwise every hit takes the same
  Ref<Node> EscapePositionToInit;
  // The forward input when facing away from the goal and when facing it, and the turn input.
  Vec2 speedForwardDefault{0.4f, 0.5f}, speedRunForwardDefault{0.4f, 0.5f};
  float speedTurnDefault = 0.6f, speedRunTurnDefault = 0.6f;
  float m_SpeedDampTime = 0.1f, m_AnguarSpeedDampTime = 0.25f;  // seconds
  std::vector<Sound> AudioScaredScreamClip;

  float InputTurn = 0, InputForward = 0;
  bool InputGrounded = false, InputHandsUp = false;

  void SetStatus(StatusEnum status);
  void SetImpact(int Damage);
  /// A hit in kids mode, which is only counted.
  void SetKidsImpact();
  void SetScared(bool fromHit);
  void SetSaved();

  void Input_BeSaved() { SetSaved(); }
  void Input_HandsUp(bool t);
  void Input_Grounded(bool t);
  void Input_Turn(float turn) { InputTurn = turn; }
  void Input_Forward(float forward) { InputForward = forward; }
  void Input_Reset();

  void DEBUGDead() { SetStatus(StatusEnum::Dead); }
  void DEBUGIdle() { SetStatus(StatusEnum::Idle); }
  void DEBUGGrounded() { SetStatus(StatusEnum::Grounded); }
  void DEBUGPatroil() { SetStatus(StatusEnum::Patrol); }
  void DEBUGEscape() { SetStatus(StatusEnum::Escape); }
  void DEBUGHandsup() { Input_HandsUp(!InputHandsUp); }

 private:
  void OnCreate() override;
  void OnEnable() override { Input_HandsUp(HandsUpInit); }
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;

  HostageManager& Group() const;
  bool IsCaptive() const {
    return Status != StatusEnum::Grounded && Status != StatusEnum::Escape && Status != StatusEnum::Dead;
  }
  void StartEscape();
  /// Steers for the goal, and returns its distance.
  float MoveGo(Vec3 goal, Vec2 speedForward, float speedTurn);
  float PathFinding();
  void SetColliderMode() { SetColliderAlive(Status != StatusEnum::Dead && Status != StatusEnum::Grounded); }
  void DisableDelay() { RefreshAnimator = false; }

  bool RefreshAnimator = false, countedAsSaved = false;
  Vec3 EscapePositionTo;
  Param2Point myParam2Point;
  Throttle avoidance;
  float newinputTurn = 0;
};

/// A group of hostages, and its counters.
class HostageManager : public Component {
 public:
  std::vector<Ref<HostageController>> AllHostages;
  int NbInitHostages = 0, NbHostagesSaved = 0, NbHostagesKilled = 0;
  int NbHostagesKidsKilled = 0;  // hits in kids mode

  void NotifyHostageSaved() { ++NbHostagesSaved; }
  void NotifyHostageKilled();
  void NotifyHostageKidsKilled();

 private:
  void OnCreate() override;
};

}  // namespace game
