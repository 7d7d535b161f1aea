/*
 * Runs the chases in which the player must stay near AI vehicles by car, boat or aircraft. Each
 * mission has two halves that meet in `stepFollowing`: a message routine waits on it or sets it,
 * while the per-frame rules read it to decide whether the chase counts. During the chase the rules
 * measure the distance to the map's destination, show it as a gauge and, for cars and boats, ease
 * the leaders' speed to suit it. StartFollowing has to come first, because it sets the destination
 * which that distance refers to.
 */
#include "game/missions/driving/following.h"

#include "game/combat/soldiers/soldier_main.h"
#include "game/missions/on_foot/shootouts.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/movers/movers.h"
#include "packages/driving/ai_driver.h"

namespace game {

using namespace script;

namespace {

/// The slow, close shot that ends a mission.
void CloseIn() {
  Cam().DecrocheAndGoMinFieldOfView(30);
  Cam().decrocheSpeedSens = 0.1f;
  Maps().audioCameraSlow->Play();
}

void Park() {
  Maps().audioOK->Play();
  if (Controls().MyCar) Controls().MyCar->StopAll();
}

}  // namespace

void FollowMission::StartFollowing(Ref<Node> target) {
  Map().SetDesitination(target);
  Hud().SetProgressBarLabel("distance");
  Hud().SetProgressBar(1);
}

// Polled from Rules, while the message routines wait for the step to leave 0. Letting go of the
// throttle later does not undo it.
void FollowMission::StartOnThrottle() {
  if (stepFollowing == 0 && Controls().MyCar && Controls().MyCar->driveController->gasInput > 0) stepFollowing = 1;
}

// The bar is full at `near` metres and empty at `MaxDistance`. With 10 and 300, a distance of 155
// gives 1 - 145/290 = 0.5.
void FollowMission::ShowGauge(float near) {
  Distance = Map().DestinationDist;
  Hud().SetProgressBar(1 - InverseLerp(near, MaxDistance, Distance));
}

// A distance of exactly `MaxDistance` still counts as keeping up. Callers stop on false, so that
// no further chase step runs on a finished mission.
bool FollowMission::KeepUp(float near) {
  ShowGauge(near);
  if (Distance > MaxDistance) MissionFAILED(LeftBehind);
  return !isFinnished;
}

// Covers a share of the remaining gap each frame, so the change is quick at first and then
// flattens out. From 1 toward 0.8 at rate 0.5, a frame of 0.02 s covers 1% of the gap and gives
// 0.998.
void FollowMission::EaseRatio(float goal, float rate) {
  currentAISpeedRatio = Lerp(currentAISpeedRatio, goal, rate * Clock::Delta());
}

// Rules must call StartOnThrottle in the meantime, or the wait below would never end.
Routine FollowMission::GiveHeadStart(std::vector<Ref<driving::AiDriver>> cars, Text warning) {
  ShowControls(true);
  Show(Controls().TutoCarGaz);
  while (stepFollowing == 0) co_await NextFrame();
  // The player is held from here to ReleaseCar, which gives the others a lead of about 0.6 s.
  if (Controls().MyCar) Controls().MyCar->driveController->canControl = false;
  for (const auto& car : cars) {
    car->Car().canControl = true;
    car->SetBeacon(true);
  }
  SetSiren(true);
  Say(warning, 12);
  co_await Wait(0.6f);
  Hide(Controls().TutoCarGaz);
  ReleaseCar();
}

void FollowCar::OnStart() {
  for (const auto& car : AllIA) Hide(car->Object());
}

void FollowCar::StartMission() {
  Hide(Controls().goNosButton);
  for (const auto& car : AllIA) LineUp(*car);
  StartFollowing(TargetDestinationPos);
}

Routine FollowCar::MessageInstruction() {
  co_await Open(msgIntro, 0, 4.5f);
  Say(msgIntro2);
  co_await Wait(2.6f);
  CutAway();
  for (const Passenger& passenger : Passengers) passenger.Board();
  co_await Wait(2.5f);
  co_await GiveHeadStart(AllIA, msgWarning);
}

void FollowCar::Rules() {
  // Arrival needs both the player in the end trigger and the leader at its end. `AllIA` must not
  // be empty, since it is read here with front().
  if (IsInEndTrigger && AllIA.front()->isFinnished) return MissionOK();
  StartOnThrottle();
  if (stepFollowing != 1) return;
  // Only the gauge, not KeepUp: in this mission a large distance empties the bar but does not
  // lose.
  ShowGauge();
  Distance > 30 ? EaseRatio(0.8f, 0.5f) : EaseRatio(1, 0.6f);
  for (const auto& car : AllIA) car->SpeedRatio = currentAISpeedRatio;
}

void FollowCar::OnWin() {
  CallAfter(2, &FollowCar::MenOut);
  Celebrate({msgOK, 4});
}

void FollowCar::OnStop() { GiveCarBack(); }

void FollowCar::MenOut() {
  for (const Passenger& passenger : Passengers) passenger.Leave();
}

void FollowCarAttack::OnStart() { Hide(AIPresident->Object()); }

void FollowCarAttack::StartMission() {
  Hide(Controls().goNosButton);
  // The soldiers hold back until MissionFollowOK lets them attack.
  MySoldiers->SetAttack(false);
  LineUp(*AIPresident);
  Hide(myGangster2.Walker->Object());
  StartFollowing(AIPresident->Object());
}

Routine FollowCarAttack::MessageInstruction() {
  myPassanger1.Board();
  co_await Open(msgIntro, 0, 2.6f);
  CutAway();
  co_await UntilShotEnds();
  co_await Wait(1);
  // Parentheses matter here: they make a list of one element, the limousine, in the form
  // GiveHeadStart takes.
  const std::vector limousine(1, AIPresident);
  co_await GiveHeadStart(limousine, msgWarning);
  while (stepFollowing != 2) co_await NextFrame();
  Say(msgAttack, 10);
  co_await UntilOnFoot();
  SetTraffic(false);
}

void FollowCarAttack::Rules() {
  StartOnThrottle();
  if (stepFollowing == 1) return Escort();
  if (stepFollowing != 2) return;
  // From step 2 on, distance no longer matters and the mission is won when no soldier is left.
  Hud().SetScore2(ArrestLine(*MySoldiers));
  if (MySoldiers->NbSoldiers < 1) MissionOK();
}

void FollowCarAttack::Escort() {
  if (!KeepUp()) return;
  Distance > 30 ? EaseRatio(0.8f, 0.5f) : EaseRatio(1, 0.6f);
  AIPresident->SpeedRatio = currentAISpeedRatio;
  const Vec3 ambush = AttackPos->Position();
  // Each flag latches, so the limousine and the player are stopped once each, in whichever order
  // they come within range of the ambush.
  if (!isPresidentAttack && engine::Distance(AIPresident->Object().Position(), ambush) < DistanceStopPresident) {
    isPresidentAttack = true;
    driving::CarController& car = AIPresident->Car();
    car.canControl = false;
    car.steerInput = 0;
    car.handbrakeInput = 1;
    // The higher drag helps the handbrake to stop the car. MessageInstructionEnd sets it to 0.05
    // later.
    AIPresident->Object().Get<Body>()->Drag = 0.5f;
    AIPresident->SetBeacon(false);
  }
  // The camera's position stands for the player's.
  if (!isPlayerAttack && engine::Distance(CameraPosition(), ambush) < DistanceStopPlayer) {
    isPlayerAttack = true;
    if (Controls().MyCar) Controls().MyCar->StopAll();
  }
  if (isPresidentAttack && isPlayerAttack) MissionFollowOK();
}

void FollowCarAttack::MissionFollowOK() {
  // Step 2 keeps Rules from calling Escort again and also wakes MessageInstruction, which then
  // announces the ambush.
  stepFollowing = 2;
  MySoldiers->SetAttack(true);
  Show(Hud().CanvasLabel2);
}

void FollowCarAttack::OnWin() {
  RespawnAtMission(52);
  Park();
  StartRoutine(MessageInstructionEnd());
}

void FollowCarAttack::OnStop() { GiveCarBack(); }

Routine FollowCarAttack::MessageInstructionEnd() {
  co_await Wait(2);
  Say(msgOK);
  Show(myGangster2.Walker->Object());
  myGangster2.Board(true);
  co_await Wait(2.3f);
  Cam().DecrocheAndGoWhitoutSlow(CameraPosition() + Vec3::Up * 2, myGangster2.Walker->Object(), 6);
  CloseIn();
  co_await Wait(2.4f);
  // Undoes the stop made in Escort, so that the limousine can drive again with the hijacker
  // aboard.
  AIPresident->Car().canControl = true;
  AIPresident->Car().handbrakeInput = AIPresident->Car().steerInput = 0;
  AIPresident->UseRays = false;
  AIPresident->Object().Get<Body>()->Drag = 0.05f;
  co_await Wait(2);
  Say(msgOK2);
  co_await Wait(5);
  ShowWin();
}

void FollowGangster::OnStart() {
  for (const auto& car : AllIA) Hide(car->Object());
}

void FollowGangster::StartMission() {
  Hide(Controls().goNosButton);
  Show(DecorIntro);
  StartFollowing(TargetDestinationPos);
}

Routine FollowGangster::MessageInstruction() {
  co_await Open(msgIntro, 0, 2.6f);
  myPassanger1.Board(true);
  co_await IntroShot();
  Say(msgIntro2, 13);
  Show(Controls().TutoCarGaz);
  Hide(DecorIntro);
  for (const auto& car : AllIA) LineUp(*car);
  while (stepFollowing == 0) co_await NextFrame();
  // Unlike GiveHeadStart, this routine does not hold the player's car while the others set off.
  for (const auto& car : AllIA) car->Car().canControl = true;
  co_await Wait(0.6f);
  Hide(Controls().TutoCarGaz);
}

void FollowGangster::Rules() {
  // Tested before KeepUp, so a player who has arrived cannot lose by distance in the same frame.
  if (IsInEndTrigger) return MissionOK();
  StartOnThrottle();
  if (stepFollowing != 1 || !KeepUp()) return;
  const bool far = Distance > 50;
  EaseRatio(far ? 0.3f : 1, 0.9f);
  for (const auto& car : AllIA) car->SpeedRatio = currentAISpeedRatio;
  // std::exchange sets the flag as it reads it, so the warning comes once. It has to stand last:
  // earlier in the condition it would use up the flag before the other tests held.
  if (far && AllIA.front()->currentWaypoint > 2 && !std::exchange(onceWarningMsg, true)) Say(msgWarning, 12);
}

void FollowGangster::OnWin() {
  RespawnAtMission(13);
  Park();
  StartRoutine(MessageInstructionEnd());
}

void FollowGangster::OnStop() { GiveCarBack(); }

Routine FollowGangster::MessageInstructionEnd() {
  Say(msgOK);
  // Gives the leading car up to 3 seconds to reach its end before the gangster gets out.
  for (float waited = 0; !AllIA.front()->isFinnished && waited < 3; waited += Clock::Delta()) co_await NextFrame();
  co_await Wait(2.6f);
  myPassanger1.Leave();
  Cam().DecrocheAndGo(CameraPosition(), myPassanger1.Walker->Object(), true);
  CloseIn();
  co_await UntilShotEnds();
  Say(msgOK2);
  co_await Wait(5);
  ShowWin();
}

void FollowGangsterBoat::OnStart() {
  losesAtOnce = false;
  MoorBoats(AllIA);
}

void FollowGangsterBoat::StartMission() {
  LaunchBoats(AllIA);
  StartFollowing(AllIA.front()->Object());
}

Routine FollowGangsterBoat::MessageInstruction() {
  co_await Open(msg1, 0, 3);
  co_await IntroShot();
  // No throttle test here: the routine itself opens the chase, so distance cannot lose the mission
  // during the intro shot.
  stepFollowing = 1;
  co_await ReleaseBoatSlowly();
  Say(msg2, 12);
}

void FollowGangsterBoat::Rules() {
  if (IsInEndTrigger) return MissionOK();
  if (stepFollowing != 1 || !KeepUp()) return;
  Distance > 50 && !IsBehindPlayer(Object().Position()) ? EaseRatio(0.75f, 0.4f) : EaseRatio(1, 0.3f);
  // The limit is worked out afresh from `maxVelocity` each time. SetMaxSpeed must leave that field
  // alone, or the ratio would compound from frame to frame.
  for (const auto& boat : AllIA)
    boat->carController->SetMaxSpeed(boat->carController->maxVelocity * currentAISpeedRatio);
}

void FollowGangsterBoat::OnWin() {
  RespawnAtMission(63);
  Celebrate({.Message = msgOK, .Delay = 4.5f, .Sound = false, .LateMessage = true});
}

void FollowGangsterBoat::OnLoss() { StopVehicle(); }

void FollowMe::StartMission() {
  for (const Passenger& passenger : Passengers) passenger.Board();
  myAi1->StartMission();
  StartFollowing(TargetDestinationPos);
}

// The landing advice waits for step 2, which comes from SetEndFollow and not from this class's own
// rules.
Routine FollowMe::MessageInstruction() {
  co_await Open(msgGoal, 12, 2.8f);
  co_await IntroShot();
  co_await UntilEngineRuns();
  Show(Controls().TutoPad);
  Show(Controls().TutoGaz);
  co_await Wait(8);
  co_await UntilAirborne(0);
  Say(msgWarning, 12);
  while (stepFollowing != 2) co_await Poll();
  Say(msg7);
  co_await UntilLandingSpeed(true);
  co_await BrakeAfterLanding(Flight::Ground, 1, msg8, true);
}

void FollowMe::Rules() {
  if (IsInEndTrigger && IsStoppedOn(Flight::Ground)) return MissionOK();
  // The leader gets its first goal only once the player's aircraft is moving, so it does not leave
  // him standing.
  if (stepFollowing == 0 && Aircraft().Speed01 > 0.04f) {
    stepFollowing = 1;
    myAi1->SetGoalAndGo(AircraftAICheck1);
  }
  // The gauge stays full up to 30 metres. After SetEndFollow this test no longer runs, so distance
  // cannot lose the mission during the landing.
  if (stepFollowing == 1) KeepUp(30);
}

void FollowMe::OnWin() {
  for (const Passenger& passenger : Passengers) passenger.LeaveAircraft();
  RespawnAtMission(62);
  Celebrate({msgOK, 4});
}

}  // namespace game
