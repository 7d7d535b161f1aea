/*
 * Turns what a soldier perceives into a status, and the status into the one behaviour that runs.
 * OnFrame updates that behaviour, looks for the officer unless he is already attacking, and
 * finally applies the inputs the behaviour has written. Changes of status go through SetStatus,
 * which stops the old routines before it starts new ones. SoldierManager sets strength and aim for
 * the squad and passes on each death, while SoldierAttackTrigger holds soldiers back through
 * DontAttack.
 */
#include "game/combat/soldiers/soldier_main.h"

#include "engine/animation/animator.h"
#include "game/combat/hostage.h"
#include "game/combat/soldiers/soldier_attack.h"
#include "game/combat/soldiers/soldier_guns.h"
#include "game/combat/soldiers/soldier_move.h"
#include "game/combat/weapons/aim_helper.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/airplane_maps.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using enum SoldierMain::StatusEnum;

constexpr float TurnRate = 140;          // degrees per second
constexpr float PatrolRest = 8;          // seconds
constexpr float HardestRank = 20000;     // points
constexpr float NeighbourDistance = 20;  // metres

// The part must exist on the soldier or below him, as it is used without a test.
template <class Part>
Ref<Part> StartPart(SoldierMain& soldier) {
  const Ref<Part> part = soldier.Object().GetInChildren<Part>();
  part->StartMe(soldier);
  return part;
}

}  // namespace

void SoldierMain::OnStart() {
  animator = Object().Get<Animator>();
  animator->OnInverseKinematics.Subscribe(*this, &SoldierMain::AnimatorIK);
  PosInit = Object().Position();
  RotInit = Object().Angles().y;
  myGuns = StartPart<SoldierGuns>(*this);
  myPatrol = StartPart<SoldierPatrol>(*this);
  myIdle = StartPart<SoldierIdle>(*this);
  myAttack = StartPart<SoldierAttack>(*this);
  myCover = StartPart<SoldierCover>(*this);
  myReturnHome = StartPart<SoldierReturnHome>(*this);
  myIK = StartPart<SoldierIK>(*this);
  myMove = StartPart<SoldierMove>(*this);
  SetColliderAlive(true);
  if (Config::MyCharacter) myMove->UpdateMe();
  // Comes after all parts are started, because SetStatus and Input_Reset use them untested.
  SetStatus(DontMove ? Idle : StatusInit);
  // Comes after SetStatus, whose Input_Reset lowers the weapon.
  if (DontMove) myGuns->Input_SetAim(DEBUGSetAIM);
  AimHelper::Instance->AllSoldiers.push_back(Object());
}

void SoldierMain::OnDestroy() {
  if (Status != Dead && AimHelper::Instance) AimHelper::Instance->SetKillSoldier(Object());
}

// Dead is final: every later call returns at once, so Die runs only once. CancelAllCalls drops a
// pending ReturnPatrol, which could otherwise pull him out of an attack. Setting the current
// status again restarts its behaviour.
void SoldierMain::SetStatus(StatusEnum status) {
  if ((status == Attack && DontAttack) || Status == Dead) return;
  CancelAllCalls();
  myIdle->StopAllRoutines();
  myPatrol->StopAllRoutines();
  myAttack->StopAllRoutines();
  myReturnHome->StopAllRoutines();
  Status = status;

  switch (status) {
    case Idle:
      Input_Reset();
      myIdle->EnableMe();
      if (StatusInit == Patrol) CallAfter(PatrolRest, &SoldierMain::ReturnPatrol);
      if (idleTalk) Input_Talk(SoldierIdle::DrawTalk());
      break;
    case Patrol: break;
    case ReturnHome: Input_Reset(); break;
    case Attack:
      Input_Talk(0);
      myAttack->EnableMe();
      break;
    case Dead: Die(); break;
  }
}

