/*
 * Moves computer-driven aircraft, walkers and boats along their routes. Aircraft and walkers
 * follow a chain of checkpoints: the start call puts them at the first and aims at its NextGoal,
 * and each update turns and moves the node itself, then takes the next goal once near enough. An
 * empty CurrentGoal means there is nowhere to go. The boat runs laps over a list of waypoints
 * instead and only feeds throttle and steering to its BoatPhysics. Two small components at the end
 * wait for an AI driver to finish and start a car.
 */
#include "game/vehicles/movers/movers.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "game/core/utils.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/boat/boat_physics.h"
#include "packages/driving/ai_driver.h"

namespace game {

namespace {

constexpr float FullTurnAngle = 35;  // degrees off the nose at which a mover turns as hard as it can

Param2Point Bearing(const Node& mover, Vec3 target) {
  Param2Point bearing;
  bearing.calculParam(mover.Position(), target, mover.Angles().y);
  return bearing;
}

// A target 17.5 degrees off gives half the turn; from 35 degrees on it is the full 1 or -1.
float TurnFor(const Param2Point& bearing) { return Clamp(bearing.angleXZ / FullTurnAngle, -1, 1); }

}  // namespace

void AircraftAI::SetGoalAndGo(Ref<CheckPoint> startGoal) {
  SetPosition(startGoal->Object());
  // The starting checkpoint only gives the place. If it has no NextGoal, the aircraft stays there.
  CurrentGoal = startGoal->NextGoal;
  SetEnabled(true);
  speedForward01 = speedTurn01 = speedRoll01 = 0;
}

void AircraftAI::StartMission() { audioEngine->Play(); }

void AircraftAI::SetStop() {
  CurrentGoal = {};
  SetEnabled(false);
}

void AircraftAI::GearOnOff(bool status) {
  // The exchange returns the old status, so the animation plays only on a change.
  if (std::exchange(GearON, status) != status && AnimGear) MoveGear(*AnimGear, status);
}

void AircraftAI::OnStep() {
  // Stands before the goal test, so the engine falls silent even without a goal.
  if (Config::MissionStep != MissionStepEnum::Running && audioEngine && audioEngine->IsPlaying()) audioEngine->Stop();
  if (!CurrentGoal) return;
  const float distance = MoveToGoal();
  const CheckPoint& goal = *CurrentGoal;
  // The gear and the event are taken from the checkpoint being left, before CurrentGoal moves on;
  // a last checkpoint sets off neither. DistanceOK should be above 0.5 on the way, or the branch
  // below can end the route early.
  if (distance < goal.DistanceOK && goal.NextGoal) {
    if (goal.LandingGear != 0) GearOnOff(goal.LandingGear == 1);
    if (goal.FollowStop) SetStopFollowEvent.Raise();
    CurrentGoal = goal.NextGoal;
  } else if (distance < 0.5f) {
    SetStop();
  }
}

// Returns the distance over the ground from before the move.
float AircraftAI::MoveToGoal() {
  const float dt = Clock::Delta();
  Node& node = Object();
  const Param2Point bearing = Bearing(node, CurrentGoal->Object().Position());
  const Quat look = Quat::Look(bearing.vDiff);
  const float off = Angle(node.Rotation(), look) / FullTurnAngle;
  // The rate builds up slowly but is cut at once to what is left to turn: 7 degrees off allows no
  // more than 0.2, which slows the swing as the nose comes round.
  speedTurn01 = Min(Lerp(speedTurn01, Clamp01(off), ACCTURN * dt), off);
  speedRoll01 = Lerp(speedRoll01, TurnFor(bearing), ACCROLL * dt);
  // Once dead it keeps its attitude, and the move below carries it on level.
  if (!isDead)
    node.SetAngles(RotateTowards(node.Rotation(), look, speedTurn01 * dt * MAXTURN).Angles().WithZ(speedRoll01 * -30));

  // Only the last goal slows it down; at the others it keeps gathering speed.
  const bool arriving = bearing.distanceXZ < LANDDISTANCE && !CurrentGoal->NextGoal;
  speedForward01 = arriving ? Lerp(speedForward01, 0, LANDSPEED * dt) : Lerp(speedForward01, 1, TAKEOFFSPEED * dt);
  node.Move((isDead ? node.Forward().Flat() : node.Forward()) * (speedForward01 * dt * CURRENTMAXSPEED));
  return bearing.distanceXZ;
}

void ManBrain::OnCreate() {
  if (!myAnim) myAnim = Object().GetInChildren<Animator>();
  myAnim->Play("Idle");
}

void ManBrain::SetGoalAndGo(Ref<CheckPoint> startGoal, bool hideAtDest, bool run) {
  SetPosition(startGoal->Object());
  ShowCharacter(true);
  HideAtDestination = hideAtDest;
  Run = run;
  if (myAnim) myAnim->CrossFade(run ? "Run" : "Walk", 0.1f);
  CurrentGoal = startGoal->NextGoal;
  speedForward01 = speedTurn01 = 0;
  SetEnabled(true);
}

void ManBrain::SetStop() {
  CurrentGoal = {};
  SetEnabled(false);
  myAnim->CrossFade("Idle", 0.1f);
  if (HideAtDestination) ShowCharacter(false);
}

void ManBrain::OnFrame() {
  // While the game is paused its frames still run: the walker neither moves nor takes its next goal then.
  if (!CurrentGoal || Clock::Delta() <= 0) return;
  const float dt = Clock::Delta();
  Node& node = Object();
  const Param2Point bearing = Bearing(node, CurrentGoal->Object().Position());
  goalDist = bearing.distanceXZ;
  // Slows down within about 0.71 of the goal: at 0.5 the aim is 0.7 of the speed.
  speedForward01 = Lerp(speedForward01, Clamp01(1.4f * goalDist), 4 * dt);
  speedTurn01 = Lerp(speedTurn01, TurnFor(bearing), 4 * dt);
  // Normalizing keeps rounding errors from building up over many frames.
  node.SetRotation((Quat::Yaw(speedTurn01 * dt * MAXTURN) * node.Rotation()).Normalized());
  node.Move(node.Forward() * (speedForward01 * dt * MAXSPEED * (Run ? 2 : 1)));
  // The step hardly slows with the walker, so his legs keep moving at the start and the end.
  myAnim->Speed = Clamp(speedForward01, 0.9f, 1);

  if (goalDist < CurrentGoal->DistanceOK && CurrentGoal->NextGoal) {
    CurrentGoal = CurrentGoal->NextGoal;
  } else if (goalDist < EndDist) {
    SetStop();
  }
}

void BoatAI::OnCreate() {
  carController = Object().Get<BoatPhysics>();
  // Lists each child before its own children, and this order is the route. The lambda is handed to
  // itself because it cannot call itself by name.
  const auto collect = [&](const auto& self, const Node& parent) -> void {
    for (Node* child : parent.ChildList()) {
      AllWaypoints.push_back(child);
      self(self, *child);
    }
  };
  if (waypointsContainer) collect(collect, *waypointsContainer);
  SetTargetCheckPos();
}

void BoatAI::StartMision() { carController->StartAIPhysics(); }

void BoatAI::SetTargetCheckPos() {
  if (!AllWaypoints.empty()) TargetCheckPos = AllWaypoints[currentWaypoint]->Position();
}

void BoatAI::OnFrame() {
  // While the game is paused its frames still run, and the boat stands still: passing a waypoint then would turn it
  // towards the next one a frame sooner than an unpaused game does.
  if (Clock::Delta() <= 0) return;
  if (!canControl || AllWaypoints.empty()) return carController->InputReset();
  const Param2Point bearing = Bearing(Object(), TargetCheckPos);
  speedTurn01 = TurnFor(bearing);
  // With a minimum of 0.4, half a turn gives a throttle of 0.7.
  speedForward01 = Lerp(MinSpeedAtTurn1, 1, 1 - Abs(speedTurn01));
  carController->InputMotor(speedForward01);
  carController->InputSteer(speedTurn01);

  const bool isLast = currentWaypoint + 1 == std::ssize(AllWaypoints);
  // True once the boat has crossed the line through the waypoint, square to its forward direction,
  // so waypoints must face along the route. The last one counts only this way, not by nearness, so
  // a lap ends on its line.
  const bool beyond = Dot(AllWaypoints[currentWaypoint]->Forward().Flat(), -bearing.vDiff) >= 0;
  if (beyond || (!isLast && bearing.distanceXZ < DistanceToCheck)) PassWaypoint();
}

void BoatAI::PassWaypoint() {
  if (++currentWaypoint == std::ssize(AllWaypoints)) {
    // Wraps before the lap test, so the index stays valid for SetTargetCheckPos even after the
    // finish.
    currentWaypoint = 0;
    if (++lap >= TotalLap) {
      canControl = false;
      isFinnished = true;
      CallAfter(1, &BoatAI::CanControlDelay);
    }
  }
  SetTargetCheckPos();
}

void CrashWhenFinish::OnStart() {
  myAI = Object().Get<driving::AiDriver>();
  CrashGO->SetActive(false);
}

void CrashWhenFinish::OnFrame() {
  if (!myAI->isFinnished) return;
  CrashGO->SetActive(true);
  // Switches itself off, so the crash is shown once and the polling ends.
  SetEnabled(false);
}

// Happens at each enabling, not just the first.
void StartEngineAwake::OnEnable() {
  driving::CarController& car = *Object().Get<driving::CarController>();
  car.StartEngine();
  car.canControl = true;
}

}  // namespace game
