/*
 * Supplies the small steps that mission scripts are built from: markers, hints, holds on vehicles,
 * and waits. The functions keep no state of their own but act on the managers reached through
 * Config, so a setting lasts until something undoes it, as ReleaseBoatSlowly does for HoldBoat. A
 * script awaits the routines one after another; those that wait for a condition have no time
 * limit.
 */
#include "game/missions/script_tools.h"

#include "game/core/mission_one.h"
#include "game/player/input/buttons.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/manage_quality.h"
#include "game/world/physical_props.h"
#include "packages/driving/ai_driver.h"

namespace game::script {
namespace {

constexpr float SlowMotion = 0.22f;
constexpr float LeastBoatPower = 270;  // newtons

// The step is scaled with the clock, so the number of steps per real second stays the same: at
// 0.22, both time and step are 0.22 of normal.
void SetTimeScale(float scale) {
  Clock::SetScale(scale);
  Clock::SetStep(scale * Clock::DefaultStep);
}

}  // namespace

void Show(Ref<Node> node, bool on) {
  if (node) node->SetActive(on);
}

void Blink(Ref<ClignoteMesh> marker, bool on) {
  if (marker) marker->startClignote(on);
}

void Silence(Ref<SoundSource> sound) {
  if (sound) sound->Stop();
}

void Sustain(SoundSource& sound) {
  if (!sound.IsPlaying()) sound.Play();
}

// Switching on needs the player at the wheel. Switching off works in any control mode, so the
// siren can still be silenced after he has got out.
void SetSiren(bool on) {
  if (Controls().MyCar && (!on || Config::PlayerControl == Control::Car)) Controls().MyCar->ForceSiren(on);
}

void StopVehicle() {
  if (Config::PlayerControl == Control::Boat) return Boat().InputReset();
  if (Controls().MyVehicle) Controls().MyVehicle->StopAll();
}

void SetTraffic(bool on) { Config::MyQuality->SetITS(on); }

// Hiding comes first, so a marker passed as both arguments ends up visible.
void Lead(Ref<Node> marker, Ref<Node> previous) {
  Hide(previous);
  Show(marker);
  Map().SetDesitination(marker);
}

std::string TimeLeftLine(float seconds) { return Format("剩余时间：<color=orange>{} 秒</color>", Fixed(seconds)); }

std::string StarLine(int collected, int total) {
  return Format("收集星星：<color={}>{} / {}</color>", collected > 0 ? "lime" : "orange", collected, total);
}

// A negative dot product means more than 90 degrees off the heading: facing (0, 0, 1), a point at
// (3, 0, -10) from the player gives -10. A point exactly to the side gives 0 and isn't behind.
// Without a vehicle, the camera's heading is used.
bool IsBehindPlayer(Vec3 point) {
  const Node& player = Controls().MyVehicle ? Controls().MyVehicle->Object() : Cam().Object();
  return Dot(player.Forward().Flat(), (point - player.Position()).Flat()) < 0;
}

Vec3 RandomSigns(Vec3 size) {
  return {size.x * Utils::nbRandomSens(), size.y * Utils::nbRandomSens(), size.z * Utils::nbRandomSens()};
}

// The side is random and the lift isn't: 5 sideways and 8 upwards give (5, 8, 0) or (-5, 8, 0).
void Throw(Node& piece, float sideways, float upwards) {
  Body& body = piece.Add<Body>();
  body.Mass = 400;
  body.Drag = 0.1f;
  body.AngularDrag = 0.5f;
  body.AddForce({sideways * Utils::nbRandomSens(), upwards, 0}, ForceMode::VelocityChange);
  body.AddTorque(RandomSigns({10, 10, 0}), ForceMode::VelocityChange);
  piece.Add<IncreaseGravity>();
}

void StayInVehicle() {
  Maps().MissionMustRepawn = false;
  Maps().MissionStayInCar = true;
}

void RespawnNearby() { Maps().MissionMustRepawn = true; }

void RespawnAtMission(int id) {
  AirplaneMaps& maps = Maps();
  const auto found = std::ranges::find_if(maps.AllMissions, [id](const Ref<MissionOne>& one) { return one->Id == id; });
  if (found == maps.AllMissions.end()) {
    Log::Error(Format("There is no mission {} to respawn at", id));
  }
  maps.MissionMustRepawn = true;
  // Stored as a position counted from 1, not as the id: a mission found at index 4 is stored as 5.
  // That leaves 0 for an id that isn't in the list.
  maps.MissionMustRepawnSpecificMission =
      found == maps.AllMissions.end() ? 0 : static_cast<int>(found - maps.AllMissions.begin()) + 1;
}

void LineUp(driving::AiDriver& car) {
  car.Object().SetActive(true);
  car.Car().StartEngine();
  car.Car().canControl = false;
}

void ReleaseCar() {
  if (!Controls().MyCar) return;
  Controls().MyCar->driveController->canControl = true;
  Controls().MyCar->InputBreak(0);
}

void GiveCarBack() {
  Show(Controls().goNosButton);
  SetSiren(false);
  if (Controls().MyCar) Controls().MyCar->driveController->canControl = true;
}

void SetHeliAction(HeliActionEnum action, bool on) {
  ControlManager& controls = Controls();
  controls.SetActionHeliBT(action);
  // All of these buttons get the state, whichever action was chosen, so none keeps one from an
  // earlier action.
  for (const auto& button :
       {controls.goActionHeliWaterBT, controls.goActionHeliDockerBT, controls.goActionHeliFireBT}) {
    button->SetState(on, true);
  }
}

void GiveHeliActionBack(const Component& script) {
  Controls().onActionHeliBT.Unsubscribe(script);
  Controls().SetActionHeliBT(HeliActionEnum::Camera);
}

void OfferJump() {
  Show(Dialogs().GetJumpOutCar);
  Hide(Dialogs().TimeClock);
}

void MoorBoats(const std::vector<Ref<BoatAI>>& others) {
  Boat().GetBody().SetKinematic(true);
  for (const auto& boat : others) boat->carController->GetBody().SetKinematic(true);
}

// HoldBoat frees the player's boat from its mooring but caps its speed at 0, so the others can
// leave while he waits for ReleaseBoatSlowly.
void LaunchBoats(const std::vector<Ref<BoatAI>>& others) {
  HoldBoat();
  for (const auto& boat : others) {
    boat->canControl = true;
    boat->StartMision();
  }
}

// Only ever raises the power: 200 becomes 270, while 400 stays as it is.
void StrengthenBoat() { Boat().enginePower = Max(Boat().enginePower, LeastBoatPower); }

void HoldBoat() {
  Boat().GetBody().SetKinematic(false);
  Boat().SetMaxSpeed(0);
  StrengthenBoat();
}

// Lifts the limit of 0 set by HoldBoat, so it needs a current mission to read MaxSpeed from. Idle
// or reversed thrust keeps the slow motion going; normal time returns only after the loop.
Routine ReleaseBoatSlowly() {
  Boat().SetMaxSpeed(Maps().CurrentMission->MaxSpeed);
  SetTimeScale(SlowMotion);
  while (Boat().thrust <= 0) co_await NextFrame();
  SetTimeScale(1);
}

Routine UntilShotEnds() {
  while (Cam().isDecroching) co_await Wait(0.1f);
}

Routine UntilWithin(float metres) {
  while (Map().DestinationDist > metres) co_await Poll();
}

// The null test has to come first, since Aircraft() dereferences MyAircraft. The wait thus also
// covers the time before the player has an aircraft.
Routine UntilAircraftIs(Flight status) {
  while (!Controls().MyAircraft || Aircraft().Status != status) co_await Poll();
}

// Looks in each frame instead of at Poll's interval, so the script reacts to the new stance
// without that delay.
Routine UntilOfficerIs(Stance status) {
  while (Officer().Status != status) co_await NextFrame();
}

// Needs an aircraft from the start, unlike UntilAircraftIs, because Aircraft() is used without a
// test.
Routine UntilEngineRuns() {
  Show(Controls().TutoStart);
  while (!Aircraft().GetEngineOn()) co_await Poll();
  Hide(Controls().TutoStart);
}

Routine UntilRotorRuns() {
  Show(Controls().TutoStartHeli);
  while (!Heli().GetEngineOn()) co_await Poll();
  Hide(Controls().TutoStartHeli);
}

Routine UntilOnFoot() {
  Show(Controls().TutoGetOut);
  while (!IsOnFoot()) co_await Poll();
  Hide(Controls().TutoGetOut);
}

// Both hints stay up for a further `thenWait` seconds once the aircraft flies; 0 or less hides
// them at once.
Routine UntilAirborne(float thenWait) {
  for (const auto& hint : {Controls().TutoPad, Controls().TutoGaz}) Show(hint);
  co_await UntilAircraftIs(Flight::Fly);
  if (thenWait > 0) co_await Wait(thenWait);
  for (const auto& hint : {Controls().TutoPad, Controls().TutoGaz}) Hide(hint);
}

// Input in either direction counts, as soon as forceForward reaches 0.1 in size. The hints then
// stay for 3 more seconds, so the player can get used to the controls before the praise.
Routine TeachTakeOff(Text startEngine, Text praise, Text takeOff) {
  Say(startEngine);
  co_await UntilRotorRuns();
  Say(praise);
  co_await Wait(2);
  Say(takeOff);
  for (const auto& hint : {Controls().TutoPadHeli, Controls().TutoGazHeli}) Show(hint);
  while (Abs(Heli().forceForward) < 0.1f) co_await Poll();
  co_await Wait(3);
  for (const auto& hint : {Controls().TutoPadHeli, Controls().TutoGazHeli}) Hide(hint);
  Say(praise, 3);
  co_await Wait(2);
}

// With the gear already down, the first wait is skipped even if `gearFirst` is set. The speed hint
// shows throughout, until the speed is no longer above the crash limit.
Routine UntilLandingSpeed(bool gearFirst) {
  Show(Controls().TutoGazLand);
  if (gearFirst && !Aircraft().GearON) {
    Show(Controls().TutoGears);
    while (!Aircraft().GearON) co_await Poll();
    Hide(Controls().TutoGears);
  }
  while (Aircraft().Speed > Aircraft().GROUND_LAND_SPEEDFWD_BEFORECRASH) co_await Poll();
  Hide(Controls().TutoGazLand);
}

// The brake hint is still showing when this returns, so hiding it is left to the caller.
Routine BrakeAfterLanding(Flight surface, float thenWait, Text text, bool withHint) {
  co_await UntilAircraftIs(surface);
  co_await Wait(thenWait);
  Say(text);
  if (withHint) Show(Controls().TutoBrake);
}

}  // namespace game::script
