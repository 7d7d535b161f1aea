/*
 * Runs a soldier's fight as a chain of coroutine steps that share a few facts refreshed every
 * frame. BrainStart awaits one step after another, and ChooseStep picks the next from isClearShoot
 * and from Status, which still names the step just ended. Meanwhile SoldierMain calls UpdateMe,
 * which tests the sight, turns him to the officer and counts StopAttack down. The steps steer by
 * writing the soldier's inputs and by asking SoldierGuns to aim, fire or reload.
 * SoldierMain::SetStatus can stop them at any wait, so the last lines of a step may not run.
 */
#include "game/combat/soldiers/soldier_attack.h"

#include "engine/animation/animator.h"
#include "game/combat/soldiers/soldier_guns.h"
#include "game/combat/soldiers/soldier_move.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

using enum SoldierAttack::StatusAttackEnum;
using CoverType = SoldierCoverOne::CoverTypeEnum;

constexpr float EyeHeight = 1.6f, CloseQuarters = 5;                // metres
constexpr float SightHold = 2, CoverWalkTime = 4, StepTime = 0.4f;  // seconds
constexpr auto Forward = &SoldierMain::InputForward;
constexpr auto Strafe = &SoldierMain::InputStrafe;

/// `shortest`, plus a whole number below `choices`.
float Draw(int choices, float shortest) { return static_cast<float>(Utils::nbRandom(choices)) + shortest; }
float Coin() { return static_cast<float>(Utils::nbRandomSens()); }
Vec3 OfficerHead() { return Config::MyCharacter->Head->Position(); }

}  // namespace

// PreferCover wins even over DontCover and need not be in the list. Without it the result can be
// null and has to be tested.
Ref<SoldierCoverOne> SoldierCover::GetOneCover() const {
  if (mySoldier->PreferCover) return mySoldier->PreferCover;
  return mySoldier->DontCover || !HasCover() ? nullptr : Random.Pick(CoverList);
}

void SoldierCover::OnTriggerEnter(const Collider& other) {
  if (!other.HasTag(Tag::Cover)) return;
  const Ref<SoldierCoverOne> cover = other.Object().Get<SoldierCoverOne>();
  if (std::ranges::count(CoverList, cover) == 0) CoverList.push_back(cover);
}

void SoldierCover::OnTriggerExit(const Collider& other) {
  if (other.HasTag(Tag::Cover)) std::erase(CoverList, other.Object().Get<SoldierCoverOne>());
}

void SoldierAttack::EnableMe() {
  isClearShoot = false;
  WeightHead = 0;
  StopAttack = StopAttackTimeleft;
  StartRoutine(BrainStart());
}

float SoldierAttack::PlayerDistance() const { return mySoldier->myMove->playerParam.distanceXZ; }

// Casts only when the throttle is due and repeats the last answer in between;
// SoldierMain::NoticesPlayer shares both. The ray goes through the bullets' own Cast, so what
// stops a bullet also hides the officer, and hitting nothing counts as not clear.
bool SoldierAttack::IsClearShoot() {
  if (!sight.IsDue()) return bClearShoot;
  const Vec3 eye = Object().Position() + Vec3::Up * EyeHeight;
  const auto hit = mySoldier->myGuns->myShoot->Cast({eye, OfficerHead() - eye});
  return bClearShoot = hit && IsPlayerLayer(hit->Other->Layer());
}

void SoldierAttack::UpdateMe() {
  FacePlayer();
  HoldClearShoot();
  StopAttack = Max(0, StopAttack - Clock::Delta());
  WeightHead = Min(1, WeightHead + Clock::Delta());
}

void SoldierAttack::FacePlayer() {
  SoldierMove& move = *mySoldier->myMove;
  if (Status == Shoot) move.TurnToPlayer(1.5f);
  if (Status == ReloadChange) move.TurnToPlayer(0.8f);
  if (HaveToTurnPlayer && (Status == Move || Status == ShootBack || Status == CoverShoot)) move.TurnToPlayer(2);
}

// Keeps a brief loss of sight from cutting a step short. With VisiblePlayerDistance at 20 the
// officer counts up to 80 m away; once he is hidden or farther off, isClearShoot stays true for 2
// s more.
void SoldierAttack::HoldClearShoot() {
  if (IsClearShoot() && PlayerDistance() <= 4 * mySoldier->VisiblePlayerDistance) {
    isClearShoot = true;
    timeClearShoot = SightHold;
  } else if ((timeClearShoot -= Clock::Delta()) <= 0) {
    isClearShoot = false;
  }
}

