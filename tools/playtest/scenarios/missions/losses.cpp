/*
 * Turns a table of deliberate blunders into scenarios, each of which must lose its mission for one
 * exact reason. A blunder function only has to bring the loss about; the shared routine arrives at
 * the mission, runs the blunder, waits for the lost state, and then checks the reason, the coins
 * and a fresh start. Blunders may return before the loss has happened, and may leave controls
 * held, because that routine waits and releases them.
 */
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/combat/hostage.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "game/core/mission_one.h"
#include "game/core/results/lost_gui.h"
#include "game/missions/driving/following.h"
#include "game/missions/flying/emergencies.h"
#include "game/missions/flying/flights.h"
#include "game/missions/flying/turrets.h"
#include "game/missions/on_foot/base_jumps.h"
#include "game/missions/on_foot/shootouts.h"
#include "game/player/control_manager.h"
#include "game/player/officer/character.h"
#include "playtest/autopilots/aim.h"
#include "playtest/autopilots/glide.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

bool IsLost() { return Config::Step == GameStepEnum::Lost; }

/// Gives the first input, which starts the clocks, and then does nothing.
void Dawdle(Play& play, MissionScript&) {
  WatchIntro(play);
  // A brief push forward counts as input; the empty hold afterwards releases it, so that nothing
  // more is done.
  Hold({.Vertical = 1});
  play.Wait(0.3f);
  Hold({});
}

void SkipFirstGate(Play& play, CheckpointRun& script) {
  WatchIntro(play);
  const Node& first = script.FirstCheck->Object();
  // The point lies 70 units to the side of the gate and 30 above it, in the gate's own axes, so
  // the gate is passed without being flown through. The next leg heads for the following gate
  // until the loss comes.
  HoverTo(play, first.PointToWorld({70, 30, 30}), {.Within = 20, .Settle = false});
  HoverTo(play, script.FirstCheck->nextCheck->Object().Position(), {.Within = 0, .Settle = false, .StopWhen = IsLost});
}

void StandInTheOpen(Play& play, ShootHideoutBoss& script) {
  WatchIntro(play);
  WalkTo(play, At(Place::Villa).Local(0, 0, -2), {.Within = 2, .StopWhen = Over(script)});
}

void ShootHostage(Play& play, ShootHideoutPresident& script) {
  WatchIntro(play);
  const Node& hostage = script.MyHostages->AllHostages.front()->Object();
  WalkTo(play, At(Place::ForestHideout).Local(-12, 0, -14));
  // The aim follows the hostage's current position, slightly raised, and yields no target once the
  // script has finished.
  ShootAt(play,
          [&] { return script.isFinnished ? std::nullopt : std::optional(hostage.Position() + Vec3::Up * 0.4f); });
}

void HoverUnderFire(Play& play, TurretHeli& script) {
  WatchIntro(play);
  HoverTo(play, script.AllTurret.front()->Object().Position() + Vec3{90, 40, 0}, {.Within = 0, .StopWhen = IsLost});
}

// A rocket met at more than the helicopter's crash speed wrecks it outright, whatever the mission's armour says.
void RaceUnderFire(Play& play, TurretHeli& script) {
  WatchIntro(play);
  const Vec3 turret = script.AllTurret.front()->Object().Position();
  // Even passes aim 400 units to one side of the turret and odd ones to the other, so from the
  // second pass on the helicopter crosses overhead at speed. No settling is asked for, as slowing
  // down would spoil the collision. Sixteen passes bound the attempt.
  for (int pass = 0; pass < 16 && !IsLost(); ++pass) {
    HoverTo(play, turret + Vec3{pass % 2 ? -400.f : 400.f, 20, 0}, {.Within = 40, .Settle = false, .StopWhen = IsLost});
  }
}

void ClimbIntoRadar(Play& play, MissionScript&) {
  WatchIntro(play);
  TakeOff(play, 300, {.StopWhen = IsLost});
}

void NeverOpenGlider(Play& play, BasejumpChekpoint& script) {
  RunOffEdge(play, script.StartPos->PointToWorld({0, 0, 60}));
  // The glider is opened and closed again a second later, so the officer drops from a glide with
  // no canopy.
  SetGlider(play, true);
  play.Wait(1);
  SetGlider(play, false);
}

