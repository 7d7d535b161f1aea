/*
 * Holds three driving missions: two gate courses against the clock and a test of holding a high
 * speed. MessageInstruction tells the player what to do, while Rules runs the clock and refreshes
 * the display. The courses are won through OnCourseDone, the speed test in Rules itself.
 */
#include "game/missions/driving/courses.h"

#include "game/core/particle_system_extension.h"
#include "game/missions/script_tools.h"

namespace game {

using namespace script;

namespace {
constexpr float FastSeconds = 25;
}

void CheckpointCar::StartMission() {
  Hide(Controls().goNosButton);
  StartCourse();
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

Routine CheckpointCar::MessageInstruction() {
  co_await Open(msgGoal, 4, 2.4f);
  co_await IntroShot(1.5f);
  stepMission = true;
  Say(msgGoal2, 7);
}

// The clock stands still until MessageInstruction has finished the intro shot and set stepMission.
void CheckpointCar::Rules() {
  if (!stepMission) return;
  CountDown(TimeLeft, TookTooLong);
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

void CheckpointCar::EventTouchCone() {
  // Only the first touch is reported, and it doesn't fail the mission.
  if (isFinnished || std::exchange(isConeTouched, true)) return;
  Maps().audioKO->Play();
  Hud().SetScore("Touched Cone : <color=red>YES</color>");
}

void CheckpointCar::OnGatePassed() {
  // NextGate can't be empty here, as this hook is skipped after the last gate. The warning goes on
  // when the gate ahead is the last.
  if (!NextGate()->nextCheck) myHelipadWarn->setWarning(true);
}

void CheckpointCar::OnCourseDone() { MissionOK(); }

void CheckpointCar::OnWin() {
  StayInVehicle();
  myHelipadWarn->setWarning(false);
  Celebrate({msgOK});
}

void CheckpointCar::OnStop() { Show(Controls().goNosButton); }

void TutorialBoat::StartMission() {
  StartCourse(false);
  Hud().SetScore(TimeLeftLine(TimeLeft));
  StrengthenBoat();
}

Routine TutorialBoat::MessageInstruction() {
  co_await Open(msg1, 0, 3);
  co_await IntroShot(1.3f);
  Say(msg3, 5);
}

// The clock waits for the first gate, whose passing sets isStarted.
void TutorialBoat::Rules() {
  if (!isStarted) return;
  CountDown(TimeLeft, "Time is out...");
  Hud().SetScore(TimeLeftLine(TimeLeft));
}

void TutorialBoat::OnGatePassed() { isStarted = true; }
void TutorialBoat::OnCourseDone() { MissionOK(); }

void TutorialBoat::OnWin() {
  RespawnNearby();
  Celebrate({.Message = msgOK, .Sound = false});
}

void ReachSpeed::StartMission() {
  Hide(Controls().goNosButton);
  SetSiren(true);
  Hud().SetScore2(TimeLeftLine(Timeleft) + "\n <size=18>200 km/h 持续 <color=orange>25s</color></size>");
  Hud().SetProgressBar(HighSpeedTime);
  Hud().SetProgressBarLabel("speed");
}

// The last message is held back until the player has been fast enough for the first time.
Routine ReachSpeed::MessageInstruction() {
  Say(msgIntro);
  co_await Wait(6);
  Say(msgIntro2, 6);
  while (HighSpeedTime == 0) co_await Poll();
  Say(msgGoal, 9);
}

void ReachSpeed::Rules() {
  if (!CountDown(Timeleft, TooSlow)) return;
  const Ref<VehiclePhysics> car = Controls().MyVehicle;
  const bool fast = car && car->Speed * car->coefRealVitesse >= HighSpeedReach;
  ShowFast(fast);
  // HighSpeedTime is a share from 0 to 1 that slowing down doesn't reduce: 10 s at speed make 0.4,
  // and the label shows 15 s to go.
  if (fast) HighSpeedTime += Clock::Delta() / FastSeconds;
  Hud().SetProgressBar(Clamp01(HighSpeedTime));
  Hud().SetScore2(Format("{}\n <size=18>{} 持续 <color=orange>{}</color></size>", TimeLeftLine(Timeleft),
                         fast ? "<color=lime>200 km/h</color>" : "200 km/h", Fixed(FastSeconds * (1 - HighSpeedTime))));
  if (HighSpeedTime >= 1) MissionOK();
}

// The sound is handled on every call, but the trail only when the state changes.
void ReachSpeed::ShowFast(bool fast) {
  fast ? Sustain(*audioDetection) : Silence(audioDetection);
  if (std::exchange(isSpeedTrailActive, fast) == fast || !Controls().MyCar) return;
  ParticleSystemExtension::EnableEmission(*Controls().MyCar->SpeedTrail, fast);
}

void ReachSpeed::OnWin() {
  StayInVehicle();
  Celebrate({msgOK, 4});
}

void ReachSpeed::OnStop() {
  Show(Controls().goNosButton);
  SetSiren(false);
  ShowFast(false);
}

}  // namespace game
