/*
 * Scripts the flights from the first lesson to the president's transport. Each mission pairs a
 * MessageInstruction routine, which speaks and waits, with Rules, which decides the result; they
 * meet only through state such as TimeLeft or StepMission. FlightMission supplies the plain
 * ending, a full stop on the ground in the end zone, and the others add a clock, a holding pattern
 * or a passenger's patience. PubMain differs by ending on water.
 */
#include "game/missions/flying/flights.h"

#include "game/core/hud/checklist.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/weather_change.h"

namespace game {

using namespace script;

void FlightMission::StartMission() { Map().SetDesitination(DestinationPos); }
bool FlightMission::HasArrived() const { return IsInEndTrigger && IsStoppedOn(Flight::Ground); }

void FlightMission::Rules() {
  if (HasArrived()) MissionOK();
}

// A mission without a Star2Pos has one star to collect, so the total shown follows the scene.
void FlightMission::RefreshStarLine() { Hud().SetScore(StarLine(NbStars, Star2Pos ? 2 : 1)); }

Routine Tutorial::MessageInstruction() {
  Hide(Controls().TutoStart);
  Say(msg1);
  co_await Wait(3.5f);
  Say(msg2);
  co_await Wait(5);
  Say(msg3);
  co_await UntilEngineRuns();
  Say(msg10);
  co_await Wait(2);
  Say(msg4);
  co_await UntilAirborne(5);
  Say(msg10, 3);
  co_await Wait(5);
  Say(msg5);
  co_await Wait(10);
  Say(msg6);
  co_await UntilWithin(1400);
  Say(msg7);
  co_await UntilLandingSpeed(false);
  co_await BrakeAfterLanding(Flight::Ground, 0, msg8, true);
}

void Tutorial::OnWin() { Celebrate({msgOK, 4}); }

Routine StarMission::MessageInstruction() {
  myPassanger.Board();
  Say(msgGoal);
  co_await Wait(8);
  Say(msgWarning, 12);
  co_await UntilWithin(900);
  Say(msg7);
  co_await BrakeAfterLanding(Flight::Ground, 1, msgBrake, false);
}

void StarMission::OnWin() {
  myPassanger.LeaveAircraft();
  Celebrate({msgOK, 4});
}

void PubMain::StartMission() {
  Lead(DestinationPosTourist, DestinationPos);
  Show(Hud().CanvasLabel2);
  Hud().SetScore2(TimeLeftLine(TimeLeft));
  Cam().goalDistance = 44;
  Cam().goalVectorUP = -8;
  Cam().minAngle = {-6, 15};
  Maps().myWeather->SetSpecificTime(0.5f);
}

Routine PubMain::MessageInstruction() {
  Say(msgGoal);
  co_await Wait(8);
  Say(msgGoodFlight);
  while (TimeLeft > 0) co_await Poll();
  Say(msgOK2);
  co_await BrakeAfterLanding(Flight::Water, 1, msgBrake, false);
}

// Keeps the banner on the aircraft's drawn pose, whatever Rules decides. The test covers moments
// when the player has no aircraft.
void PubMain::Always() {
  if (Controls().MyAircraft) Pub->SetPose(Aircraft().Object().DrawPose());
}

void PubMain::Rules() {
  if (TimeLeft <= 0 && IsStoppedOn(Flight::Water)) return MissionOK();
  // Time runs only while the aircraft flies inside the zone. Ten seconds outside cost nothing but
  // delay: 30 left stays 30.
  if (TimeLeft <= 0 || !IsFlyingZone || Aircraft().Status != Flight::Fly) return;
  TimeLeft = Max(0, TimeLeft - Clock::Delta());
  Hud().SetScore2(TimeLeftLine(TimeLeft));
  // Reached once: TimeLeft is now exactly 0, so the test above returns on every later call.
  if (TimeLeft <= 0) ActiveEnd();
}

void PubMain::ActiveEnd() {
  Maps().audioOK->Play();
  Lead(DestinationPos);
}

void PubMain::EventFlyingZone(bool yes) {
  if (TimeLeft <= 0 || isFinnished) return;
  if (!yes) Say(msgTouristFar);
  // Praise needs a change from outside to inside. Since IsFlyingZone starts true, a first event
  // with yes stays silent.
  if (yes && !IsFlyingZone) Say(msgTouristClose);
  IsFlyingZone = yes;
}

void PubMain::OnWin() {
  RespawnNearby();
  Celebrate({msgOK});
}

void TimeleftMain::StartMission() {
  // The override hides the base version, so the map destination is set only through this call.
  FlightMission::StartMission();
  losesAtOnce = false;
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

Routine TimeleftMain::MessageInstruction() {
  Say(msgGoal);
  co_await Wait(8);
  Say(msgWarning, 12);
  co_await UntilWithin(1000);
  Say(msg7);
  co_await BrakeAfterLanding(Flight::Ground, 1, msgBrake, false);
}

void TimeleftMain::Rules() {
  // Tested before the clock, so an arrival in the very frame in which time would run out still
  // wins.
  if (HasArrived()) return MissionOK();
  CountDown(TimeLeft, TookTooLong);
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

void TimeleftMain::OnWin() {
  Celebrate({msgOK});
  if (audioEnd) audioEnd->PlayDelayed(1);
}

void TimeleftMain::OnLoss() { StopVehicle(); }

void Traffic::StartMission() {
  FlightMission::StartMission();
  Hide(RunwayUnvailable);
  Hud().SetScore2("---");
  myPassanger.Board();
  myAi1->SetGoalAndGo(AircraftAICheck1);
  myAi2->SetGoalAndGo(AircraftAICheck2);
}

Routine Traffic::MessageInstruction() {
  Say(msgGoal);
  co_await Wait(8);
  Say(msgWarning, 10);
  while (StepMission < 1) co_await Poll();
  Say(msgWait);
  co_await Wait(8);
  Say(msgWait2);
  while (StepMission < 2) co_await Poll();
  Say(msgOkLand, 12);
  co_await BrakeAfterLanding(Flight::Ground, 1, msgBrake, false);
}

void Traffic::Rules() {
  // Stopping in the end zone loses at any step but 2, even when the hold has not begun.
  if (HasArrived()) return StepMission == 2 ? MissionOK() : MissionFAILED("你不被允许降落。。。");
  const bool flying = Aircraft().Status == Flight::Fly;
  // Take-off has to come first. Otherwise a start less than 700 from the destination would begin
  // the hold on the ground.
  if (StepMission == -1 && flying) StepMission = 0;
  if (StepMission == 0 && Map().DestinationDist < 700) Hold();
  // Hold may just have set step 1, in which case the countdown starts in this same call. It pauses
  // whenever the aircraft is not flying.
  if (StepMission != 1 || !flying) return;
  TimeLeft = Max(0, TimeLeft - Clock::Delta());
  Hud().SetScore2(Format("Waiting: <color=orange>{} 秒</color>", Fixed(TimeLeft)));
  if (TimeLeft <= 0) CanLand();
}

void Traffic::Hold() {
  Aircraft().SetMaxSpeedInit();
  StepMission = 1;
  Show(RunwayUnvailable);
  // The hold lasts 38 seconds, so the third aircraft sets off with about 22 left if the player
  // stays airborne.
  CallAfter(16, &Traffic::Ai3Takeoff);
}

void Traffic::CanLand() {
  StepMission = 2;
  Hide(RunwayUnvailable);
  Hud().SetScore2("Runway: <color=lime>Free</color>");
}

void Traffic::Ai3Takeoff() { myAi3->SetGoalAndGo(AircraftAICheck3); }

void Traffic::OnWin() {
  CallAfter(1, &Traffic::ManGetOutFct);
  Celebrate({msgOK, 4});
}

void TransportTraffic::StartMission() {
  FlightMission::StartMission();
  // Clears any earlier bump, which Rules could otherwise count as the first jolt.
  Aircraft().colisionSpeedDown = 0;
  Hud().SetProgressBar(1);
  Hud().SetProgressBarLabel("content");
}

Routine TransportTraffic::MessageInstruction() {
  co_await Open(msgGoal, 0, 2.5f);
  co_await IntroShot(2);
  for (const Passenger& passenger : Passengers) passenger.Board();
  Say(tutomsg1);
  co_await UntilEngineRuns();
  Say(tutomsg2);
  co_await UntilAirborne(5);
  Say(msgWarning, 8);
  co_await Wait(9);
  Show(Controls().TutoGPS);
  co_await Wait(18);
  Hide(Controls().TutoGPS);
  co_await UntilWithin(1500);
  Aircraft().SetMaxSpeed(60);
  Say(msg7);
  co_await UntilLandingSpeed(true);
  co_await BrakeAfterLanding(Flight::Ground, 0.2f, msgBrake, true);
}

void TransportTraffic::Rules() {
  if (HasArrived()) return MissionOK();
  const AircraftPhysics& aircraft = Aircraft();
  const bool rough = aircraft.Status == Flight::Fly && Max(Abs(aircraft.Pitch), Abs(aircraft.Roll)) >= 0.75f;
  // Steep pitch or roll counts only in flight, a hard bump in any state. While waitCheckPitch is
  // set, neither does.
  if (!waitCheckPitch && (rough || aircraft.colisionSpeedDown > 4)) Jolt();
}

void TransportTraffic::Jolt() {
  // Without this pause a steep turn would cost patience in every frame. With it, a turn held
  // without a break costs one jolt about every 3 seconds.
  waitCheckPitch = true;
  CallAfter(3, &TransportTraffic::WaitCheckPitchEnd);
  Maps().audioKO->Play();
  // The stored bump has to go, or it would count again when the pause ends.
  Aircraft().colisionSpeedFwd = Aircraft().colisionSpeedDown = 0;
  // Five jolts leave 0.15; the sixth brings -0.02 and loses the mission. The bar is clamped, the
  // value itself is not.
  IsSatisfied -= 0.17f;
  Hud().SetProgressBar(Clamp01(IsSatisfied));
  if (IsSatisfied > 0) return;
  WinSatisfied = false;
  Hud().SetProgressBarLabel("pascontent");
  MissionFAILED("Piloting are not smooth enough!");
}

void TransportTraffic::OnWin() {
  CallAfter(2, &TransportTraffic::MenOut);
  // The star for a finished checklist is added before Celebrate is called.
  if (myCheckList->ChecklistOK) ++Maps().winGetStar;
  Celebrate({msgOK, 4});
}

void TransportTraffic::MenOut() {
  for (const Passenger& passenger : Passengers) passenger.LeaveAircraft();
}

}  // namespace game
