#pragma once

#include "game/combat/soldiers/soldier_main.h"
#include "game/core/utils.h"

namespace game {

/// Steers a soldier. A `speedForward` holds the input when facing away from the goal, and when facing it.
class SoldierMove : public SoldierPart {
 public:
  float speedTurnDefault = 0.6f;
  Vec2 speedForwardDefault{0.4f, 0.5f};
  Param2Point playerParam;  // where the officer's head is

  void UpdateMe();
  /// These return the distance left.
  float MoveGo(Vec3 goal, float speedTurn, Vec2 speedForward, bool hasPathFinding);
  float MoveGo(Vec3 goal) { return MoveGo(goal, speedTurnDefault, speedForwardDefault, true); }
  float MoveToPlayer(Vec2 speedForward, float speedTurn) { return Steer(playerParam, speedTurn, speedForward, true); }
  float MoveToPlayerWalk() { return MoveToPlayer(speedForwardDefault, speedTurnDefault); }
  float MoveToPlayerMediumRun() { return MoveToPlayer({0.6f, 0.8f}, 1); }
  float MoveToPlayerRun() { return MoveToPlayer({0.8f, 1}, 1); }
  /// Returns the officer's bearing.
  float TurnToPlayer(float speedTurn);
  float TurnToPlayer() { return TurnToPlayer(speedTurnDefault); }
  /// The turn away from what is in the way; 0 when nothing is.
  float PathFinding();

 private:
  float Steer(const Param2Point& goal, float speedTurn, Vec2 speedForward, bool hasPathFinding);

  Throttle avoidance;
  float newinputTurn = 0;
};

/// A standing soldier turns now and then, talks, or looks about.
class SoldierIdle : public SoldierPart {
 public:
  float HeadAmp = 0.5f;
  float HeadPosY = 1.7f;      // metres
  float ClampAngleTurn = 45;  // degrees that he may stray from his facing
  float speedTurn = 0.5f;

  /// How lively the next bit of talk is.
  static float DrawTalk() { return Max(0.01f, static_cast<float>(Utils::Poses().Int(0, 100)) / 100); }

  void EnableMe();
  void UpdateMe();
  void AnimatorIK();

 private:
  void TurnNowAndThen();
  void Talk();
  Routine Turn(int sens);

  Vec3 InitAngle;
  float timeTurnHZ = 4, CountHeadTime = 0, WeightHead = 0, goalTalk = 0, timeTalk = 0;
};

class SoldierPatrol : public SoldierPart, public WaypointLoop {
 public:
  int randomIdle = 3;  // he may rest at one waypoint in this many

  void StartMe(SoldierMain& soldier) override;
  void UpdateMe();

 private:
  Routine StopProgressively();

  RoutineHandle stopping;
};

class SoldierReturnHome : public SoldierPart {
 public:
  float homeDistanceOK = 0.5f;  // metres
  bool isHomePrecision = true;  // he ends exactly on his spot

  void UpdateMe();

 private:
  Routine StopProgressively();

  RoutineHandle stopping;
};

/// Keeps the left hand on the weapon.
class SoldierIK : public SoldierPart {
 public:
  void AnimatorIK();

 private:
  float HandLeftWWeight = 0;
};

/// Applies the root motion, except in states tagged "DontMove".
class SoldierOnAnimation : public Component {
  void OnCreate() override;
};

}  // namespace game
