/*
 * Runs three flying missions: a low seaplane run, a storm crossing and a first helicopter flight.
 * StartMission sets the scene and starts the gates, and OnCourseDone then leads the player to the
 * goal. MessageInstruction speaks the lines and mostly waits by polling, while Rules and the
 * trigger events change the state it polls. The two sides meet in fields such as isMissionOK and
 * MissionStep, so a changed value or order in one can leave the other waiting.
 */
#include "game/missions/flying/air_courses.h"

#include "game/missions/script_tools.h"
#include "game/vehicles/turbulence.h"
#include "game/world/weather_change.h"

namespace game {

using namespace script;

void LowFlightGauge::Start() {
  Hud().SetProgressBarLabel("nearground");
  Hud().SetProgressBar(1);
}

bool LowFlightGauge::Update(float limit) {
  // The height eases towards the measured distance, so one bump in the ground does not trip the
  // limit. With a limit of 30, a height of 15 shows a half-full bar, and 30 shows an empty one but
  // still passes, as the test is strict. The limit must not be zero, because the bar divides by
  // it.
  Height = Lerp(Height, Clamp(Aircraft().GroundHit.Distance - 1, 0, 9999), Clock::Delta());
  Hud().SetProgressBar(Clamp01(1 - Height / limit));
  return Height > limit;
}

void CheckMain::StartMission() {
  StartCourse();
  LowFlightGauge::Start();
}

Routine CheckMain::MessageInstruction() {
  co_await Open(msgGoal, 0, 3);
  Hide(Bag);
  co_await IntroShot(1.3f);
  Say(msgWarning, 10);
  while (!isMissionOK) co_await Poll();
  Say(msg7);
  co_await UntilLandingSpeed(false);
  co_await BrakeAfterLanding(Flight::Water, 1, msg8, true);
}

void CheckMain::Rules() {
  // The win is tested first and returns, so the radar check cannot fail the mission in the same
  // pass.
  if (isMissionOK && IsInEndTrigger && IsStoppedOn(Flight::Water)) return MissionOK();
  if (stepMission == 0) {
    if (currentAlt.Update(MaxDistance)) MissionFAILED("你被雷达探测到了。..");
  } else if (Aircraft().Status == Flight::Fly && !IsCallPending(&CheckMain::ActiveMission)) {
    CallAfter(2, &CheckMain::ActiveMission);
  }
}

void CheckMain::OnCourseDone() {
  isMissionOK = true;
  Lead(DestinationPos);
}

void CheckMain::OnWin() { Celebrate({msgOK, 4}); }

void TempestMain::StartMission() {
  Blink(myHelipadWarn, true);
  // Without a first gate the course counts as done at once, and the player is led straight to the
  // destination.
  FirstCheck ? StartCourse() : OnCourseDone();
  WeatherChange& weather = *Maps().myWeather;
  weather.StartStopWeatherAuto(false);
  weather.SetSpecificWeather(Config::WeatherEnum::LightRain);
  weather.SetSpecificTime(0.84f);
  if (Config::PlayerControl == Control::Airplane) {
    myTurbulence = Aircraft().Object().Get<Turbulence>();
    // The exchange stores the aircraft's own force while setting the storm's, so that OnStop can
    // put it back.
    initTurbulence = std::exchange(myTurbulence->turbulenceForce, MaxTurbulence);
  } else {
    myTurbulenceHeli = Heli().Object().Add<TurbulenceHeli>();
    myTurbulenceHeli->turbulenceForce = 0.4f;
  }
  Show(TempestFX);
}

Routine TempestMain::MessageInstruction() {
  Say(msgGoal);
  co_await Wait(8);
  if (myTurbulenceHeli) myTurbulenceHeli->turbulenceForce = 1;
  Say(msgWarning, 12);
}

void TempestMain::Rules() {
  // Near the goal the wind drops from 1 to 0.8. It stays there if the helicopter turns away again,
  // since nothing raises it after the message routine has done so.
  if (myTurbulenceHeli && ReduceTurbulenceRunway && Map().DestinationDist < 150)
    myTurbulenceHeli->turbulenceForce = 0.8f;
}

void TempestMain::OnCourseDone() { Lead(DestinationPos); }

void TempestMain::EventEndMission(bool yes) {
  IsInEndTrigger = yes;
  if (yes && HasStarted()) MissionOK();
}

void TempestMain::OnWin() {
  if (LandWater) RespawnNearby();
  Celebrate({msgOK});
}

void TempestMain::OnStop() {
  if (myTurbulence) myTurbulence->turbulenceForce = initTurbulence;
  if (myTurbulenceHeli) myTurbulenceHeli->SetEnabled(false);
}

void TempestMain::RefreshStarLine() { Hud().SetScore(StarLine(NbStars, TotalStars)); }

void TutorialHeli::OnCreate() { Hide(EndAnimGO); }

void TutorialHeli::StartMission() {
  StartCourse();
  Hud().SetScore(TimeLeftLine(TimeLeft));
  Heli().MissionReduceTurn = 0.9f;
  Hide(myDeploypadWarn);
  Hide(HelpArrowEnd);
}

Routine TutorialHeli::MessageInstruction() {
  co_await Open(msg1, 0, 4.5f);
  Say(msg2);
  co_await Wait(3);
  co_await IntroShot(2);
  co_await TeachTakeOff(msg3, msg10, msg4);
  Say(msg5, 10);
  while (!isMissionOK) co_await Poll();
  Say(msg7);
  while (MissionStep == 0) co_await Poll();
  Show(HelpArrowEnd);
  FaceExit();
  Say(msg8);
  co_await UntilOnFoot();
  while (MissionStep != 2) co_await Poll();
  Say(msg9, 5);
}

void TutorialHeli::OnCourseDone() {
  isMissionOK = true;
  Lead(DestinationPosCopter);
  Blink(myHelipadWarn, true);
}

// Being on foot is tested when the event arrives, so flying into the zone does not count.
void TutorialHeli::EventEndMissionDeploy(bool yes) { IsInEndTriggerDeploy = yes && IsOnFoot(); }

// MissionStep only moves forward, from 0 to 1 in Land and from 1 to 2 in LaunchEndAnim, which
// keeps either from running twice. The clock covers the walk as well as the flight.
void TutorialHeli::Rules() {
  if (isMissionOK && MissionStep == 0 && IsInEndTrigger && IsHeliDown()) Land();
  if (MissionStep == 1 && IsInEndTriggerDeploy) LaunchEndAnim();
  if (MissionStep > 0) {
    const bool mayLeave = Config::PlayerControl == Control::Helicopter && IsHeliDown();
    Show(Dialogs().GetOutCar, mayLeave);
    Show(Dialogs().TimeClock, !mayLeave);
  }
  if (MissionStep == 2) return;
  CountDown(TimeLeft, TookTooLong);
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

void TutorialHeli::Land() {
  MissionStep = 1;
  Lead(DestinationPosDeploy, myCopterWarn);
  Show(myDeploypadWarn);
  StopVehicle();
}

void TutorialHeli::LaunchEndAnim() {
  // Step 2 stops the countdown in Rules, so time cannot run out during the ten seconds before
  // MissionOK.
  MissionStep = 2;
  Maps().audioOK->Play();
  Hide(myDeploypadWarn);
  Hide(HelpArrowEnd);
  ShowControls(false);
  SetTraffic(false);
  Show(EndAnimGO);
  Officer().StopCharacter();
  Officer().SetPosition(CharacterPos);
  Officer().InputCrounch();
  Cam().DecrocheAndGoWhitoutSlow(CameraPos->Position(), CameraLook, 13.5f);
  CallAfter(10, &MissionScript::MissionOK);
}

void TutorialHeli::OnWin() { Celebrate({msgOK, 3.5f}); }

}  // namespace game
