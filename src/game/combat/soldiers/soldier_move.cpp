/*
 * Turns goals into turn, forward and talk inputs on the soldier's SoldierMain. SoldierMove
 * measures bearing and distance and steers; patrol and the return home call its MoveGo in their
 * updates and change the soldier's status at the end of the way. Halts and idle turns are routines
 * spread over several frames. While a halt runs, the update that started it stays out, because
 * both write the same inputs.
 */
#include "game/combat/soldiers/soldier_move.h"

#include "engine/animation/animator.h"
#include "game/combat/soldiers/soldier_guns.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using Status = SoldierMain::StatusEnum;

float DrawSeconds(float shortest, Dice& luck = Random) { return static_cast<float>(luck.Int(0, 3)) + shortest; }

/// Fades a soldier's walk out over a second, and calls `each` with the share done in every frame.
Routine SlowToAHalt(Ref<SoldierMain> soldier, std::function<void(float)> each) {
  // The starting inputs are kept, so the fade runs evenly from them; reading the live values back
  // would compound it.
  const float turn = soldier->InputTurn, forward = soldier->InputForward;
  for (float count = 0; count <= 1;) {
    count += Clock::Delta();
    soldier->Input_Turn(Lerp(turn, 0, count));
    soldier->Input_Forward(Lerp(forward, 0, count));
    // The loop ends only after `count` has passed 1, so the last call gets a share of exactly 1.
    if (each) each(Clamp01(count));
    co_await NextFrame();
  }
  soldier->Input_Reset();
}

}  // namespace

// MoveToPlayer and TurnToPlayer work from this stored result, so they are only as fresh as the
// last update.
void SoldierMove::UpdateMe() {
  playerParam.calculParam(Object().Position(), Config::MyCharacter->Head->Position(), Object().Angles().y);
}

float SoldierMove::MoveGo(Vec3 goal, float speedTurn, Vec2 speedForward, bool hasPathFinding) {
  Param2Point myParam2Point;
  myParam2Point.calculParam(Object().Position(), goal, Object().Angles().y);
  return Steer(myParam2Point, speedTurn, speedForward, hasPathFinding);
}

float SoldierMove::Steer(const Param2Point& goal, float speedTurn, Vec2 speedForward, bool hasPathFinding) {
  // A turn away from an obstacle replaces the turn to the goal instead of adding to it; 0 means
  // the way is free.
  const float toGoal = TurnTowards(goal.angleXZ), away = hasPathFinding ? PathFinding() : 0;
  mySoldier->Input_Turn((away == 0 ? toGoal : away) * speedTurn);
  // Speed follows the goal's bearing even while avoiding. At 17.5 degrees off, `toGoal` is 0.5,
  // and speeds of 0.4 and 0.5 give 0.45.
  mySoldier->Input_Forward(Lerp(speedForward.x, speedForward.y, 1 - Abs(toGoal)));
  return goal.distanceXZ;
}

float SoldierMove::TurnToPlayer(float speedTurn) {
  mySoldier->Input_Turn(TurnTowards(playerParam.angleXZ) * speedTurn);
  return playerParam.angleXZ;
}

float SoldierMove::PathFinding() {
  // Between two tests the last turn is held, so he keeps swerving the same way.
  if (avoidance.IsDue()) {
    const Whiskers felt = Whiskers::Feel(Object(), mySoldier->myGuns->myShoot->layerBulletMask);
    // With something on the left too, the wall ahead must push right: 0.2 left and 0.5 ahead give
    // 0.7. With -1 they would give -0.3, towards the left obstacle.
    newinputTurn = felt.Turn(felt.Left ? 1 : -1);
  }
  return newinputTurn;
}

void SoldierIdle::EnableMe() {
  WeightHead = CountHeadTime = timeTalk = 0;
  // Starting from the present value keeps the talk from jumping; `timeTalk` at 0 makes Talk draw a
  // new goal at once.
  goalTalk = mySoldier->InputTalk;
  InitAngle = Object().Forward();
  timeTurnHZ = DrawSeconds(3);
}

void SoldierIdle::UpdateMe() {
  CountHeadTime += Clock::Delta();
  // Turning takes precedence over talking, and talking over looking about. DrawTalk never gives
  // less than 0.01, so a talk in progress does not fade to 0 and drop out of its branch.
  if (mySoldier->idleCanTurn) {
    TurnNowAndThen();
  } else if (mySoldier->InputTalk > 0) {
    Talk();
  } else {
    WeightHead = Min(1, WeightHead + Clock::Delta());
  }
}

void SoldierIdle::TurnNowAndThen() {
  timeTurnHZ -= Clock::Delta();
  if (timeTurnHZ > 0) return;
  // The shortest wait must stay longer than Turn, which takes about a second, or two turns would
  // write the input together.
  timeTurnHZ = DrawSeconds(2.5f);
  const float wayBack = SignedAngle(Object().Forward(), InitAngle, Vec3::Up);
  // Beyond the limit he turns back: a `wayBack` of -60 gives -1. Within it the side is random. The
  // limit is tested only before a turn, so one turn may overshoot it.
  StartRoutine(Turn(Abs(wayBack) > ClampAngleTurn ? static_cast<int>(Sign(wayBack)) : Utils::nbRandomSens()));
}

