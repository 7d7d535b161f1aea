/*
 * Holds the winning solver for each side job and the table that ties mission ids to them. A solver
 * receives the play session and its mission's script, steers through the shared autopilots and
 * reads the script's own state to know when a stage is over. Control therefore runs in strict
 * sequence: a step blocks until its stop condition holds, and the next one relies on where the
 * vehicle or officer was left. Small helpers such as the jump and the circling flight are shared
 * between solvers.
 */
#include "engine/physics/physics.h"
#include "engine/ui/controls.h"
#include "game/core/hud/mission_gui.h"
#include "game/core/instructor.h"
#include "game/core/manage_dialog.h"
#include "game/missions/driving/courses.h"
#include "game/missions/driving/following.h"
#include "game/missions/driving/races.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/air_courses.h"
#include "game/missions/flying/cargo.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/flying/emergencies.h"
#include "game/missions/flying/fire_fighting.h"
#include "game/missions/flying/flights.h"
#include "game/missions/on_foot/base_jumps.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/officer/character.h"
#include "game/vehicles/movers/movers.h"
#include "game/vehicles/tools/bucket.h"
#include "packages/driving/ai_driver.h"
#include "playtest/autopilots/glide.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

void ClimbMountain(Play& play, CheckpointCar&) {
  WatchIntro(play);
  DriveTo(play, content::Roads().Route(Place::Lookout, Place::Summit).PointAt(40), {.StopAtEnd = false});
}

void WinRace(Play& play, Race& script) {
  play.Wait(6.6f);
  play.Shot("grid");
  std::vector<Vec3> way;
  for (const auto& waypoint : script.AllWaypoints) way.push_back(waypoint->Position());
  // The route gets one more point, 40 units ahead of the last waypoint along that waypoint's own
  // axis, so the car drives through the finish instead of ending its path on it.
  way.push_back(script.AllWaypoints.back()->PointToWorld({0, 0, 40}));
  DriveAlong(play, Path(way), {.Speed = 50, .StopAtEnd = false});
}

/// "Drive over 200 km/h": whoever reads it floors it.
void HoldSpeed(Play& play, ReachSpeed&) {
  DriveTo(play, At(Place::MotorwayNorth).Position, {.StopAtEnd = false, .FlatOut = true});
}

void ClearDebris(Play& play, DemolitionCarObject& script) {
  WatchIntro(play);
  for (const auto& pile : script.AllDestroyObject) {
    // A pile can vanish while it is being rammed. The condition therefore tests the reference
    // again before reading isDead, and counts a vanished pile as destroyed.
    if (pile) Ram(play, pile->Object(), [&] { return !pile || pile->isDead; });
  }
}

void JoinMotorcade(Play& play, FollowCar& script) {
  WatchIntro(play);
  const driving::AiDriver& car = *script.AllIA.front();
  DriveAlong(play, Path(car.Route),
             {.StopWhen = [&] { return car.isFinnished && script.IsInEndTrigger; }, .Behind = car.Object()});
}

void Slalom(Play& play, TutorialBoat& script) {
  WatchIntro(play);
  DriveAlong(play, LineThroughGates(script), {.StopAtEnd = false});
}

void LaySpikes(Play& play, TutorialHeli& script) {
  WatchIntro(play);
  HoverGates(play, script);
  LandHelicopter(play, PositionOf(script.DestinationPosCopter));
  GetOut(play);
  // The walk ends when the script reaches step 2, not on arrival, because the script decides when
  // the officer is close enough.
  WalkTo(play, PositionOf(script.DestinationPosDeploy), {.StopWhen = [&] { return script.MissionStep == 2; }});
  play.Wait(7);
  play.Shot("spikes");
}