void SoldierMain::Die() {
  AimHelper::Instance->SetKillSoldier(Object());
  if (Fleche) Fleche->SetActive(false);
  Input_Reset();
  SetColliderAlive(false);
  FallDead();
  if (const Ref<Node> parent = Object().Parent(); parent && parent->Get<SoldierManager>()) {
    parent->Get<SoldierManager>()->NotifySoldierDead(*this);
  }
  if (MyHostage) MyHostage->Input_BeSaved();
}

// A hit lifts DontAttack, so a soldier held back can defend himself from his next frame on. myIdle
// is null until OnStart has run, and SetStatus would then use missing parts.
void SoldierMain::SetImpact(int Damage) {
  DontAttack = false;
  justImpact = true;
  Health -= static_cast<float>(Damage);
  if (Health <= 0 && myIdle) SetStatus(Dead);
}

void SoldierMain::OnContactBegin(const Contact& contact) {
  if (myIdle && IsRunOver(contact)) SetStatus(Dead);
}

// IsPlayerVisible acts only when its answer changes. A soldier who noticed the officer while
// forbidden to attack has isPlayerVisible set already, so it is cleared to let the next frame
// count as a change.
void SoldierMain::SetAttack(bool yes) {
  DontAttack = !yes;
  isPlayerVisible = false;
}

void SoldierMain::OnFrame() {
  // While the game is paused its frames still run: the soldier neither thinks nor turns then, or he would take his
  // next waypoint, notice the officer or drift by rounding as no unpaused game does.
  if (DontMove || Status == Dead || !Config::MyCharacter || Clock::Delta() <= 0) return;
  if (Status == Attack && Config::MyCharacter->IsDead()) SetStatus(ReturnHome);
  // Runs before the behaviours and NoticesPlayer, which read playerParam from it.
  myMove->UpdateMe();
  if (Status == Attack) {
    myAttack->UpdateMe();
  } else {
    if (Status == Idle) {
      myIdle->UpdateMe();
    } else if (Status == Patrol) {
      myPatrol->UpdateMe();
    } else {
      myReturnHome->UpdateMe();
    }
    IsPlayerVisible();
  }
  ApplyInputs();
}

// With VisiblePlayerDistance at 20, he notices the officer within 10 m even from behind, within 20
// m if he is ahead and in clear sight or not on foot, and within 60 m while he is shooting. A hit
// or a neighbour's death works at any distance.
bool SoldierMain::NoticesPlayer() {
  const float distance = myMove->playerParam.distanceXZ, sight = VisiblePlayerDistance;
  return distance < 0.5f * sight ||
         (distance < sight && Abs(myMove->playerParam.angleXZ) < 90 && myAttack->IsClearShoot()) ||
         (distance < 3 * sight && Config::MyGunsManager->isShooting) ||
         (distance < sight && Config::PlayerControl != Config::PlayerControlEnum::Character) || justImpact ||
         justNeighborDead;
}

void SoldierMain::IsPlayerVisible() {
  const bool noticed = !Config::MyCharacter->IsDead() && NoticesPlayer();
  if (noticed != isPlayerVisible) SetPlayerVisible(noticed);
  justImpact = justNeighborDead = false;
}

void SoldierMain::SetPlayerVisible(bool visible) {
  isPlayerVisible = visible;
  if (!visible) return;
  // Has to precede SetStatus, which overwrites Status. Noticed on his way back, he keeps his
  // earlier home instead of taking a spot along the way.
  if (Status == Idle || Status == Patrol) PosInit = Object().Position();
  RotInit = Object().Angles().y;
  SetStatus(Attack);
}

// Only the turn moves him directly; forward and strafe go to the animator, whose root motion
// carries him. InputTurn is not clamped, so 2 means 280 degrees per second.
void SoldierMain::ApplyInputs() {
  if (InputTurn != 0) Object().Rotate({0, InputTurn * TurnRate * Clock::Delta(), 0});
  const float forward = Clamp(InputForward, -1, 1), strafe = Clamp(InputStrafe, -1, 1);
  animator->SetBool("Turn", Abs(forward) + Abs(strafe) <= 0.1f && Abs(InputTurn) > 0.1f);
  animator->SetFloat("Vertical", forward);
  animator->SetFloat("Horizontal", strafe);
}

