/*
 * Each hostage is a state machine: hits, noise, rescue and contacts all end in `SetStatus`, which
 * resets the inputs and starts the new state. `OnFrame` then steers towards a goal by writing
 * `InputForward` and `InputTurn`, which the animator turns into movement. Saved and killed
 * hostages are reported to the `HostageManager` on the parent node, which counts them.
 */
#include "game/combat/hostage.h"

#include "engine/animation/animator.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/combat/weapons/shoot_manager.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using enum HostageController::StatusEnum;

constexpr float FlatDamage = 35;
constexpr float Earshot = 30, EscapeRun = 100, Arrived = 0.7f;  // metres

}  // namespace

// Needed before any status change or `Input_HandsUp`, as both write to the animator.
void HostageController::OnCreate() { animator = Object().Get<Animator>(); }

void HostageController::OnStart() {
  CollectWaypoints();
  SetStatus(StatusInit);
}

HostageManager& HostageController::Group() const { return *Object().Parent()->Get<HostageManager>(); }

void HostageController::SetStatus(StatusEnum status) {
  // Death is final: no later call can bring a dead hostage back or count him twice as killed.
  if (status == Status || Status == Dead) return;
  // Drops a pending `DisableDelay`. Left over from Idle, it would stop the animator updates up to
  // a second into an escape.
  CancelAllCalls();
  RefreshAnimator = true;
  Status = status;
  // Clears the grounded flag too, so it must come before the Grounded branch sets it again.
  Input_Reset();
  SetColliderMode();

  // The updates go on for one second, so that the damped speeds can settle near zero before they
  // stop.
  if (status == Idle || status == Grounded) CallAfter(1, &HostageController::DisableDelay);
  if (status == Grounded) {
    Input_HandsUp(false);
    Input_Grounded(true);
  } else if (status == Escape) {
    StartEscape();
  } else if (status == Dead) {
    FallDead();
    Group().NotifyHostageKilled();
  }
}

void HostageController::StartEscape() {
  // He turns Idle on arrival, so he counts as a captive again and may escape a second time. The
  // flag keeps that from counting as another rescue.
  if (!std::exchange(countedAsSaved, true)) Group().NotifyHostageSaved();
  Input_HandsUp(false);
  if (EscapePositionToInit) {
    EscapePositionTo = EscapePositionToInit->Position();
  } else {
    const Node& officer = Config::MyCharacter->Object();
    // A point 100 m behind the officer, fixed now; it does not follow him when he turns later.
    EscapePositionTo = officer.Position() - officer.Forward() * EscapeRun;
  }
}

void HostageController::OnFrame() {
  if (Status == Escape) {
    if (MoveGo(EscapePositionTo, speedRunForwardDefault, speedRunTurnDefault) < Arrived) SetStatus(Idle);
  } else if (Status == Patrol && !AllWaypoints.empty()) {
    PassWaypoint(MoveGo(AllWaypoints[currentWaypoint]->Position(), speedForwardDefault, speedTurnDefault));
  }
  if (RefreshAnimator) {
    animator->SetFloat("Speed", InputForward, m_SpeedDampTime, Clock::Delta());
    animator->SetFloat("AngularSpeed", InputTurn, m_AnguarSpeedDampTime, Clock::Delta());
  }
  const GunsManager& guns = *Config::MyGunsManager;
  // Tested on every frame that the shooting lasts, so one burst can give many chances of a fright.
  if (CanScared && (guns.isShooting || guns.isGrenade) && Config::MyCharacter &&
      Utils::DistanceFast(Object().Position(), Config::MyCharacter->Object().Position()) < Earshot) {
    SetScared(false);
  }
}

float HostageController::MoveGo(Vec3 goal, Vec2 speedForward, float speedTurn) {
  myParam2Point.calculParam(Object().Position(), goal, Object().Angles().y);
  const float toGoal = TurnTowards(myParam2Point.angleXZ), away = PathFinding();
  // A nonzero turn from the obstacle check replaces the turn to the goal. The forward input still
  // depends on the goal alone: with speeds 0.4 and 0.5, a `toGoal` of 0.5 gives 0.45.
  InputTurn = (away == 0 ? toGoal : away) * speedTurn;
  InputForward = Lerp(speedForward.x, speedForward.y, 1 - Abs(toGoal));
  return myParam2Point.distanceXZ;
}

float HostageController::PathFinding() {
  // Between two checks the last turn is kept, so he goes on steering around the obstacle.
  if (avoidance.IsDue())
    newinputTurn = Whiskers::Feel(Object(), Config::MyGunsManager->MyShootManager->layerBulletMask).Turn();
  return newinputTurn;
}

void HostageController::SetScared(bool fromHit) {
  // A draw of 0 is needed to scare him, from a range of 2 after a hit and of 6 after a noise.
  if (!IsCaptive() || Utils::nbRandom(fromHit ? 2 : 6) != 0) return;
  const bool flees = Utils::nbRandom(2) == 0;
  if (!Config::KIDSMODE) {
    AudioDeadScream->Clip = Utils::Sounds().Pick(AudioScaredScreamClip);
    if (Utils::Sounds().Chance(0.5f)) AudioDeadScream->Play();
  }
  SetStatus(flees ? Escape : Grounded);
}

void HostageController::SetSaved() {
  if (!IsCaptive()) return;
  if (!Config::KIDSMODE) AudioDeadScream->PlayOneShot(Utils::Sounds().Pick(AudioScaredScreamClip));
  SetStatus(Escape);
}

void HostageController::SetImpact(int Damage) {
  if (Status == Dead) return;
  // By default each hit takes 35: from 100 points, the third leaves -5 and kills. In kids mode he
  // can only be scared here, even below zero.
  Health -= RealDamage ? static_cast<float>(Damage) : FlatDamage;
  if (Health <= 0 && !Config::KIDSMODE) {
    SetStatus(Dead);
  } else if (CanScared) {
    SetScared(true);
  }
}

void HostageController::SetKidsImpact() { Group().NotifyHostageKidsKilled(); }

void HostageController::OnContactBegin(const Contact& contact) {
  if (!Config::KIDSMODE && IsRunOver(contact)) SetStatus(Dead);
}

void HostageController::Input_HandsUp(bool t) {
  InputHandsUp = t;
  animator->SetBool("HandsUp", t);
}

void HostageController::Input_Grounded(bool t) {
  InputGrounded = t;
  animator->SetBool("Grounded", t);
  if (t) animator->SetBool("GroundedMirror", Utils::Poses().Chance(0.5f));
}

void HostageController::Input_Reset() {
  InputTurn = InputForward = 0;
  Input_Grounded(false);
}

void HostageManager::OnCreate() {
  AllHostages = Object().GetAllInChildren<HostageController>();
  NbInitHostages = static_cast<int>(AllHostages.size());
}

void HostageManager::NotifyHostageKilled() {
  PlayFailureSound();
  ++NbHostagesKilled;
}

void HostageManager::NotifyHostageKidsKilled() {
  PlayFailureSound();
  ++NbHostagesKidsKilled;
}

}  // namespace game