void SaveChurch(Play& play, CanadairMain& script) {
  const Vec3 water = PositionOf(script.DestinationPos1);
  // The approach is made 16 units above the water, and the descent to 3.6 starts from there, so
  // the helicopter comes down over the spot rather than at a slant.
  HoverTo(play, water + Vec3::Up * 16);
  HoverTo(play, water + Vec3::Up * 3.6f,
          {.Within = 0, .StopWhen = [&] { return script.myBucket->FillwaterCL > 0.7f; }});
  for (const auto& fire : script.allChildren) {
    const Vec3 above = fire->Object().Position() + Vec3::Up * 24;
    HoverTo(play, above);
    play.Shot("blaze");
    // The bucket may still be pouring from the previous fire. The button is tapped just when it is
    // not, so a running drop gets no second press.
    if (!script.myBucket->isEjectWater) play.Tap(Config::MyControl->goActionHeliWaterBT->Object());
    HoverTo(play, above, {.Within = 0, .Seconds = 15, .StopWhen = [&] { return fire->isLife <= 0; }});
    play.Shot("fire");
  }
  LandHelicopter(play, PositionOf(script.DestinationPos3));
}

void Intercept(Play& play, DemolitionHeli& script) {
  const Ref<Node> aircraft = script.myAi1->Object();
  // Climbs 30 units straight up before the chase, which begins steering sideways at once.
  HoverTo(play, OwnVehicle().Position() + Vec3::Up * 30, {.Within = 6});
  Pilot(
      play, "intercepting", 180, [&] { return script.isMissionOK; },
      [&] {
        const Vec3 offset = aircraft->Position() + Vec3::Up * 4 - OwnVehicle().Position();
        const float distance = offset.Flat().Length();
        // The rockets fly where the nose points, and the nose dips with speed.
        const float heightError = offset.y - OwnVehicle().Forward().y * Min(distance, 60);
        // Closing speed grows with distance: 20 at 45 units, 32 at 75, and the cap of 45 from
        // 107.5 onwards. Nearer than 45 it falls off, down to 2 right at the target, so the
        // helicopter doesn't overshoot.
        const Vec3 chase = offset.Flat().Normalized() * Clamp(20 + (distance - 45) * 0.4f, 0, 45);
        // The second term keeps the helicopter from following its target into the ground. At a
        // height of 10 it asks for a climb of 15, limited to 10, even if the target is lower; at
        // 40 it gives -15, so the height error decides unless it is lower still.
        SteerHelicopter(chase + Vec3::Up * Clamp(Max(heightError, 25 - OwnVehicle().Position().y), -6, 10),
                        aircraft->Position());
        // All three limits must hold in the same step: range, height error and bearing. The step
        // then returns false, so a shot doesn't end the pursuit; isMissionOK does.
        if (distance < 75 && Abs(heightError) < 3 && Abs(BearingTo(aircraft->Position())) < 4) FireRocket();
        return false;
      });
  play.Shot("downed");
  LandHelicopter(play, PositionOf(script.DestinationPos));
}

void BlastRoad(Play& play, DemolitionHeliObject& script) {
  WatchIntro(play);
  for (const auto& pile : script.AllDestroyObject) {
    Strafe(
        play, [&] { return pile->Object().Position(); }, HeadingOf(pile->Object().Forward()),
        [&] { return pile->isDead; });
  }
  LandHelicopter(play, PositionOf(script.DestinationPos));
}

void JumpOut(Play& play) {
  play.Tap(Config::MyManageDialog->GetJumpOutCar->GetInChildren<Button>()->Object(), 20);
  // The glider is opened from a fall, so the status has to change first, and a further 0.8 seconds
  // pass before it opens.
  play.Until("the fall", [] { return Config::MyCharacter->Status == Character::StatusEnum::Fall; });
  play.Wait(0.8f);
  SetGlider(play, true);
}

void AbandonHelicopter(Play& play, EmergencyCopter& script) {
  HoverGates(play, script);
  play.Until("the failure", [&] { return script.stepWarning == 1; });
  play.Wait(1);
  play.Shot("failure in flight");
  JumpOut(play);
  GlideTo(play, PositionOf(script.DestinationPos1));
}

// The runway is a template argument, so each use in the table is a plain function of the same
// shape as the other solvers, though the flights differ in where they land.
template <Place Runway>
void FlyAndLand(Play& play, FlightMission&) {
  constexpr float GentleStick = 0.7f;
  WatchIntro(play);
  TakeOff(play, 20, {.Stick = GentleStick});
  play.Shot("climb");
  LandAircraft(play, At(Runway), {.Stick = GentleStick});
}