void SoldierAttack::AnimatorIK() {
  if (Config::MyCharacter) mySoldier->animator->LookAt(OfficerHead(), WeightHead);
}

Routine SoldierAttack::BrainStart() {
  if (mySoldier->PreferCover) {
    CurrentCover = mySoldier->myCover->GetOneCover();
    co_await MoveCoverProcess(CoverWalkTime);
  } else {
    Status = Idle;
    co_await Wait(0.2f);
  }
  // Tested only between steps, so a step under way is finished first. The firing loop refills
  // StopAttack on each pass; with VisiblePlayerDistance at 20 he gives up when it has run out and
  // the officer is more than 10 m away.
  while (Config::MyCharacter && !Config::MyCharacter->IsDead() &&
         (StopAttack > 0 || PlayerDistance() <= 0.5f * mySoldier->VisiblePlayerDistance)) {
    co_await ChooseStep();
  }
  Status = ReturnHome;
  // Must stay last, as SetStatus stops all routines of this part, this one included.
  mySoldier->SetStatus(SoldierMain::StatusEnum::ReturnHome);
}

// Not a coroutine itself: it hands BrainStart the routine of the chosen step. The order of the
// tests matters, since a clear sight after CoverShoot would otherwise reach ShootProcess instead
// of ShootBackProcess.
Routine SoldierAttack::ChooseStep() {
  if (Status == CoverMove || (Status == CoverShoot && mySoldier->immobileCoverShoot)) return FightFromCover();
  if (Status == CoverShoot) return isClearShoot ? ShootBackProcess(Draw(2, 1.5f)) : MoveProcess(Draw(3, 1));
  if (Status == Shoot && isClearShoot) return StepAfterShooting();
  if (Status == ShootBack || isClearShoot) return ShootProcess(Draw(3, 2));
  if (mySoldier->immobileStandupShoot && Status != Move) return LowerWeapon(Status == Idle ? 0.8f : 0.5f);
  return MoveProcess(Draw(3, Status == ReloadChange ? 3 : 2));
}

// Draw 0 takes him to cover, 1 and 2 make him run, and the other six reload or change weapon, as
// does 0 without a cover. CurrentCover may turn null here, so the cover steps, which dereference
// it, are entered only after it has been tested.
Routine SoldierAttack::StepAfterShooting() {
  const int draw = Utils::nbRandom(9);
  CurrentCover = mySoldier->myCover->GetOneCover();
  if (mySoldier->immobileStandupShoot) return ReloadChangeProcess();
  if (draw == 0 && CurrentCover) return MoveCoverProcess(CoverWalkTime);
  return draw == 1 || draw == 2 ? ShootBackProcess(Draw(2, 1.5f)) : ReloadChangeProcess();
}

Routine SoldierAttack::FightFromCover() {
  Status = CoverShoot;
  const int cycles = Utils::nbRandom(3) + 3;
  const CoverType type = CurrentCover->CoverType;
  if (type == CoverType::Crounch) return ShootCoverCrounchProcess(cycles);
  return ShootCoverStandProcess(type == CoverType::StandRL ? 0 : (type == CoverType::StandLeft ? -1 : 1), cycles);
}

Routine SoldierAttack::LowerWeapon(float seconds) {
  Status = Idle;
  mySoldier->Input_Turn(0);
  mySoldier->myGuns->Input_SetAim(false);
  co_await Wait(seconds);
}

// Ends because MoveTowards stops exactly on `to`. Going from 0 to 0.8 at rate 1 takes about 0.8 s;
// with equal ends it takes no frame and does not write the input.
Routine SoldierAttack::Ramp(float SoldierMain::*input, float from, float to, float rate) {
  for (float value = from; value != to;) {
    *mySoldier.*input = value = MoveTowards(value, to, rate * Clock::Delta());
    co_await NextFrame();
  }
}

// The firing loop looks at StopShooting only at the end of a pass. Without the wait, the next
// Input_SetShoot could find isShooting still set and start no new burst.
Routine SoldierAttack::CeaseFire() {
  mySoldier->myGuns->StopShooting = true;
  while (mySoldier->myGuns->isShooting) co_await NextFrame();
}

