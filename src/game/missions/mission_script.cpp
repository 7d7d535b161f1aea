/*
 * Takes a mission from its first running frame to a single end. `OnFrame` starts it once, then
 * watches for a loss from outside, the officer's death and the mission's own `Rules`. A win or a
 * failure passes through `MissionSTOP`, which lets only the first one in and cleans up before
 * `OnWin` or `OnLoss` is called. `Celebrate` then plays the closing moments with delayed calls.
 */
#include "game/missions/mission_script.h"

#include "game/combat/weapons/guns_manager.h"
#include "game/core/hud/checklist.h"
#include "game/core/manage_mission.h"
#include "game/missions/script_tools.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/movers/movers.h"

namespace game {

using namespace script;

namespace {
constexpr float LateMessageDelay = 1.5f;  // seconds
}

void MissionScript::OnFrame() {
  if (!onceStartMission && Config::MissionStep == MissionStepEnum::Running) {
    onceStartMission = true;
    Map().SetStar1(Star1Pos);
    Map().SetStar2(Star2Pos);
    RefreshStarLine();
    // The set-up comes before the routine, whose texts and waits build on it.
    StartMission();
    StartRoutine(MessageInstruction());
    if (myCheckList) myCheckList->StartChecklist();
  }
  if (!onceStartMission) return;
  if (Config::Step == GameStepEnum::Lost) {
    // Lost from outside, maybe even during a closing scene.
    MissionSTOP();
    // Repeated here because `MissionSTOP` returns early when the run has already ended, and the
    // win screen that `Celebrate` has scheduled must not open after a loss.
    StopAllRoutines();
    CancelAllCalls();
    Maps().winGetStar = 0;
    return;
  }
  if (Config::MissionStep == MissionStepEnum::Ended) MissionSTOP();
  Always();
  // Checked before `Rules`: a failure sets `isFinnished`, so a dead officer can't win in the same
  // frame.
  if (!isFinnished && Config::IsPlayingOrReady() && Officer().IsDead()) MissionFAILED(OfficerDead);
  if (IsPlaying()) Rules();
}

void MissionScript::OnDestroy() {
  // `OnStop` gives things back to these shared objects, so it is skipped when they are already
  // gone, as when the whole world is torn down.
  const bool worldGoesOn = Config::MyControl && Config::MyManageDialog && Config::MyCamera && Config::MyAirplaneMaps &&
                           Config::MyGunsManager;
  if (onceStartMission && !stopped && worldGoesOn) OnStop();
}

void MissionScript::MissionSTOP() {
  if (std::exchange(stopped, true)) return;
  isFinnished = true;
  // Old calls are cancelled before `OnWin` runs, so those that `Celebrate` schedules there
  // survive.
  StopAllRoutines();
  CancelAllCalls();
  if (myCheckList) myCheckList->StopAllRoutines();
  Blink(myHelipadWarn, false);
  Controls().HideTuto();
  Officer().StopCharacter();
  OnStop();
}

void MissionScript::MissionOK() {
  if (stopped || Config::Step == GameStepEnum::Lost) return;
  MissionSTOP();
  ShowControls(false);
  FaceExit();
  OnWin();
}

void MissionScript::MissionFAILED(const std::string& reason) {
  if (stopped || Config::Step == GameStepEnum::Lost) return;
  MissionSTOP();
  Maps().LostExplication = reason;
  Config::LostDirectShow = losesAtOnce;
  Config::myMissionManager->LostMission();
  OnLoss();
}

void MissionScript::Celebrate(const Ending& ending) {
  if (ending.Sound) Maps().audioOK->Play();
  // Kept in a field because the delayed call to `LastMSG` takes no argument.
  lastMessage = ending.Message;
  if (ending.LateMessage) {
    CallAfter(LateMessageDelay, &MissionScript::LastMSG);
  } else {
    LastMSG();
  }
  // The delay counts from now and not from the message: with the default 3 s, a late message at
  // 1.5 s is up for 1.5 s before the win screen.
  CallAfter(ending.Delay, &MissionScript::ShowWin);
  if (ending.WonAtOnce) Config::Step = GameStepEnum::Won;
  StopVehicle();
}

void MissionScript::LastMSG() { Say(lastMessage); }

void MissionScript::ShowWin() {
  if (Config::Step != GameStepEnum::Lost) Config::myMissionManager->WinMission();
}

void MissionScript::EventGetStar1() {
  Map().SetStar1({});
  CollectStar();
}

void MissionScript::EventGetStar2() {
  Map().SetStar2({});
  CollectStar();
}

void MissionScript::CollectStar() {
  ++NbStars;
  ++Maps().winGetStar;
  Maps().audioLink->Play();
  RefreshStarLine();
}

bool MissionScript::CountDown(float& secondsLeft, Text reason) {
  // Stops at 0: with 0.01 s left, a frame of 0.02 s gives 0 and not -0.01.
  secondsLeft = Max(0, secondsLeft - Clock::Delta());
  lastSecondsLeft = secondsLeft;
  if (secondsLeft <= 0) MissionFAILED(reason);
  return secondsLeft > 0;
}

void MissionScript::FaceExit() const {
  const Ref<VehiclePhysics> vehicle = Controls().MyVehicle;
  if (!WinSpawnCharacter || !vehicle) return;
  Node& exit = *vehicle->goCharacterInterractiveCar->GetInChildren<InteractiveObject>()->FinalOutPos;
  // Only the level part of the direction counts, so the officer stays upright when the target is
  // higher or lower.
  exit.SetRotation(Quat::Look((WinSpawnCharacter->Position() - exit.Position()).Flat()));
}

Routine MissionScript::Open(Text text, float shownFor, float wait) {
  Hide(Controls().TutoStartHeli);
  co_await WaitFrames(3);
  ShowControls(false);
  Say(text, shownFor);
  co_await Wait(wait);
}

void MissionScript::CutAway() const {
  Cam().DecrocheAndGo(CameraPosIntro->Position(), CameraLookIntro, true);
  Maps().audioCameraSlow->Play();
}

Routine MissionScript::IntroShot(float seconds) {
  CutAway();
  if (seconds > 0) {
    co_await Wait(seconds);
  } else {
    co_await UntilShotEnds();
  }
  ShowControls(true);
}

void Passenger::Board(bool run) const { Walker->SetGoalAndGo(ManGetIn, true, run); }
void Passenger::Leave() const { Walker->SetGoalAndGo(ManGetOut, false); }

void Passenger::LeaveAircraft() const {
  const Node& aircraft = Aircraft().Object();
  // Moving the parent shifts the whole path at once. It has to happen before `Leave` sends him
  // off.
  ManGetOut->Object().Parent()->SetPose(
      {aircraft.Position() + Vec3::Down * Aircraft().SpawnYOffset, aircraft.Rotation()});
  Leave();
}

}  // namespace game