void Circle(Play& play, Vec3 centre, const Condition& until) {
  // The target is worked out anew from the aircraft's position, always 45 degrees further round
  // and 280 units from the centre. An aircraft on bearing 90 from the centre is sent to the point
  // on bearing 135, which moves on as it flies, so it keeps turning until the condition holds.
  const auto ahead = [&] { return centre + DirectionOf(HeadingOf(OwnVehicle().Position() - centre) + 45) * 280; };
  FlyTo(play, ahead, {.Within = 0, .StopWhen = until});
}

void TowBanner(Play& play, PubMain& script) {
  TakeOff(play);
  Circle(play, PositionOf(script.DestinationPosTourist) + Vec3::Up * 80, [&] { return script.BannerTimeLeft() <= 0; });
  play.Shot("banner");
  LandAircraft(play, At(Place::Lake).Moved(0, -200));
}

void AwaitClearance(Play& play, Traffic& script) {
  const Anchor runway = At(Place::Runway14L);
  TakeOff(play);
  // Landing has to wait for step 2: the same flight without this wait is how the losses provoke a
  // refused landing.
  Circle(play, runway.Local(0, 90, -450), [&] { return script.StepMission == 2; });
  LandAircraft(play, runway);
}

void DeliverBag(Play& play, CheckMain& script) {
  WatchIntro(play);
  TakeOff(play, 8);
  FlyGates(play, script);
  const Vec3 cove = PositionOf(script.DestinationPos);
  // The landing line runs from wherever the last gate left the aircraft towards the cove, so it
  // must be computed after the gates are flown; the final approach then needs little turning.
  const Anchor line{cove, HeadingOf(cove - OwnVehicle().Position())};
  LandAircraft(play, line.Moved(0, -110), {.Within = 120, .Clearance = 8}, 90);
}

void BombFire(Play& play, CanadairAircraft& script) {
  const Vec3 fire = PositionOf(script.DestinationPos1) + Vec3::Up * 90;
  StartEngine(play);
  // The bucket is filled before take-off, under partial thrust. No stop condition is passed; the
  // step's return value ends the run once the fill level is above 0.9.
  Pilot(play, "scooping", 60, {}, [&] {
    Hold({.Thrust = 0.55f});
    return script.myBucket->FillwaterCL > 0.9f;
  });
  TakeOff(play);
  FlyTo(play, fire, {.Within = 280});
  play.Shot("fire");
  // One pass flies in until the bucket is in the fire, taps to drop, carries on until it is out,
  // and taps the same button again. Passes repeat until the mission is won.
  while (!script.isMissionOK) {
    FlyTo(play, fire, {.StopWhen = [&] { return script.myBucket->isInFire; }});
    play.Tap(Config::MyControl->goActionAircraftBT->Object());
    play.Wait(2);
    play.Shot("drop");
    // Taken from the heading at the moment of the drop, so the way out continues the run instead
    // of turning over the fire.
    const Vec3 beyond = fire + OwnVehicle().Forward().Flat() * 450;
    FlyTo(play, beyond, {.Throttle = 0.3f, .StopWhen = [&] { return !script.myBucket->isInFire; }});
    play.Tap(Config::MyControl->goActionAircraftBT->Object());
    // Flying on to the far point leaves room to turn and line up for another pass. After a win
    // this is skipped and the landing follows directly.
    if (!script.isMissionOK) FlyTo(play, beyond);
  }
  LandAircraft(play, {PositionOf(script.DestinationPos2), 270});
}

void RideStorm(Play& play, TempestMain& script) {
  TakeOff(play);
  FlyGates(play, script);
  FlyTo(play, PositionOf(script.DestinationPos) + Vec3::Up * 70);
}

void GlideBack(Play& play, EmergencyEngine&) {
  TakeOff(play);
  LandAircraft(play, At(Place::Runway14L), {.Within = 110}, 700);
}