void SoldierAttack::StopFacingPlayer() {
  HaveToTurnPlayer = false;
  mySoldier->Input_Turn(0);
}

Routine SoldierAttack::MoveProcess(float StopProcess) {
  Status = Move;
  StopFacingPlayer();
  mySoldier->myGuns->Input_SetAim(false);
  const int way = Utils::nbRandom(3);
  if (way == 0 || PlayerDistance() < CloseQuarters) {
    co_await SideStep(StopProcess);
  } else if (way == 1) {
    co_await Advance(StopProcess);
  } else {
    co_await Flank(StopProcess);
  }
  mySoldier->Input_Reset();
  if (isClearShoot) co_return;
  HaveToTurnPlayer = true;
  co_await Wait(1);
}

Routine SoldierAttack::SideStep(float StopProcess) {
  HaveToTurnPlayer = true;
  const float pace = 0.8f * Coin();
  co_await Ramp(Strafe, 0, pace, 1);
  for (; StopProcess > 0 && !isClearShoot; StopProcess -= Clock::Delta()) co_await NextFrame();
  co_await Ramp(Strafe, pace, 0, 2);
}

Routine SoldierAttack::Advance(float StopProcess) {
  co_await Ramp(Forward, 0, 0.8f, 1);
  for (; StopProcess > 0 && !isClearShoot && PlayerDistance() > CloseQuarters; StopProcess -= Clock::Delta()) {
    mySoldier->myMove->MoveToPlayerMediumRun();
    co_await NextFrame();
  }
  co_await Ramp(Forward, mySoldier->InputForward, 0, 2);
}

Routine SoldierAttack::Flank(float StopProcess) {
  const Vec3 goal = Object().WorldPose().ToWorld({50 * Coin(), 0, 15});
  co_await Ramp(Forward, 0, 0.6f, 2);
  for (; StopProcess > 0 && !isClearShoot; StopProcess -= 0.8f * Clock::Delta()) {
    mySoldier->myMove->MoveGo(goal, 1, {0.5f, 0.6f}, true);
    // UpdateMe raises the weight every frame, so each pass clears it again to keep his head off
    // the officer while he runs. Afterwards it needs a second to return to 1.
    WeightHead = 0;
    co_await NextFrame();
  }
  co_await Ramp(Forward, mySoldier->InputForward, 0, 2);
}

Routine SoldierAttack::ShootBackProcess(float StopProcess) {
  Status = ShootBack;
  StopFacingPlayer();
  mySoldier->myGuns->Input_SetAim(false);
  const Vec3 goal = Object().WorldPose().ToWorld({50 * Coin(), 0, 15 * Coin()});
  for (; StopProcess > 0; StopProcess -= Clock::Delta()) {
    mySoldier->myMove->MoveGo(goal, 1, {0.7f, 0.9f}, true);
    WeightHead = 0;
    co_await NextFrame();
  }
  HaveToTurnPlayer = true;
  mySoldier->myGuns->Input_SetAim(true);
  co_await Ramp(Forward, mySoldier->InputForward, 0, 2);
}

Routine SoldierAttack::ShootProcess(float StopProcess) {
  Status = Shoot;
  // Has to come before Input_SetShoot, because it sets StopShooting and lowers the weapon.
  mySoldier->Input_Reset();
  const bool walks = Utils::nbRandom(3) == 0 && !mySoldier->immobileStandupShoot;
  const float pace = Coin() * (walks ? 0.3f : 0);
  mySoldier->myGuns->Input_SetShoot(true);
  co_await Ramp(Forward, 0, pace, 1);
  for (; StopProcess > 0 && isClearShoot; StopProcess -= Clock::Delta()) co_await NextFrame();
  co_await Ramp(Forward, pace, 0, 1);
  co_await CeaseFire();
}

// Either wait ends at once if SoldierGuns refuses the request, for instance when the next entry is
// the weapon already in hand. If the firing loop has begun a reload on an empty magazine, he waits
// out the rest of that one.
Routine SoldierAttack::ReloadChangeProcess() {
  Status = ReloadChange;
  const Ref<SoldierGuns> guns = mySoldier->myGuns;
  if (Utils::nbRandom(3) == 0 && mySoldier->Equipment.size() > 1) {
    guns->Input_ChangeWeapon();
    while (guns->isChangeWeapon) co_await NextFrame();
  } else {
    const bool sidesteps = Utils::nbRandom(3) != 0 && !mySoldier->immobileStandupShoot;
    const float pace = Coin() * (sidesteps ? 0.5f : 0);
    co_await Ramp(Strafe, 0, pace, 3);
    guns->Input_SetReload();
    while (guns->isReloaded) co_await NextFrame();
    co_await Ramp(Strafe, pace, 0, 3);
  }
  co_await Wait(0.3f);
}

