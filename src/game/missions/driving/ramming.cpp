/*
 * Runs the missions in which fleeing cars or boats are stopped by ramming. Contact with the player
 * drains a target's life; at zero the target shows its crash, stops its vehicle and reports the
 * stop through OnStopped. The mission counts these reports, points the map at the next target
 * still running and wins when none is left, while a clock runs against the player. StartChase must
 * collect the targets before the first report arrives.
 */
#include "game/missions/driving/ramming.h"

#include "game/core/particle_system_extension.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/flashes.h"
#include "packages/driving/ai_driver.h"

namespace game {

using namespace script;

namespace {
constexpr float FarAhead = 80;  // metres
}

void RamTarget::OnStart() { Hide(crashedSmokes->Object()); }

// At the rates set in the header, a car lasts 4 seconds of contact (1 / 0.25) and a boat 5 (1 /
// 0.2). Breaks in contact do not restore life.
void RamTarget::OnContactStay(const Contact& contact) {
  if (contact.Other->Layer() == PlayerLayer) SetCarDamage();
}

void RamTarget::OnContactEnd(const Contact& contact) {
  if (contact.Other->Layer() == PlayerLayer) RammingSound().Pause();
}

void RamTarget::SetCarDamage() {
  // Without the `isDead` test, further contact would report the same target again and upset the
  // count.
  if (isDead || Config::Step == GameStepEnum::Lost) return;
  Sustain(RammingSound());
  Life = Max(0, Life - Clock::Delta() * damageRate);
  RefreshArrestProgress();
  if (Life > 0) return;
  // Set before OnStopped, because EventDestroyObject searches for targets that are not dead and
  // would otherwise find this one and miss the win.
  isDead = true;
  RammingSound().Stop();
  Hide(ProgressUI->Parent());
  AddForceExplosion();
  Show(crashedSmokes->Object());
  ParticleSystemExtension::EnableEmission(*crashedSmokes, true);
  crashedSmokes->Object().Get<SoundSource>()->Play();
  Cam().DecrocheAndGo(CameraPosition(), Object(), false);
  Maps().audioCameraSlow->Play();
  OnStopped();
}

// Life serves directly as the bar's width, so it must stay between 0 and 1: 0.6 shows 60%.
void RamTarget::RefreshArrestProgress() { ProgressUI->SetLocalScale(ProgressUI->LocalScale().WithX(Life)); }

void RamTarget::AddForceExplosion() {
  Body& body = *Object().Get<Body>();
  body.AddLocalTorque(RandomSigns(Vec3::One * 6000), ForceMode::Impulse);
  body.AddForce(Vec3::Up * lift, ForceMode::Impulse);
}

// A target that the player has overtaken counts as near however far away it is, so it returns to
// full speed instead of waiting.
void RamTarget::WaitForPlayer(float farRatio) {
  const Vec3 position = Object().Position();
  const bool far = FlatDistance(Cam().targetPosition, position) > FarAhead && !IsBehindPlayer(position);
  currentAISpeedRatio = Lerp(currentAISpeedRatio, far ? farRatio : 1, 0.4f * Clock::Delta());
}

void ArrestCarOne::OnFrame() {
  if (!Controls().MyVehicle) return;
  WaitForPlayer(0.5f);
  Object().Get<driving::AiDriver>()->SpeedRatio = currentAISpeedRatio;
}

// Raises an event instead of calling the mission, as the boat does. The stop is counted only if a
// listener passes it on.
void ArrestCarOne::OnStopped() {
  driving::CarController& car = *Object().Get<driving::CarController>();
  car.canControl = false;
  car.KillEngine();
  Cam().DecrocheAndGoMinFieldOfView(10);
  MyMissionDestroy.Raise();
}

void ArrestBoatOne::OnFrame() {
  BoatPhysics& boat = *Object().Get<BoatPhysics>();
  WaitForPlayer(0.6f);
  boat.SetMaxSpeed(currentAISpeedRatio * boat.maxVelocity);
  if (isDead || !myMission->HasStarted()) return;
  // Touching water refills the whole 3 seconds, so two spells of 2 seconds aground do not add up.
  countGround = boat.GroundType == Config::GroundEnum::Water ? LongestAground : countGround - Clock::Delta();
  if (countGround > 0) return;
  // Sends a stranded boat through the same path as a rammed one, with smoke, sound and report.
  // With life already at zero, one call is enough.
  Life = 0;
  SetCarDamage();
}

SoundSource& ArrestBoatOne::RammingSound() const { return *myMission->audioDetection; }

void ArrestBoatOne::OnStopped() {
  Object().Get<BoatAI>()->canControl = false;
  myMission->EventDestroyObject();
}

// Finds the targets among the mission's own children. They are collected first because ShowCount
// reads their number.
void RamMission::StartChase(Node& firstDestination) {
  targets = Object().GetAllInChildren<RamTarget>();
  Map().SetDesitination(firstDestination);
  Hud().SetScore2(TimeLeftLine(Timeleft));
  ShowCount();
}

void RamMission::ShowCount() const {
  Hud().SetScore(Format("{}<color=lime>{}/{}</color>", countLabel, DestroyObjects, targets.size()));
}

Routine RamMission::Urge(Text how, float shownFor) {
  Say(msg2);
  co_await Wait(5);
  Say(how, shownFor);
}

void RamMission::Rules() {
  // The clock stands still until the message routine sets step 1, so the intro costs the player no
  // time.
  if (stepFollowing != 1) return;
  CountDown(Timeleft, escaped);
  Hud().SetScore2(TimeLeftLine(Timeleft));
}

void RamMission::EventDestroyObject() {
  Maps().audioLink->Play();
  ++DestroyObjects;
  ShowCount();
  // With two targets, the first stop shows 1/2 and moves the map's destination to the other; the
  // second shows 2/2 and wins.
  const auto running = std::ranges::find_if(targets, [](const auto& target) { return !target->isDead; });
  running == targets.end() ? MissionOK() : Map().SetDesitination((*running)->Object());
}

void ArrestCar::OnStart() {
  for (const auto& car : AllIA) Hide(car->Object());
}

void ArrestCar::StartMission() { StartChase(AllIA.back()->Object()); }

Routine ArrestCar::MessageInstruction() {
  co_await Open(msg1, 0, 2.8f);
  CutAway();
  for (const auto& car : AllIA) LineUp(*car);
  co_await UntilShotEnds();
  // The cars stay put until the shot is over, then start together with the clock.
  for (const auto& car : AllIA) car->Car().canControl = true;
  stepFollowing = 1;
  co_await Wait(0.5f);
  ShowControls(true);
  SetSiren(true);
  co_await Urge(msg3, 7);
}

void ArrestCar::OnWin() {
  RespawnAtMission(41);
  Celebrate({.Message = msgOK, .Delay = 4.5f, .WonAtOnce = false, .LateMessage = true});
}

void ArrestCar::OnStop() { SetSiren(false); }

void ArrestCarSpeeding::StartMission() {
  StartChase(AllIA.back()->Object());
  for (const auto& car : AllIA) {
    LineUp(*car);
    // These cars drive off before the intro begins, so they are already moving when the radar
    // flashes.
    car->Car().canControl = true;
  }
}

Routine ArrestCarSpeeding::MessageInstruction() {
  co_await Open(msg1, 0, 3);
  CutAway();
  co_await Wait(0.25f);
  myRadar->ActiveFlash();
  co_await Wait(1.25f);
  ShowControls(true);
  // The clock starts about 1.25 seconds after the flash, when the controls appear.
  stepFollowing = 1;
  SetSiren(true);
  co_await Urge(msg3, 7);
}

void ArrestCarSpeeding::OnWin() {
  StayInVehicle();
  Celebrate({.Message = msgOK, .Delay = 4.5f, .LateMessage = true});
}

void ArrestCarSpeeding::OnStop() { SetSiren(false); }

void ArrestGangsterBoat::OnStart() {
  losesAtOnce = false;
  MoorBoats(AllIA);
}

void ArrestGangsterBoat::StartMission() {
  LaunchBoats(AllIA);
  StartChase(AllIA.front()->Object());
}

Routine ArrestGangsterBoat::MessageInstruction() {
  co_await Open(msg1, 0, 3);
  co_await IntroShot();
  // The clock already runs while the player's boat is being released.
  stepFollowing = 1;
  co_await ReleaseBoatSlowly();
  co_await Urge(msg3, 12);
}

void ArrestGangsterBoat::OnWin() {
  RespawnAtMission(51);
  Celebrate({.Message = msgOK, .Delay = 4.5f, .Sound = false, .LateMessage = true});
}

void ArrestGangsterBoat::OnLoss() { StopVehicle(); }

}  // namespace game