void Ditch(Play& play, EmergencyLanding& script) {
  TakeOff(play);
  LandAircraft(play, {PositionOf(script.DestinationPos2), 340}, {.Within = 110});
}

/// The altitude that the jump training shows is the officer's height above the ground beneath him.
void ExpectAltitudeReadout(Play& play) {
  const Vec3 officer = OfficerPosition();
  // The ray starts at the officer's position, so his own body is excepted; otherwise it could be
  // reported as the ground.
  const auto ground = Physics::Raycast(officer, Vec3::Down, 1000, {.Except = &*Config::MyCharacter->body});
  const std::string shown = Typewriter::WithoutColours(Config::MyManageDialog->myMissionGui->scoreTexte->Text);
  const std::size_t number = shown.find(':');
  play.Expect(ground && number != std::string::npos, Format("a ground and an altitude, not \"{}\"", shown));
  // The sums below need both the ground hit and the colon.
  if (!ground || number == std::string::npos) return;
  // The number is read from the text after the colon. With the officer at 151 and ground at 50,
  // the wanted altitude is 151 - 50 - 1 = 100, and a shown value from 99 to 101 passes.
  const float wanted = officer.y - ground->Point.y - 1, altitude = std::stof(shown.substr(number + 1));
  play.Expect(Abs(altitude - wanted) <= 1, Format("an altitude of {} m shown, not {}", Fixed(wanted), shown));
}

void TrainJump(Play& play, JumpTraining& script) {
  WatchIntro(play);
  StartRotor(play);
  // Full thrust is held until the script reports stage 1, since the jump comes next and needs the
  // height.
  Pilot(play, "climbing", 90, {}, [&] {
    Hold({.Thrust = 1});
    return script.stepGame == 1;
  });
  JumpOut(play);
  play.Wait(1);
  ExpectAltitudeReadout(play);
  GlideGates(play, script);
  GlideTo(play, PositionOf(script.DestinationPos));
}

void JumpOffCliff(Play& play, BasejumpChekpoint& script) {
  RunOffEdge(play, script.StartPos->PointToWorld({0, 0, 60}));
  SetGlider(play, true);
  GlideGates(play, script);
  GlideTo(play, PositionOf(script.DestinationPos));
}

}  // namespace

// The ids must stay in this table's order with the lowest first: the lookup by id treats anything
// below the first entry as a story mission. The names become part of scenario names.
std::vector<Solution> JobSolutions() {
  return {
      {71, "CheckpointCar", ClimbMountain},
      {72, "ArrestCarSpeeding", RamFugitives},
      {73, "RaceMain", WinRace},
      {74, "ReachSpeed", HoldSpeed},
      {75, "DemolitionCarObject", ClearDebris},
      {76, "FollowCar", JoinMotorcade},
      {77, "TutorialBoat", Slalom},
      {78, "RaceBoat", WinRace},
      {81, "TutorialHeli", LaySpikes},
      {82, "CanadairMain", SaveChurch},
      {83, "DemolitionHeli", Intercept},
      {84, "DemolitionHeliObject", BlastRoad},
      {85, "DockerMain", CarryLoad},
      {86, "DockerAccident", CarryLoad},
      {87, "EmergencyCopter", AbandonHelicopter},
      {91, "Tutorial", FlyAndLand<Place::PortRunway>},
      {92, "StarMission", FlyAndLand<Place::CarrierStern>},
      {93, "PubMain", TowBanner},
      {94, "TimeleftMain", FlyAndLand<Place::CrashStrip>},
      {95, "Traffic", AwaitClearance},
      {96, "TransportTraffic", FlyAndLand<Place::CarrierStern>},
      {97, "CheckMain", DeliverBag},
      {101, "CanadairAircraft", BombFire},
      {102, "TempestMain", RideStorm},
      {103, "EmergencyEngine", GlideBack},
      {104, "EmergencyLanding", Ditch},
      {105, "JumpTraining", TrainJump},
      {106, "BasejumpChekpoint", JumpOffCliff},
  };
}

}  // namespace playtest
