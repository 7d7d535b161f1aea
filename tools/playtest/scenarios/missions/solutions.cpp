/*
 * Prepares the save, starts a mission and plays the manoeuvres that several missions have in
 * common. ArriveAt comes first: it stores the earlier wins, enters the world, gives a novice the
 * matching rank and begins the mission. The steps after it work on the live script, mostly through
 * autopilots that steer until a condition read from the script, a gate or a target holds. Many of
 * those conditions capture by reference, so they are for use only while the mission's objects and
 * the calling function last.
 */
#include "playtest/scenarios/missions/solutions.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/cargo.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/officer/character.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/tools/aimant.h"
#include "playtest/autopilots/glide.h"

namespace playtest {

// Adds up the RankPrice of the story missions with a lower id: for mission 14 those of 11, 12 and
// 13. The mission manager must exist already, so the world has to be entered first. "highrank" can
// only grow: with 900 stored and 600 points it stays at 900.
void TakeRankOfStory(Play& play, int missionId) {
  int points = 0;
  for (const Solution& earlier : StorySolutions()) {
    if (earlier.Id < missionId) points += Config::myMissionManager->GetMissionById(earlier.Id)->RankPrice;
  }
  play.Restart([points] {
    Preferences::SetInt("rank", points);
    Preferences::SetInt("highrank", Max(Preferences::GetInt("highrank"), points));
  });
  PressPlay(play);
}

MissionScript& ArriveAt(Play& play, int missionId) {
  for (const Solution& earlier : StorySolutions()) {
    // Stored before the world is entered, so that the game starts with these wins in place.
    if (earlier.Id < missionId) Preferences::SetInt(Format("mission_{}", earlier.Id), 3);
  }
  EnterWorld(play);
  if (IsNovice()) TakeRankOfStory(play, missionId);
  // Looked up after the possible restart for a novice, not before it, so that the reference
  // belongs to the world now running.
  MissionOne& mission = *Config::myMissionManager->GetMissionById(missionId);
  PlaceOfficer(play, *mission.mySpawn->SpawnCharacter);
  play.Shot("start");
  return BeginMission(play, mission);
}

void WatchIntro(Play& play) {
  const Ref<Node> controls = Config::MyControl->CanvasAllControl;
  play.Wait(0.3f);
  // Whichever comes first within 20 seconds ends this wait. The picture is taken only if it was
  // the camera's move; a mission whose controls come straight back skips it.
  if (play.Within(20, [&] { return controls->IsActive() || Config::MyCamera->isDecroching; }) &&
      Config::MyCamera->isDecroching) {
    play.Wait(1.5f);
    play.Shot("intro");
  }
  play.Until(
      "the controls to come back", [&] { return controls->IsActive() && !Config::MyCamera->isDecroching; }, 30);
}

// Stays false while the game's step is Lost, even if the script has finished, so a lost mission
// does not pass for a won one. The script is held by reference and must outlive the condition.
Condition Over(MissionScript& script) {
  return [&script] { return script.isFinnished && Config::Step != GameStepEnum::Lost; };
}

void HoverGates(Play& play, CheckpointRun& course) {
  // The course itself says when a gate is passed: NextGate moves on, which stops the approach and
  // gives the loop its next goal. A null gate ends the course.
  while (const Ref<CheckOne> gate = course.NextGate()) {
    HoverTo(play, gate->Object().Position(),
            {.Within = 0, .Settle = false, .Clearance = 18, .StopWhen = [&] { return course.NextGate() != gate; }});
    play.Shot("gate");
  }
}

void FlyGates(Play& play, CheckpointRun& course, float clearance) {
  while (const Ref<CheckOne> gate = course.NextGate()) {
    FlyTo(play, gate->Object().Position(),
          {.Within = 0, .Clearance = clearance, .StopWhen = [&] { return course.NextGate() != gate; }});
    play.Shot("gate");
  }
}

void GlideGates(Play& play, CheckpointRun& course) {
  while (const Ref<CheckOne> gate = course.NextGate()) {
    const auto passed = [&] { return course.NextGate() != gate; };
    GlideThrough(play, gate->Object().Position(), passed);
    play.Shot("gate");
    // The glide can end just before the course has counted the gate. Without this wait the loop
    // could get the same gate again and turn back for it.
    play.Until(Format("the gate at {} to count", Describe(gate->Object().Position())), passed, 1);
  }
}

// Follows the nextCheck links without changing the course. Each gate gives a point 25 before it
// and one 25 behind it on its own axis, so the line crosses it squarely. Two gates make five
// points, with the vehicle's own.
Path LineThroughGates(const CheckpointRun& course) {
  std::vector<Vec3> points{OwnVehicle().Position()};
  for (Ref<CheckOne> gate = course.NextGate(); gate; gate = gate->nextCheck) {
    for (const float ahead : {-25.f, 25.f}) points.push_back(gate->Object().PointToWorld({0, 0, ahead}));
  }
  return Path(points);
}

void FireRocket() {
  constexpr int Finger = 8;
  const CtrlButton& button = *Config::MyControl->goActionHeliFireBT;
  // Strafe calls this at each step while the nose is on the target, so a button that is hidden or
  // off is simply left alone.
  if (!button.Object().IsActive() || !button.onOff) return;
  Hand::PointerDown(Finger, button.Object().Get<Frame>()->ScreenPoint());
  Hand::PointerUp(Finger);
}

// Each pass begins 260 back along the heading and 52 above the target (260 * 0.2), then descends
// on that slope towards it. The pass is broken off nearer than 70, and a sixth pass is not
// allowed.
void Strafe(Play& play, const std::function<Vec3()>& target, float heading, const Condition& destroyed) {
  constexpr float Slope = 0.2f, Entry = 260, BreakOff = 70;
  for (int pass = 0; !destroyed(); ++pass) {
    play.Expect(pass < 5, "the target to be destroyed within five passes");
    HoverTo(play, target() - DirectionOf(heading) * Entry + Vec3::Up * Entry * Slope,
            {.Within = 35, .Settle = false, .StopWhen = destroyed});
    // The floor for the whole pass: 12 above the highest thing on the way. The line stops 30 short
    // of the target, so that the target's own height does not count.
    const float lowest =
        HighestBetween(OwnVehicle().Position(), MoveTowards(target(), OwnVehicle().Position(), 30)) + 12;
    Pilot(play, "a firing pass", 60, destroyed, [&] {
      const Vec3 position = OwnVehicle().Position(), offset = target() - position;
      const float distance = offset.Flat().Length(), bearing = Abs(BearingTo(target()));
      // Moves forward only when the nose is within 15 degrees of the target, and turns on the spot
      // otherwise. The climb brings him back to the slope: at a distance of 100 and 30 above the
      // target it is -30 + 20 = -10, held to -6, unless the floor asks for more height.
      SteerHelicopter(offset.Flat().Normalized() * (bearing < 15 ? 22 : 0) +
                          Vec3::Up * Clamp(Max(offset.y + distance * Slope, lowest - position.y), -6, 6),
                      target());
      if (bearing < 3) FireRocket();
      return distance < BreakOff;
    });
    play.Shot("attack");
  }
}

void RamFugitives(Play& play, RamMission& chase) {
  WatchIntro(play);
  auto targets = chase.Object().GetAllInChildren<RamTarget>();
  // Nearest first, as things stand after the intro. The order is not renewed during the chase.
  std::ranges::sort(targets, {},
                    [](const auto& target) { return Distance(target->Object().Position(), OwnVehicle().Position()); });
  for (const auto& target : targets) {
    Ram(play, target->Object(), [&] { return target->isDead; });
    play.Shot("rammed");
  }
}

void CarryLoad(Play& play, DockerMission& job) {
  WatchIntro(play);
  const Ref<CanMagnet> load = job.Object().GetInChildren<CanMagnet>();
  std::size_t mostHeld = 0;
  // Counts for as long as the handle is kept, so it must live until the bonus line is judged
  // below.
  const auto heldWatch = play.EachFrame([&] { mostHeld = std::max(mostHeld, job.MyAimant->AttachedObj.size()); });
  const auto lower = [&](const char* what, Vec3 over, const Condition& done) {
    Pilot(play, what, 40, done, [&] {
      // Sinks at 1.8 while half of the sideways error is taken as speed: 4 off gives 2. Looking at
      // a point straight ahead keeps the heading.
      SteerHelicopter((over - OwnVehicle().Position()).Flat() * 0.5f + Vec3::Down * 1.8f,
                      OwnVehicle().PointToWorld({0, 0, 100}));
      return false;
    });
  };
  HoverTo(play, load->Object().Position() + Vec3::Up * 22, {.Within = 2, .Clearance = 34});
  lower("picking the load up", load->Object().Position(), [&] { return job.MyAimant->isMagnet; });
  play.Shot("load");
  const Vec3 platform = PositionOf(job.DestinationPos2);
  HoverTo(play, platform + Vec3::Up * 26, {.Within = 2, .Clearance = 38});
  // Ends less than 12 above the platform, since the load hangs below the helicopter; only then is
  // the button tapped.
  lower("lowering the load", platform, [&] { return OwnVehicle().Position().y < platform.y + 12; });
  play.Tap(Config::MyControl->goActionHeliDockerBT->Object());
  play.Until(
      "the load to be delivered", [&] { return job.isMissionOK; }, 8);
  // The bonus line speaks only of two loads that hung from the magnet together, and of nothing before that.
  play.Expect(
      play.Shows("containers simultaneous") == (mostHeld > 1),
      mostHeld > 1 ? "word of the two loads held together" : "no word of two loads while one was carried at a time");
  LandHelicopter(play, PositionOf(job.DestinationPos3));
}

}  // namespace playtest