// Needs CurrentCover to be set. Infinity lets the first pass run before a distance is known. He
// may run out of time short of the cover, and FightFromCover follows all the same.
Routine SoldierAttack::MoveCoverProcess(float StopProcess) {
  Status = CoverMove;
  for (float distance = Infinity; StopProcess > 0 && distance > 0.2f; StopProcess -= Clock::Delta()) {
    distance = mySoldier->myMove->MoveGo(CurrentCover->Object().Position(), 1, {0.7f, 1}, false);
    WeightHead = 0;
    co_await NextFrame();
  }
  mySoldier->Input_Reset();
}

// A cycle is 1 to 3 s down, half a second to rise and 1.5 to 3.5 s up, so three cycles take at
// least 9 s. Without a clear sight he rises but starts no burst.
Routine SoldierAttack::ShootCoverCrounchProcess(int cycles) {
  HaveToTurnPlayer = true;
  for (mySoldier->myGuns->Input_SetAim(false); cycles > 0; --cycles) {
    mySoldier->Input_Crounch(true);
    co_await Wait(Draw(3, 1));
    mySoldier->Input_Crounch(false);
    co_await Wait(0.5f);
    if (isClearShoot) mySoldier->myGuns->Input_SetShoot(true);
    co_await Wait(Draw(3, 1.5f));
    co_await CeaseFire();
    mySoldier->myGuns->Input_SetAim(false);
  }
}

Routine SoldierAttack::ShootCoverStandProcess(int sens, int cycles) {
  mySoldier->myGuns->Input_SetAim(false);
  mySoldier->Input_CoverStand(true);
  const Vec3 home = mySoldier->Object().Position();
  for (; cycles > 0 && Config::MyCharacter; --cycles) {
    const Node& cover = CurrentCover->Object();
    const float officerSide = SignedAngle(cover.Forward(), OfficerHead() - cover.Position(), Vec3::Up) > 0 ? 1 : -1;
    co_await PeekAndShoot(sens == 0 ? officerSide : static_cast<float>(sens), home);
  }
  mySoldier->Input_Reset();
}

// Steps out to `side`, fires and steps back. The strafe follows his own sideways axis, so turning
// is off during it, and `facing` is restored first to make the return retrace the way out. The two
// steps differ, with waits of 0.6 s and 0.4 s, and the final slide to `home` takes up the rest.
Routine SoldierAttack::PeekAndShoot(float side, Vec3 home) {
  Node& soldier = mySoldier->Object();
  HaveToTurnPlayer = true;
  co_await Wait(Draw(3, 1));
  mySoldier->Input_CoverStand(false);
  StopFacingPlayer();
  const Quat facing = soldier.Rotation();
  co_await Ramp(Strafe, 0, side, 3);
  co_await Wait(StepTime * 1.5f);
  if (isClearShoot) mySoldier->myGuns->Input_SetShoot(true);
  co_await Ramp(Strafe, side, 0, 3);
  HaveToTurnPlayer = true;
  co_await Wait(Draw(3, 1.5f));
  co_await CeaseFire();

  mySoldier->myGuns->Input_SetAim(false);
  StopFacingPlayer();
  soldier.SetRotation(facing);
  co_await Ramp(Strafe, 0, -side, 3);
  co_await Wait(StepTime);
  co_await Ramp(Strafe, -side, 0, 3);
  mySoldier->Input_CoverStand(true);
  HaveToTurnPlayer = true;
  // Lasts about a third of a second. Each pass starts from where he now stands: with frames of 0.1
  // s, shares of 0.3, 0.6 and 0.9 leave 70, 28 and 2.8 percent of the gap.
  for (float share = 0; share <= 1;) {
    share += 3 * Clock::Delta();
    // In a paused frame `share` stands still, yet another Lerp would still bring him closer.
    if (Clock::Delta() > 0) soldier.SetPosition(Lerp(soldier.Position(), home, share));
    co_await NextFrame();
  }
}

}  // namespace game
