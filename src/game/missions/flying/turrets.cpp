/*
 * Runs a mission in which the player destroys rocket-firing turrets and then lands. Each turret
 * aims and fires in its own frame; when a rocket touches it, it tells the `TurretHeli` above it in
 * the node tree, which counts the kill and picks the next destination. `Step` joins the parts:
 * `Rules` raises it on approach, `MessageInstruction` waits for it, and the last kill sets it to
 * 2. Rocket hits on the player drain `Health`, and at 0 the run is lost.
 */
#include "game/missions/flying/turrets.h"

#include "game/core/manage_mission.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/tools/weapon_system.h"

namespace game {

using namespace script;

namespace {
constexpr float AlarmDistance = 400;  // metres
constexpr float WreckTime = 8;        // seconds
}  // namespace

void TurretOne::OnFrame() {
  if (isDead || Config::MissionStep != MissionStepEnum::Running || !(DEBUGTarget || Controls().MyVehicle)) return;
  const Node& target = DEBUGTarget ? *DEBUGTarget : Controls().MyVehicle->Object();
  myParam2Point.calculParam(SpawnRocket->Position(), target.Position(), SpawnRocket->Angles().y);
  if (myParam2Point.distanceXZ < ActiveDistance) Aim();
  if (!isShootActive || myParam2Point.distanceXZ >= ShootDistance) return;
  // The countdown runs only while the turret may fire and its target is in range. It pauses, and
  // doesn't restart, when the player flies off.
  ShootCount -= Clock::Delta();
  if (ShootCount > 0) return;
  ShootCount = ShootTime + Utils::nbRandom(3);
  ShootRocket();
}

void TurretOne::Aim() {
  const float share = Clamp01(Clock::Delta() * TurretSpeed);
  // In a frame of 0.02 s `share` is 0.1: an error of 30 degrees turns the base by 3, and one of 80
  // would give 8 but is held to 5.
  Pillier->Rotate({0, Clamp(share * DeltaAngle(0, myParam2Point.angleXZ), -TurretMaxSpeed, TurretMaxSpeed), 0});
  const Vec3 angles = Barrel->LocalAngles();
  Barrel->SetLocalAngles(angles.WithZ(LerpAngle(angles.z, -myParam2Point.angleXY, share)));
}

void TurretOne::ShootRocket() {
  Node& node = Spawn(RocketT, SpawnRocket->Position(), SpawnRocket->Rotation()).SetLayer(LargeLayer);
  Rocket& rocket = *node.Get<Rocket>();
  rocket.myTurret = this;
  rocket.VitesseChercheuseX = rocket.VitesseChercheuseY = 0.04f;
  if (Controls().MyVehicle) rocket.currentTarget = Controls().MyVehicle->Object();
}

void TurretOne::OnContactBegin(const Contact& contact) {
  if (!isDead && contact.Other->HasTag(Tag::Rocket)) DestroyTurret();
}

void TurretOne::DestroyTurret() {
  // Set first, so that another rocket touching the wreck isn't counted as a second kill. It also
  // ends the aiming and firing.
  isDead = true;
  // The node has to outlive this call: the lines below still use it, and the camera shot of the
  // last kill is given it too.
  Object().Destroy(WreckTime);
  Hide(TipsFleche);
  Object().GetInParents<TurretHeli>()->EventDestroyObject(Object());
  AddForceExplosion();
  Spawn(BigExplosion, Object().Position() + Vec3::Up * 3);
}

void TurretOne::AddForceExplosion() {
  // Goes at once, or the turret's own box would overlap those that the pieces get below.
  Object().Get<BoxCollider>()->DestroyNow();
  for (const auto& piece : AllChildren) {
    // Once detached, a piece no longer goes with the turret, so each gets its own timed `Destroy`.
    piece->SetParent({});
    piece->SetLayer(LooseLayer).Add<BoxCollider>(Vec3::One * 2);
    Throw(*piece, 5, 20);
    piece->Destroy(WreckTime);
  }
}

void TurretHeli::StartMission() {
  // Has to come first: the count on screen and the hold on the third turret both read this list.
  AllTurret = Object().GetAllInChildren<TurretOne>();
  NbTurret = static_cast<int>(AllTurret.size());
  for (const auto& marker : {DestinationPos, BeginPos, Arrows}) Hide(marker);
  Map().SetDesitination(BeginPos);
  Hud().SetProgressBar(1);
  Hud().SetProgressBarLabel("health");
  ShowCount();
  SetHeliAction(HeliActionEnum::Fire, true);
  Hide(Controls().goActionHeliFire);
  Controls().onActionHeliBT.Subscribe(*this, &TurretHeli::OnActionBT);
  LetThirdTurretFire(false);
}

Routine TurretHeli::MessageInstruction() {
  co_await Open(msgIntro, 0, 3);
  co_await IntroShot();
  Show(BeginPos);
  Say(msg1);
  co_await UntilRotorRuns();
  Say(msg10);
  co_await Wait(2);
  Say(msgIntro2, 13);
  while (Step == 0) co_await Poll();
  Say(msgTurret);
  Show(Controls().goActionHeliFire);
  Show(Controls().TutoActionHeliFire);
  Lead(FindClosestTurret(), BeginPos);
}

void TurretHeli::Rules() {
  // `Step` leaves 0 here, so the alarm is raised once: now, after 1.5 s and after 3 s.
  if (Step == 0 && Map().DestinationDist < AlarmDistance) {
    Step = 1;
    PlayAlarm();
    for (const float delay : {1.5f, 3.f}) CallAfter(delay, &TurretHeli::PlayAlarm);
  }
  if (IsInEndTrigger && IsHeliDown()) MissionOK();
}

void TurretHeli::OnActionBT(bool) {
  Hide(Controls().TutoActionHeliFire);
  myRockets->Launch();
}

// In this class `DestroyTurret` is the number of turrets destroyed, unlike the method of that name
// in `TurretOne`.
void TurretHeli::ShowCount() const {
  Hud().SetScore2(Format("剩余炮塔：<color=orange>{} / {}</color>", DestroyTurret, NbTurret));
}

// The third turret, in the order of the list, aims from the start but holds its fire until the
// first kill. With fewer than three turrets this does nothing.
void TurretHeli::LetThirdTurretFire(bool yes) const {
  if (AllTurret.size() >= 3 && AllTurret[2]) AllTurret[2]->isShootActive = yes;
}

Ref<Node> TurretHeli::FindClosestTurret() const { return NearestOf(AllTurret, IsStanding); }

void TurretHeli::EventDestroyObject(Node& turret) {
  if (isFinnished) return;
  Maps().audioLink->PlayDelayed(0.5f);
  // With 3 turrets the first kill leaves 2 and the second leaves 1, each with its own message. At
  // 0 the code goes on to the landing.
  const int left = NbTurret - ++DestroyTurret;
  ShowCount();
  LetThirdTurretFire(true);
  if (left == 2) CallAfter(2, &TurretHeli::MessageTurretDestoyed2);
  if (left == 1) CallAfter(2, &TurretHeli::MessageTurretDestoyed1);
  if (left > 0) return Map().SetDesitination(FindClosestTurret());
  Step = 2;
  Blink(myHelipadWarn, true);
  Cam().DecrocheAndGo(CameraPosition(), turret, false);
  Cam().DecrocheAndGoMinFieldOfView(15);
  Maps().audioCameraSlow->Play();
  CallAfter(2, &TurretHeli::EndMissionDelay);
}

void TurretHeli::EventRocketImpact() {
  if (isFinnished || !Controls().MyHeli) return;
  if (ImpactCount++ == 0) Say(msgImpact, 10);
  // With the default damage of 25 the bar goes 0.75, 0.5, 0.25, and the fourth hit loses the
  // mission.
  Health -= ImpactDommage;
  Hud().SetProgressBar(Clamp01(Health / 100.f));
  if (Health > 0) return;
  Heli().FailedCrash(1);
  // Closes the run before the loss is announced: pending messages are cancelled, and `isFinnished`
  // turns away later hits and kills.
  MissionSTOP();
  Maps().LostExplication = "被火箭击毁";
  Config::myMissionManager->LostMission();
}

void TurretHeli::PlayAlarm() { audioAlert->Play(); }
void TurretHeli::MessageTurretDestoyed1() { Say(msgTurretDestroy1, 6); }
void TurretHeli::MessageTurretDestoyed2() { Say(msgTurretDestroy2, 6); }

void TurretHeli::EndMissionDelay() {
  Lead(DestinationPos);
  Show(Arrows);
  Say(msgOK, 12);
}

void TurretHeli::OnWin() { Celebrate({msgEND, 4.5f}); }
void TurretHeli::OnStop() { GiveHeliActionBack(*this); }

}  // namespace game
