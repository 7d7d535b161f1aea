/*
 * Runs three breakdown flights, one by helicopter and two by airliner, around one shared number,
 * stepWarning. It rises from -1 to 0 once the flight is under way and to 1 when RaiseAlarm
 * announces the failure. The message routines run beside Rules and wait in UntilFailure for that
 * 1, so the failure itself paces the texts. The helicopter fails after its course is done, the
 * airliners a set time after take-off, and Rules then watches for the ending.
 */
#include "game/missions/flying/emergencies.h"

#include "engine/animation/animator.h"
#include "game/missions/script_tools.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/turbulence.h"

namespace game {

using namespace script;

void Emergency::OnStart() { Hide(SmokeEffect); }
void Emergency::RefreshStarLine() { Hud().SetScore(StarLine(NbStars, 1)); }

// Setting stepWarning to 1 releases the routine waiting in UntilFailure and lets the smoke follow
// the vehicle, so each ActiveWarning has to come through here.
void Emergency::RaiseAlarm(float alarmDelay) {
  stepWarning = 1;
  Show(SmokeEffect);
  audioWarning->PlayDelayed(alarmDelay);
}

void Emergency::StopWarning() { Silence(audioWarning); }

Routine Emergency::UntilFailure() {
  while (stepWarning != 1) co_await Poll();
}

void EmergencyCopter::StartMission() {
  Map().SetDesitination(DestinationPos1);
  leadsToGates = false;
  StartCourse(false);
  Cam().ChangeCameraAngle(8);
  Heli().JumpDirection = DestinationPos1;
  Heli().MissionReduceTurn = 0.63f;
}

Routine EmergencyCopter::MessageInstruction() {
  Say(msgGoal);
  co_await Wait(6);
  Say(msgGoodFlight, 6);
  co_await UntilFailure();
  Say(msgWarning);
  co_await Wait(6);
  Say(msgWarning1);
  co_await Wait(7);
  Say(msgWarning2);
  while (Officer().Status != Stance::Fall && Officer().Status != Stance::Paraglider) co_await Poll();
  Say(msgJumped, 8);
}

void EmergencyCopter::OnCourseDone() {
  CallAfter(2, &EmergencyCopter::ActiveWarning);
  Blink(myHelipadWarn, true);
}

void EmergencyCopter::ActiveWarning() {
  RaiseAlarm(0.8f);
  audioDetach->Play();
  Heli().StartEngine(false);
  Heli().EngineFailure();
  Heli().SetMaxSpeed(20);
  Heli().Object().Add<TurbulenceHeli>().turbulenceForce = 1.5f;
  OfferJump();
  Cam().isShaking = true;
  Cam().speedShake = 2;
  Cam().ampShake = 0.2f;
}

void EmergencyCopter::Rules() {
  // Lifts the initial -1 to 0 on the first call and leaves a later 1 alone, so a failure is never
  // undone.
  stepWarning = std::max(stepWarning, 0);
  if (stepWarning == 1 && Controls().MyHeli) SmokeEffect->SetPose(Heli().Object().WorldPose());
  // Losing the helicopter does not end the mission: alarm and smoke stop, and the officer can
  // still win on foot in the end zone.
  if (!Controls().MyHeli || Heli().IsCrashed) {
    StopWarning();
    Hide(SmokeEffect);
  }
  if (IsInEndTrigger && Officer().Status == Stance::Ground) MissionOK();
}

void EmergencyCopter::OnWin() { Celebrate({msgOK}); }

// Replaces the base OnStop instead of extending it, so StopWarning is repeated here. The camera
// shake begun in ActiveWarning has to end too.
void EmergencyCopter::OnStop() {
  StopWarning();
  Hide(SmokeEffect);
  Cam().isShaking = false;
}

void AirlinerEmergency::Fly(float secondsToFailure) {
  // Leaving -1 at once makes this a one-time step: landing and taking off again does not schedule
  // a second failure.
  if (stepWarning == -1 && Aircraft().Status == Flight::Fly) {
    stepWarning = 0;
    CallAfter(secondsToFailure, &AirlinerEmergency::ActiveWarning);
  }
  if (stepWarning == 1)
    SmokeEffect->SetPose(Aircraft().Object().WorldPose()).SetActive(Config::Quality != QualityEnum::Low);
}

Routine AirlinerEmergency::Depart(Text goal) {
  Lead(DestinationPos1, DestinationPos2);
  Say(goal);
  co_await UntilAircraftIs(Flight::Fly);
  Say(msgGoodFlight, 8);
  co_await UntilFailure();
}

Routine EmergencyEngine::MessageInstruction() {
  co_await Depart(msgGoal);
  Say(msgWarning);
  co_await Wait(8);
  Say(msgWarning1);
  co_await Wait(14);
  // Comes 22 seconds after the first warning (8 + 14), which leaves the player time to try a
  // restart.
  Lead(LandSpecificRunway ? DestinationPos2 : nullptr, DestinationPos1);
  Say(msgWarning2);
  co_await BrakeAfterLanding(Flight::Ground, 1, msgBrake, false);
}

void EmergencyEngine::ActiveWarning() {
  RaiseAlarm(0.8f);
  audioDetach->Play();
  Aircraft().MyEngine->OnClickStopEngine(true);
  Aircraft().MyEngine->isFailure = true;
  Aircraft().SetMaxSpeed(80);
}

void EmergencyEngine::Rules() {
  Fly(TimeleftFailure);
  // A stop before the failure decides nothing. After it, a stop outside the end zone loses, unless
  // LandSpecificRunway is false.
  if (stepWarning != 1 || !IsStoppedOn(Flight::Ground)) return;
  IsInEndTrigger || !LandSpecificRunway ? MissionOK() : MissionFAILED("You cannot land here...");
}

void EmergencyEngine::OnWin() {
  if (!LandSpecificRunway) RespawnNearby();
  Aircraft().MyEngine->isFailure = false;
  Celebrate({msgOK});
}

void EmergencyLanding::StartMission() { Aircraft().SetHasWaterLanding(); }

Routine EmergencyLanding::MessageInstruction() {
  co_await Depart(msgGoal);
  Say(msgWarning);
  co_await Wait(8);
  Say(msgWarning2);
  co_await BrakeAfterLanding(Flight::Water, 1, msgBrake, false);
}

void EmergencyLanding::ActiveWarning() {
  RaiseAlarm(0);
  Lead(DestinationPos2, DestinationPos1);
  if (Aircraft().AnimGear) Aircraft().AnimGear->DestroyNow();
  StartRoutine(DetachGear());
}

Routine EmergencyLanding::DetachGear() {
  float pause = 0.7f;
  for (const auto& gear : Aircraft().allDestructibleGears) {
    const Node& aircraft = Aircraft().Object();
    gear->SetParent(aircraft.Parent());
    Body& body = gear->Add<Body>();
    // The forward push grows with speed: 20 at a Speed01 of 0.5, 40 at 1. The upward 6 is added in
    // world space, so a banked aircraft does not turn it sideways.
    body.AddForce(aircraft.DirectionToWorld({10.f * Utils::nbRandomSens(), 0, 40 * Aircraft().Speed01}) + Vec3::Up * 6,
                  ForceMode::Impulse);
    body.AddTorque(RandomSigns(Vec3::One), ForceMode::Impulse);
    audioDetach->Play();
    // The exchange returns the old pause and stores a shorter one, so the gears drop after gaps of
    // 0.7, 0.5 and 0.3 seconds.
    co_await Wait(std::exchange(pause, pause - 0.2f));
  }
}

void EmergencyLanding::Rules() {
  Fly(19);
  if (IsStoppedOn(Flight::Water)) MissionOK();
}

void EmergencyLanding::OnWin() {
  RespawnNearby();
  Celebrate({msgOK});
}

}  // namespace game
