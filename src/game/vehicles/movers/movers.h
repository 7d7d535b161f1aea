#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Animator;
class SoundSource;
}  // namespace engine

namespace driving {
class AiDriver;
}

namespace game {

class BoatPhysics;

/// A node of a route.
class CheckPoint : public Component {
 public:
  Ref<CheckPoint> NextGoal;
  float DistanceOK = 0.5f;  // metres over the ground within which it is reached
  int LandingGear = 0;      // for aircraft: 0 leaves the gear, 1 lowers it, any other value raises it
  bool FollowStop = false;  // for aircraft: raises the stop event
};

/// A kinematic aircraft that flies a chain of check points.
class AircraftAI : public Component {
 public:
  Ref<CheckPoint> CurrentGoal;
  float MAXSPEED = 10;  // m/s
  float CURRENTMAXSPEED = 10;
  float MAXTURN = 50;                                                           // degrees per second
  float ACCTURN = 0.5f, ACCROLL = 0.5f, TAKEOFFSPEED = 0.5f, LANDSPEED = 0.5f;  // easing, per second
  float LANDDISTANCE = 10;  // metres before the last node at which it starts to slow
  float speedForward01 = 0, speedTurn01 = 0, speedRoll01 = 0;
  bool GearON = true;
  Ref<Animator> AnimGear;
  Event<> SetStopFollowEvent;
  Ref<SoundSource> audioEngine;
  bool isDead = false;  // it no longer turns, banks or climbs

  void SetGoalAndGo(Ref<CheckPoint> startGoal);
  void SetPosition(const Node& start) { Object().SetPose(start.WorldPose()); }
  void SetMaxSpeed(float ratio) { CURRENTMAXSPEED = MAXSPEED * ratio; }
  void StartMission();
  void SetStop();
  void GearOnOff(bool status);

 private:
  void OnCreate() override { CURRENTMAXSPEED = MAXSPEED; }
  void OnStep() override;
  float MoveToGoal();
};

/// A figure that walks or runs a chain of check points. Its animator has the states "Idle", "Walk" and "Run".
class ManBrain : public Component {
 public:
  Ref<CheckPoint> CurrentGoal;
  float goalDist = 0;
  float MAXSPEED = 1.5f;  // m/s, doubled when running
  float MAXTURN = 150;    // degrees per second
  float EndDist = 0.1f;   // metres
  bool HideAtDestination = false;
  bool Run = false;
  Ref<Node> CharModel;
  Ref<Animator> myAnim;  // the one on or below its node, unless set

  void SetGoalAndGo(Ref<CheckPoint> startGoal, bool hideAtDest, bool run = false);
  void SetStop();
  void SetPosition(const Node& start) { Object().SetPose(start.WorldPose()); }
  void ShowCharacter(bool yes) { CharModel->SetActive(yes); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  float speedForward01 = 0, speedTurn01 = 0;
};

/// Steers the boat on its node round a course of waypoints, which face along the course.
class BoatAI : public Component {
 public:
  bool canControl = false;
  bool isFinnished = false;
  int lap = 0;
  int currentWaypoint = 0;
  int TotalLap = 1;
  float DistanceToCheck = 35;    // metres
  float MinSpeedAtTurn1 = 0.5f;  // throttle at a full turn
  Ref<Node> waypointsContainer;
  std::vector<Ref<Node>> AllWaypoints;
  Vec3 TargetCheckPos;
  Ref<BoatPhysics> carController;
  float speedForward01 = 0, speedTurn01 = 0;

  void StartMision();
  void SetTargetCheckPos();
  void CanControlDelay() { canControl = false; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PassWaypoint();
};

/// Shows a wreck once the AI car on its node has finished.
class CrashWhenFinish : public Component {
 public:
  Ref<Node> CrashGO;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<driving::AiDriver> myAI;
};

/// Starts the car on its node, and lets it drive, whenever it is enabled.
class StartEngineAwake : public Component {
 private:
  void OnEnable() override;
};

}  // namespace game