void SoldierMain::AnimatorIK() {
  if (Status == Attack) myAttack->AnimatorIK();
  if (Status == Idle) myIdle->AnimatorIK();
  if (Status != Dead) myIK->AnimatorIK();
}

void SoldierMain::Input_Crounch(bool t) {
  InputCoverCrounch = t;
  animator->SetBool("Crounch", t);
  ColliderCrounch->SetActive(!t);
}

void SoldierMain::Input_CoverStand(bool t) {
  InputCoverStand = t;
  animator->SetBool("CoverStand", t);
}

void SoldierMain::Input_Talk(float t) {
  InputTalk = t;
  animator->SetFloat("TalkMixer", t);
}

void SoldierMain::Input_Reset() {
  InputTurn = InputForward = InputStrafe = 0;
  Input_Crounch(false);
  Input_CoverStand(false);
  myGuns->StopShooting = true;
  myGuns->Input_SetAim(false);
  Input_Talk(0);
}

void SoldierManager::OnCreate() {
  AllSodier = Object().GetAllInChildren<SoldierMain>();
  // Set before SetDifficulty, since ShareUnprecision multiplies by NbSoldiers.
  NbInitSoldiers = NbSoldiers = static_cast<int>(AllSodier.size());
  SetDifficulty();
}

// With the default ranges, rank 10000 gives a Difficulty of 0.5, hence 200 health and 5 damage,
// rounded down from 5.5. Ranks above 20000 count as 20000.
void SoldierManager::SetDifficulty() {
  Difficulty = Clamp01(static_cast<float>(Config::RANK) / HardestRank);
  Health = FloorToInt(Lerp(HealthRange.x, HealthRange.y, Difficulty));
  DamageBullet = FloorToInt(Lerp(DamageBulletRange.x, DamageBulletRange.y, Difficulty));
  for (const Ref<SoldierMain>& soldier : AllSodier) {
    soldier->DamagePerBullet = DamageBullet;
    if (soldier->ChangeHealth) soldier->Health = static_cast<float>(Health);
  }
  ShareUnprecision();
}

// The fewer are alive, the better each aims. With the default target, three soldiers reach 5.4 and
// are held at 5, two get 3.6 and the last one 1.8.
void SoldierManager::ShareUnprecision() {
  Unprecision = Clamp(UnprecisionTarget * static_cast<float>(NbSoldiers) * 0.9f, 1, 5);
  for (const Ref<SoldierMain>& soldier : AllSodier) {
    if (soldier) soldier->ShootUnprecision = Unprecision;
  }
}

void SoldierManager::SetAttack(bool yes) {
  for (const Ref<SoldierMain>& soldier : AllSodier) {
    if (soldier) soldier->SetAttack(yes);
  }
}

// The count drops before the error is shared out, so the survivors aim better at once. Mates
// within 20 m are only flagged here and react in their own frame.
void SoldierManager::NotifySoldierDead(SoldierMain& soldier) {
  if (PlayAudioWhenKill) Config::MyAirplaneMaps->audioOK->Play();
  --NbSoldiers;
  ShareUnprecision();
  for (const Ref<SoldierMain>& mate : AllSodier) {
    if (mate && mate != &soldier &&
        Distance(mate->Object().Position(), soldier.Object().Position()) <= NeighbourDistance) {
      mate->SetNeighborDead();
    }
  }
}

void SoldierAttackTrigger::SetAttack(bool yes) {
  for (const Ref<SoldierMain>& soldier : AllSodiers) {
    if (soldier) soldier->SetAttack(yes);
  }
}

// The exchange sets Stop and returns its old value, so only the first entry releases the soldiers.
void SoldierAttackTrigger::OnTriggerEnter(const Collider& other) {
  if (IsPlayerLayer(other.Layer()) && !std::exchange(Stop, true)) SetAttack(true);
}

}  // namespace game