void SoldierIdle::Talk() {
  if (timeTalk > 0) {
    timeTalk -= Clock::Delta();
  } else {
    timeTalk = DrawSeconds(2, Utils::Poses());
    goalTalk = DrawTalk();
  }
  // Closes half of the gap per second: in a frame of 0.02 s, 0.2 moves towards 0.6 by 0.004.
  mySoldier->Input_Talk(Lerp(mySoldier->InputTalk, goalTalk, Clock::Delta() * 0.5f));
}

// The input swells for half a second and ebbs for another half, peaking near `speedTurn` on the
// side of `sens`.
Routine SoldierIdle::Turn(int sens) {
  Node& soldier = mySoldier->Object();
  const Vec3 InitPos = soldier.Position();
  const float turn = speedTurn * static_cast<float>(sens);
  for (float count = 0; count < 1;) {
    count += 2 * Clock::Delta();
    mySoldier->Input_Turn(count * turn);
    co_await NextFrame();
  }
  for (float count = 1; count > 0;) {
    count -= 2 * Clock::Delta();
    mySoldier->Input_Turn(count * turn);
    // Draws him back to where he began while the turn ebbs, so that repeated turns do not make him
    // wander.
    soldier.SetPosition(Lerp(soldier.Position(), InitPos, 1 - count));
    co_await NextFrame();
  }
  mySoldier->Input_Reset();
}

void SoldierIdle::AnimatorIK() {
  // Two sines of different pace make the sway look irregular. Together they reach twice `HeadAmp`
  // sideways, one metre at 0.5.
  const float RandSinX = CosSinFast::Sine(0.9f * CountHeadTime) + CosSinFast::Sine(1.4f * CountHeadTime);
  const float RandSinY = CosSinFast::Sine(1.5f * CountHeadTime);
  mySoldier->animator->LookAt(
      Object().WorldPose().ToWorld({RandSinX * HeadAmp, HeadPosY + RandSinY * HeadAmp * 0.25f, 1}), WeightHead);
}

void SoldierPatrol::StartMe(SoldierMain& soldier) {
  SoldierPart::StartMe(soldier);
  CollectWaypoints();
}

void SoldierPatrol::UpdateMe() {
  if (stopping.IsRunning()) return;
  // This also guards the index below and the modulo in PassWaypoint, which need at least one
  // waypoint.
  if (AllWaypoints.empty()) return mySoldier->Input_Reset();
  // PassWaypoint has already moved on when he stops to rest, so the next leg leads to the
  // following waypoint.
  const bool passed = PassWaypoint(mySoldier->myMove->MoveGo(AllWaypoints[currentWaypoint]->Position()));
  if (passed && mySoldier->patrolCanIdle && Utils::nbRandom(randomIdle) == 0)
    stopping = StartRoutine(StopProgressively());
}

Routine SoldierPatrol::StopProgressively() {
  co_await SlowToAHalt(mySoldier, nullptr);
  mySoldier->SetStatus(Status::Idle);
}

void SoldierReturnHome::UpdateMe() {
  // The order matters: while he is stopping, MoveGo is not called and cannot overwrite the fading
  // inputs.
  if (stopping.IsRunning() || mySoldier->myMove->MoveGo(mySoldier->PosInit) >= homeDistanceOK) return;
  if (mySoldier->StatusInit == Status::Idle) {
    stopping = StartRoutine(StopProgressively());
  } else {
    mySoldier->SetStatusInit();
  }
}

Routine SoldierReturnHome::StopProgressively() {
  // `start` is taken once, so the position slides evenly home whatever the walk still adds; the
  // rotation closes in from its present value.
  const std::function<void(float)> settle = [this, start = mySoldier->Object().Position()](float share) {
    Node& soldier = mySoldier->Object();
    soldier.SetRotation(Quat::Yaw(LerpAngle(soldier.Angles().y, mySoldier->RotInit, share)));
    if (isHomePrecision) soldier.SetPosition(Lerp(start, mySoldier->PosInit, share));
  };
  co_await SlowToAHalt(mySoldier, settle);
  // A frame passes after the last step of the fade, so he is put in place once more before his
  // status changes.
  settle(1);
  mySoldier->SetStatusInit();
}

void SoldierIK::AnimatorIK() {
  const SoldierGuns& guns = *mySoldier->myGuns;
  const Ref<Node> grip = guns.CurrentWeaponPhysics ? guns.CurrentWeaponPhysics->IKLeftHandAI : nullptr;
  if (!grip || guns.isChangeWeapon || guns.isReloaded) {
    // The hand lets go at once but takes hold again over a third of a second, which avoids a snap
    // after a reload or change.
    HandLeftWWeight = 0;
    return;
  }
  HandLeftWWeight = Min(1, HandLeftWWeight + 3 * Clock::Delta());
  mySoldier->animator->Reach(HumanBone::LeftHand, grip->WorldPose(), HandLeftWWeight, HandLeftWWeight);
}

void SoldierOnAnimation::OnCreate() {
  Animator& animator = *Object().Get<Animator>();
  animator.OnRootMotion.Subscribe(*this, [&animator] {
    if (!animator.HasTag(Tag::DontMove)) animator.ApplyRootMotion();
  });
}

}  // namespace game
