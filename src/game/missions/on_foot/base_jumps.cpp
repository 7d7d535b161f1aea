/*
 * Runs missions in which the officer falls, opens a glider, flies through gates and lands.
 * `GlideRun` holds the common part: its routines hang him in the air until the glider is open and
 * then coach the flight, while `Rules` judges the landing. `CanLose` and `isMissionOK` carry the
 * state between them. The missions differ in how the jump begins; `JumpTraining` first has the
 * player climb in a helicopter, with `stepGame` going from 0 to 2.
 */
#include "game/missions/on_foot/base_jumps.h"

#include "game/missions/script_tools.h"
#include "game/player/officer/body_effects.h"
#include "packages/driving/ai_driver.h"

namespace game {

using namespace script;

namespace {

void SetRestView(float pitch) {
  Cam().rotateViewZero = {pitch, 0, 0};
  Cam().setResetView(true, true);
}

std::string OrangeStarLine(int collected) { return Format("收集星星：<color=orange>{} / 2</color>", collected); }

}  // namespace

void GlideRun::TuneGlider() {
  Officer().SetDragGlider(3);
  Officer().SetDragFall({1.5f, 1.1f});
}

void GlideRun::Rules() {
  if (Officer().Status != Stance::Ground) return;
  // `CanLose` stays false until the glider has opened, so standing on the ground before the jump
  // loses nothing. Once the gates are done, a landing outside the end zone isn't a loss either:
  // the run stays open until he gets there.
  if (CanLose && !isMissionOK) MissionFAILED(MissedGate);
  if (isMissionOK && IsInEndTrigger) MissionOK();
}

void GlideRun::OnCourseDone() {
  isMissionOK = true;
  Lead(DestinationPos);
  Blink(myHelipadWarn, true);
}

void GlideRun::OnStop() {
  // The run may end while he still hangs, and the routine that would release him has been stopped
  // by then.
  if (hanging) Hang(false);
}

void GlideRun::Hang(bool on) {
  hanging = on;
  // The officer is tested because `OnStop` can also come from `OnDestroy`, which doesn't check
  // that he still exists.
  if (Config::MyCharacter) Officer().body->SetKinematic(on);
}

Routine GlideRun::HangUntilGliding() {
  Say(msg2);
  // A kinematic body isn't moved by gravity, so the player can take his time to open the glider.
  Hang(true);
  Show(Controls().TutoParaglider);
  co_await UntilOfficerIs(Stance::Paraglider);
  CanLose = true;
  Hang(false);
  Hide(Controls().TutoParaglider);
}

Routine GlideRun::CoachGlide(float shownFor, float wait, Text landing) {
  Say(msg3, shownFor);
  co_await Wait(wait);
  Show(Controls().TutoBasejump);
  Say(msg33, 6);
  co_await UntilOfficerIs(Stance::Fall);
  // The landing text needs both the fall and the last gate. `isMissionOK` stays set, so a course
  // finished earlier still counts.
  Hide(Controls().TutoBasejump);
  while (!isMissionOK) co_await Poll();
  Say(landing);
}

void BasejumpChekpoint::StartMission() {
  Officer().ForcePositionRotation(StartPos->Position(), StartPos->Forward());
  TuneGlider();
  StartCourse();
}

Routine BasejumpChekpoint::MessageInstruction() {
  Say(msg1, 6);
  co_await UntilOfficerIs(Stance::Fall);
  co_await HangUntilGliding();
  co_await CoachGlide(6, 23, msg4);
}

void BasejumpChekpoint::OnWin() { Celebrate({msgOK, 2.5f}); }
void BasejumpChekpoint::RefreshStarLine() { Hud().SetScore(OrangeStarLine(NbStars)); }

void BasejumpBuilding::StartMission() {
  Officer().SetPosition(StartPos);
  TuneGlider();
  StartCourse();
  Show(DecorIntro);
  Hide(DestinationPos);
  for (const auto& car : AllIA) {
    LineUp(*car);
    Hide(car->Object().Find("Fleche"));
  }
}

Routine BasejumpBuilding::MessageInstruction() {
  co_await Open(msgIntro, 0, 2.4f);
  for (const Passenger& runner : Runners) runner.Board(true);
  co_await IntroShot();
  Hide(DecorIntro);
  Say(msg1, 6);
  co_await UntilOfficerIs(Stance::Fall);
  co_await HangUntilGliding();
  SetRestView(5);
  for (const auto& car : AllIA) {
    // The cars are released only now, so their drive starts together with the glide, however long
    // the player has hung in the air.
    car->Car().canControl = true;
    Show(car->Object().Find("Fleche"));
  }
  co_await CoachGlide(6, 14, msg4);
  co_await UntilOfficerIs(Stance::Ground);
  SetRestView(0);
}

// `WonAtOnce` is false, so the game step isn't set to won here, and a loss in the next 2.5 s still
// stands.
void BasejumpBuilding::OnWin() { Celebrate({msgOK, 2.5f, false}); }

void BasejumpBuilding::OnStop() {
  // This override replaces the base version, so without the call an officer left hanging would
  // stay frozen.
  GlideRun::OnStop();
  // The routine resets the view itself after the landing, but a run that ends sooner never gets
  // there.
  SetRestView(0);
}

void BasejumpBuilding::RefreshStarLine() { Hud().SetScore(OrangeStarLine(NbStars)); }

void JumpTraining::StartMission() {
  Map().SetDesitination(DestinationPos);
  Heli().JumpDirection = DestinationPos;
  Heli().JumpDontCrash = true;
  TuneGlider();
}

Routine JumpTraining::MessageInstruction() {
  co_await Open(msg1, 0, 3);
  co_await IntroShot(1.3f);
  Say(msg11);
  Show(Controls().TutoMissionLabel1);
  while (stepGame == 0) co_await Poll();
  Hide(Controls().TutoMissionLabel1);
  OfferJump();
  Show(Controls().TutoJumpOut);
  Say(msg111, 8);
  while (!IsOnFoot()) co_await NextFrame();
  Hide(Controls().TutoJumpOut);
  co_await UntilOfficerIs(Stance::Fall);
  stepGame = 2;
  co_await HangUntilGliding();
  co_await CoachGlide(10, 20, msg4);
}

void JumpTraining::Always() {
  // `Always` keeps running after the end, when the helicopter may already have been destroyed by
  // `OnWin`.
  if (isFinnished) return;
  // The altitude is the helicopter's while `stepGame` is 0 and the officer's once it is 2. In
  // between the line isn't refreshed.
  if (stepGame == 2) ShowAltitude(Officer().myOmbre->HeightAboveGround());
  if (!Controls().MyHeli) return;
  if (stepGame > 0) return Heli().InputResetSoft();
  ShowAltitude(Heli().GroundHit.Distance);
  Heli().InputResetSoftTurn();
}

// For display only: a distance of 51 gives 50 on screen, but it is `EventGetAltitude` that moves
// the mission on.
void JumpTraining::ShowAltitude(float groundDistance) const {
  Hud().SetScore(Format("Altitude : <color=orange>{}</color> / {}m", Fixed(groundDistance - 1), ReachALtitude));
}

void JumpTraining::EventGetAltitude(bool yes) {
  // Only the first entry counts; leaving the zone or coming back changes nothing.
  if (!yes || stepGame != 0) return;
  stepGame = 1;
  StartCourse(false);
  Maps().audioOK->Play();
  Hide(ReachAltitude);
}

void JumpTraining::OnWin() {
  Celebrate({msgOK, 2.5f});
  if (Controls().MyHeli) Heli().Object().Parent()->Destroy();
  // Cleared so that code which tests `MyHeli`, such as `Always`, doesn't reach for the destroyed
  // helicopter.
  Controls().MyHeli = {};
}

}  // namespace game