void Lurch(Play& play, TransportTraffic&) {
  WatchIntro(play);
  TakeOff(play, 90);
  // These controls stay held after the function returns; the caller releases them once the mission
  // is lost.
  Hold({.Horizontal = 1, .Thrust = 1});
}

void LandWithoutClearance(Play& play, Traffic&) {
  TakeOff(play);
  LandAircraft(play, At(Place::Runway14L));
}

/// Leaves the helicopter when its engine dies, and never opens the glider.
void JumpWithoutGlider(Play& play, EmergencyCopter& script) {
  HoverGates(play, script);
  play.Until("the failure", [&] { return script.stepWarning == 1; });
  play.Wait(1);
  play.Tap(Config::MyManageDialog->GetJumpOutCar->GetInChildren<Button>()->Object(), 20);
  play.Until("the fall", [] { return Config::MyCharacter->Status == Character::StatusEnum::Fall; });
}

// The blunder is stored as a solution whose solver is meant to fail. Its name completes the
// scenario's name, and the reason must equal the game's text exactly, punctuation included.
struct WayToLose {
  Solution Blunder;
  const char* Reason;
};

// Mission 22 appears twice because its two blunders end with different reasons, so they also need
// different names.
const WayToLose WaysToLose[] = {
    {{11, "clock", Dawdle}, "你太慢了..."},
    {{12, "left-behind", Dawdle}, "你被甩了。.."},
    {{13, "missed-gate", SkipFirstGate}, "你错过了一个检查站。.."},
    {{22, "shot-down", HoverUnderFire}, "被火箭击毁"},
    {{22, "shot-down-at-speed", RaceUnderFire}, "你的直升机毁了"},
    {{33, "fugitives-escape", Dawdle}, "敌人逃跑了。.."},
    {{41, "seen-by-radar", ClimbIntoRadar}, "您已被雷达探测到"},
    {{53, "hurt-hostages", ShootHostage}, "你伤害了太多人质。.."},
    {{64, "officer-shot", StandInTheOpen}, "你失败了"},
    {{73, "outraced", Dawdle}, "你必须完成第一或第二。.."},
    {{78, "beaten-at-sea", Dawdle}, "你必须获得第一名。.."},
    {{87, "jump-without-glider", JumpWithoutGlider}, "你失败了"},
    {{95, "no-clearance", LandWithoutClearance}, "你不被允许降落。。。"},
    {{96, "rough-flight", Lurch}, "Piloting are not smooth enough!"},
    {{106, "fall", NeverOpenGlider}, "你失败了"},
};

/// Loses, and checks that nothing is paid and that the mission can be begun again.
void Lose(Play& play, const WayToLose& way) {
  MissionScript& script = ArriveAt(play, way.Blunder.Id);
  MissionOne& record = *Config::MyAirplaneMaps->CurrentMission;
  // Read before the blunder, so that any payment made during the loss shows up as a difference.
  const int coins = Config::COINS;
  way.Blunder.Solve(play, script);
  play.Until("the loss", IsLost, 220);
  Hold({});
  // The state is checked after five more seconds, so a late win or payment would be noticed too.
  play.Wait(5);
  play.Shot("lost");
  play.Expect(Config::MyAirplaneMaps->LostExplication == way.Reason,
              Format("another reason than \"{}\"", Config::MyAirplaneMaps->LostExplication));
  play.Expect(IsLost() && Config::COINS == coins, "the loss to stand");
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtRetryMission);
  play.Expect(Clock::Scale() == 1 && Config::MyControl->goNosButton->IsActiveSelf(), "the world to be whole again");
  // Starting the same mission again proves that the loss left it playable.
  BeginMission(play, record);
}

// The scenarios keep references to the table's rows. That works because the table has static
// lifetime, and it must stay defined above this list.
const std::vector<Scenario> losses = [] {
  std::vector<Scenario> all;
  for (const WayToLose& way : WaysToLose)
    all.emplace_back("lose/" + way.Blunder.Name, 500, [&way](Play& play) { Lose(play, way); });
  return all;
}();

}  // namespace
}  // namespace playtest
