/*
 * Runs the missions in which targets are shot or rammed before a clock runs out. A target takes
 * its hit, marks itself dead and reports through an event; EventDestroyObject counts the loss and
 * either ends the task or points to another target. Rocket missions then need a landing, which
 * TryLanding checks, while the car mission wins with the last target. MessageInstruction opens the
 * stages by setting step fields or allowing fire, and Rules runs the clock by them.
 */
#include "game/missions/flying/demolition.h"

#include "engine/input/input.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/movers/movers.h"
#include "game/vehicles/tools/weapon_system.h"
#include "game/world/debris.h"
#include "packages/driving/ai_driver.h"

namespace game {

using namespace script;

// The flag is set before the event is raised, so a handler that looks for the next standing target
// passes over this one. Callers must check isDead first, since nothing here stops a second report.
void DemolitionTarget::Die() {
  isDead = true;
  Hide(TipsFleche);
  SetEventDestroy.Raise();
}

void DemolitionVehicle::OnContactBegin(const Contact& contact) {
  if (!isDead) {
    // While the vehicle lives, contacts keep moving deathTime forward, and the last of them is the
    // fatal one. A further contact at that same time is ignored, and only a later one sets off the
    // explosion. A vehicle killed at 12.00 survives another contact at 12.00 but blows up on one
    // at 12.02.
    if (contact.Other->HasTag(Tag::Rocket)) GetImpact();
    deathTime = Clock::Time();
  } else if (Clock::Time() > deathTime) {
    Spawn(BigExplosion, Object().Position());
    Object().SetActive(false).Destroy();
  }
}

void DemolitionVehicle::OnStep() {
  if (isDead) Object().Get<Body>()->AddLocalForce(Vec3::Down * 10000);
}

void DemolitionVehicle::AddForceExplosion() {
  // The body must stop being kinematic first, as a kinematic body does not respond to torque.
  Object().Get<Body>()->SetKinematic(false).AddLocalTorque(RandomSigns(Vec3::One * 4000), ForceMode::Impulse);
}

void DemolitionHeliOne::GetImpact() {
  // With three entries, hits one and two raise SetEventImpact and the third kills. The list needs
  // at least one entry, because it is indexed before its size is checked; the isDead test in
  // OnContactBegin keeps later hits from running past its end.
  Show(AllImpact[NbImpact++]);
  if (NbImpact < static_cast<int>(AllImpact.size())) return SetEventImpact.Raise();
  Die();
  AddForceExplosion();
  Object().Get<AircraftAI>()->isDead = true;
}

void DemolitionHeliCarsOne::GetImpact() {
  Die();
  AddForceExplosion();
  Object().Get<Body>()->AddForce(Vec3::Up * 20000, ForceMode::Impulse);
  // This takes the wreck away from its driver. DemolitionHeliCars checks isDead before it hands
  // out control, so that it does not undo this.
  Object().Get<driving::CarController>()->canControl = false;
}

void DemolitionHeliObjectOne::OnStart() {
  AllChildren = Object().GetAllInChildren<Body>();
  // The pieces are frozen so that the pile keeps its shape until a rocket hits it.
  for (const auto& body : AllChildren) body->SetKinematic(true);
}

void DemolitionHeliObjectOne::OnTriggerEnter(const Collider& other) {
  if (isDead || !other.HasTag(Tag::Rocket)) return;
  Object().Get<BoxCollider>()->SetEnabled(false);
  Die();
  AddForceExplosion();
}

void DemolitionHeliObjectOne::AddForceExplosion() {
  for (const auto& body : AllChildren) {
    // One draw of signs serves both calls, so a piece's sideways throw and its roll agree.
    // VelocityChange ignores mass, so light and heavy pieces fly alike.
    const Vec3 signs = RandomSigns(Vec3::One);
    body->SetKinematic(false);
    body->AddLocalForce({Utils::nbRandomSens3() * 10.f, 30, signs.x * 35}, ForceMode::VelocityChange);
    body->AddLocalTorque({signs.x * 10, signs.y * 10, 0}, ForceMode::VelocityChange);
  }
}

void DemolitionCarObjectOne::OnCreate() { AllChildren = Object().GetAllInChildren<BoxCollider>(); }

void DemolitionCarObjectOne::OnContactBegin(const Contact& contact) {
  if (isDead || contact.Other->Layer() != PlayerLayer) return;
  Object().Destroy(15);
  Die();
  AddForceExplosion();
}

void DemolitionCarObjectOne::AddForceExplosion() {
  for (const auto& piece : AllChildren) Throw(piece->Object(), 20, 10);
}

void DemolitionMission::FindTargets() {
  AllDestroyObject = Object().GetAllInChildren<DemolitionTarget>();
  // There must be at least one target below the script, as the first is read without a check. The
  // list keeps its length when targets vanish, and CountOne relies on that total.
  Map().SetDesitination(AllDestroyObject.front()->Object());
}

void DemolitionMission::LeadToNearestTarget(Vec3 from) const {
  Map().SetDesitination(NearestOf(AllDestroyObject, IsStanding, from, Utils::DistanceFast));
}

void DemolitionMission::ShowClock() const {
  Hud().SetScore(Format("剩余时间：<color=orange>{}</color>", Fixed(Timeleft)));
}

void DemolitionMission::ShowRoadCleared() const {
  Hud().SetScore2(Format("Road Cleared : <color=orange>{} / {}</color>", DestroyObjects, AllDestroyObject.size()));
}

void RocketMission::ArmPod(bool showButton) {
  FindTargets();
  Hide(DestinationPos);
  Blink(myHelipadWarn, false);
  SetHeliAction(HeliActionEnum::Fire, true);
  // With the button hidden, AllowFire has to show it later, once the player has permission to
  // shoot.
  Show(Controls().goActionHeliFire, showButton);
  Controls().onActionHeliBT.Subscribe(*this, &RocketMission::OnActionBT);
}

void RocketMission::OnActionBT(bool) {
  Hide(Controls().TutoActionHeliFire);
  myRockets->Launch();
}

void RocketMission::AllowFire(Text text) const {
  Say(text);
  Show(Controls().goActionHeliFire);
  Show(Controls().TutoActionHeliFire);
}

void RocketMission::FireOnSpaceKey() const {
  if (Input::WasPressed(Key::Space)) myRockets->Launch();
}

void RocketMission::LeadToHelipad(Text text, float shownFor) {
  isMissionOK = true;
  Blink(myHelipadWarn, true);
  Lead(DestinationPos);
  Say(text, shownFor);
}

bool RocketMission::TryLanding() {
  if (isMissionOK && IsInEndTrigger && IsHeliDown()) MissionOK();
  // The result is the finished flag and not the landing test, so callers also stop when the
  // mission has ended in some other way.
  return isFinnished;
}

void RocketMission::OnWin() { Celebrate({msg10, 3.5f}); }
void RocketMission::OnStop() { GiveHeliActionBack(*this); }

void DemolitionHeli::StartMission() {
  ArmPod(false);
  ShowClock();
  ShowHits(0);
  myAi1->StartMission();
  audioAlert->Play();
}

Routine DemolitionHeli::MessageInstruction() {
  Say(msg1);
  co_await Wait(9);
  Say(msg11);
  co_await Wait(9);
  AllowFire(msg2);
  co_await Wait(8);
  audioAlert->Stop();
}

void DemolitionHeli::Rules() {
  // Once the aircraft is down isMissionOK ends the pass here, so the clock does not run on the
  // flight home.
  if (TryLanding() || isMissionOK) return;
  if (stepFollowing == 0) {
    // The chase and the clock wait until the player's helicopter is really moving.
    if (Heli().Speed01 <= 0.04f) return;
    stepFollowing = 1;
    myAi1->SetGoalAndGo(AircraftAICheck1);
  }
  // Beyond 200 the target eases towards 0.8 of its speed so that the player can catch up, and
  // nearer it returns to full speed. From 1, with a delta of 0.02, one pass gives 0.9984.
  currentAISpeedRatio = Lerp(currentAISpeedRatio, Map().DestinationDist > 200 ? 0.8f : 1, 0.4f * Clock::Delta());
  myAi1->SetMaxSpeed(currentAISpeedRatio);
  CountDown(Timeleft, OutOfTime);
  ShowClock();
}

void DemolitionHeli::ShowHits(int hits) {
  Hud().SetScore2(Format("Rockets Success :\n<color=lime>{} / 3</color>", hits));
}

void DemolitionHeli::EventImpactObject() {
  Maps().audioOK->PlayDelayed(1);
  Say(msg33, 8);
  ShowHits(++RocketSuccess);
}

void DemolitionHeli::EventDestroyObject() {
  Maps().audioLink->PlayDelayed(1);
  if (!CountOne()) return;
  // The fatal hit raises no impact event, so RocketSuccess stays one short and the full score is
  // written directly.
  ShowHits(3);
  LeadToHelipad(msgOK);
}

void DemolitionHeliCars::StartMission() {
  ArmPod(false);
  Hud().SetScore2(TimeLeftLine(Timeleft));
  ShowCount();
  Cam().ChangeCameraAngle(22);
  for (const auto& car : AllIA) LineUp(*car);
  audioAlert->Play();
}

Routine DemolitionHeliCars::MessageInstruction() {
  co_await Open(msg1, 4, 2.8f);
  co_await IntroShot();
  co_await UntilRotorRuns();
  stepFollowing = 1;
  Say(msg11, 10);
  co_await UntilWithin(DistanceCarInit);
  for (const auto& car : AllIA) {
    // A car may be shot or gone before the helicopter comes within range. Skipping those avoids an
    // empty reference and keeps a wreck from driving off.
    if (car && !car->Object().Get<DemolitionTarget>()->isDead) car->Car().canControl = true;
  }
  co_await Wait(5);
  // The cars may all be stopped during these waits, and the checks keep late orders from replacing
  // the landing message.
  if (!isMissionOK) AllowFire(msg2);
  co_await Wait(7);
  if (!isMissionOK) Say(msg3, 7);
  co_await Wait(5);
  audioAlert->Stop();
}

void DemolitionHeliCars::Rules() {
  if (TryLanding() || stepFollowing != 1) return;
  CountDown(Timeleft, OutOfTime);
  Hud().SetScore2(TimeLeftLine(Timeleft));
}

void DemolitionHeliCars::ShowCount() const {
  // The total comes from AllIA, while CountOne measures against AllDestroyObject, so the two lists
  // must match in length for the line to end full.
  Hud().SetScore(Format("阻止敌人：<color=lime>{}/{}</color>", DestroyObjects, AllIA.size()));
}

void DemolitionHeliCars::EventDestroyObject() {
  Maps().audioLink->Play();
  const bool last = CountOne();
  ShowCount();
  if (last) {
    stepFollowing = 2;
    return LeadToHelipad(msgOK, 13);
  }
  // The next target is the first one standing in list order, not the nearest. The early return for
  // the last target matters, because the result is used without a check for the end of the list.
  const auto next = std::ranges::find_if(AllDestroyObject, [](const auto& car) { return car && !car->isDead; });
  Map().SetDesitination((*next)->Object());
}

void DemolitionHeliCars::OnWin() {
  RespawnAtMission(64);
  RocketMission::OnWin();
}

void DemolitionHeliObject::StartMission() {
  ArmPod(true);
  ShowClock();
  ShowRoadCleared();
  Cam().ChangeCameraAngle(12);
}

Routine DemolitionHeliObject::MessageInstruction() {
  co_await Open(msg1, 6, 3);
  co_await IntroShot(1.3f);
  // The clock starts here, before the wait for the rotor, so a slow take-off costs time.
  stepMission = true;
  co_await UntilRotorRuns();
  co_await Wait(3.5f);
  Say(msg2, 7);
}

void DemolitionHeliObject::Rules() {
  if (TryLanding() || !stepMission) return;
  CountDown(Timeleft, OutOfTime);
  ShowClock();
}

void DemolitionHeliObject::EventDestroyObject() {
  Maps().audioLink->Play();
  // CountOne must run before ShowRoadCleared, which prints the count it raises.
  CountOne() ? LeadToHelipad(msgOK) : LeadToNearestTarget(Heli().Object().Position());
  ShowRoadCleared();
}

void DemolitionCarObject::StartMission() {
  FindTargets();
  ShowClock();
  ShowRoadCleared();
}

Routine DemolitionCarObject::MessageInstruction() {
  co_await Open(msg0, 0, 4.5f);
  Say(msg1);
  co_await Wait(2);
  co_await IntroShot(1.3f);
  stepMission = true;
  Say(msg2, 8);
}

void DemolitionCarObject::Rules() {
  if (!stepMission) return;
  CountDown(Timeleft, OutOfTime);
  ShowClock();
}

void DemolitionCarObject::EventDestroyObject() {
  Maps().audioOK->PlayDelayed(1);
  Maps().myDestroyedObject->PlayImpactSound(1);
  // No landing is needed here: the last piece of debris wins at once. Otherwise the nearest target
  // is measured from the camera.
  CountOne() ? MissionOK() : LeadToNearestTarget(CameraPosition());
  ShowRoadCleared();
}

void DemolitionCarObject::OnWin() {
  StayInVehicle();
  Celebrate({.Message = msgOK, .Delay = 3.5f, .Sound = false});
}

}  // namespace game
