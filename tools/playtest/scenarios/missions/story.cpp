/*
 * Wins each story mission the way a player would, and lists those ways by mission id. An entry's
 * function gets the script as its own class, through the cast in Solution, and most begin by
 * sitting through the intro. They read goals, enemies and progress from the script's fields, and
 * hand the movement to the autopilots for driving, flying, gliding and walking. The photo steps
 * are open to other files as well, while a separate scenario tries the first mission with no route
 * planning at all.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/missions/driving/following.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/cargo.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/flying/photography.h"
#include "game/missions/flying/turrets.h"
#include "game/missions/on_foot/base_jumps.h"
#include "game/missions/on_foot/sniper.h"
#include "game/missions/searches.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/input/pads.h"
#include "game/player/officer/character.h"
#include "game/vehicles/movers/movers.h"
#include "packages/driving/ai_driver.h"
#include "playtest/autopilots/aim.h"
#include "playtest/autopilots/glide.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

// Works for any script with a MySoldiers squad, and allows 300 seconds for the fight.
template <class Script>
void Fight(Play& play, Script& script) {
  WinFight(play, script.MySoldiers, {.Seconds = 300});
  play.Shot("fight");
}

template <class Script>
void DriveAndFight(Play& play, Script& script) {
  WatchIntro(play);
  // The script's own step ends the drive, not the distance to the beacon, so he gets out only once
  // the arrival has counted.
  DriveTo(play, PositionOf(script.Beacon), {.StopWhen = [&] { return script.Step == 2; }});
  GetOut(play);
  // An upward part of 0.999 allows a lean of about 2.6 degrees, so a car on a slope or on its side
  // must not pass its tilt on to him.
  play.Expect(Config::MyCharacter->model->Up().y > 0.999f, "him to stand upright, however the car came to rest");
  play.Shot("arrival");
  Fight(play, script);
}

void Tail(Play& play, FollowGangster& script) {
  WatchIntro(play);
  const driving::AiDriver& car = *script.AllIA.front();
  // The route's end does not stop him, as the mission is over only when the script says so. The
  // car ahead is passed along as the one to stay behind.
  DriveAlong(play, Path(car.Route), {.StopAtEnd = false, .StopWhen = Over(script), .Behind = car.Object()});
}

}  // namespace

// The returned handle keeps the aiming alive, and the callback holds references to the rig, its
// pad and its camera, so it must be dropped before they go. Dropping it does not lift the finger:
// the caller does that.
std::shared_ptr<void> AimPhotoCamera(Play& play, PhotoSystem& rig, int finger) {
  const Frame& pad = *rig.ctrlMove->SliderArea;
  const Node& eye = rig.myCamera->Object();
  Hand::PointerDown(finger, pad.ScreenPoint());
  return play.EachFrame([&rig, &pad, &eye, finger] {
    // Looked up anew every frame, so the aim moves to the next enemy as soon as one is
    // photographed. With none left the finger rests where it is.
    const auto wanted = std::ranges::find(rig.AllTargets, false, &TargetPhotoOne::photoTaken);
    if (wanted == rig.AllTargets.end()) return;
    // Brought to radians to match the unit vector below, whose x and y are close to the angles in
    // radians when these are small.
    const Vec2 error = Hand::AimError(rig.myCamera->FieldOfView) / RadToDeg;
    const Vec3 seen = eye.PointToLocal(wanted->AimPoint()).Normalized();
    // The finger's distance from the pad's centre sets the correction. An error of 0.05 moves it
    // 0.3 of the pad; from 0.075 on it stays at 0.45, which keeps it inside the edge.
    Hand::PointerMove(finger, pad.ScreenPoint(ClampLength((seen.XY() + error) * 6, 0.45f) + Vec2{0.5f, 0.5f}));
  });
}

void PhotographSpots(Play& play, TutorialHeliPhoto& script) {
  constexpr int Finger = 6;
  PhotoSystem& rig = *script.myPhotoSystem;
  while (const Ref<Node> spot = script.FindNearPhotoSpot()) {
    HoverTo(play, spot->Position());
    play.Tap(Config::MyControl->goActionHeliFireBT->Object());
    // A spot may ask for several rounds. Each puts the finger down afresh and lasts until
    // TutoShown changes.
    while (spot->IsActive()) {
      const auto aiming = AimPhotoCamera(play, rig, Finger);
      // One press may not be enough, so it locks and shoots again every 0.9 seconds until the rig
      // has moved on.
      for (const int before = rig.TutoShown; rig.TutoShown == before; play.Wait(0.9f)) {
        play.Until("an enemy to be locked", [&] { return rig.TargetOK; });
        play.Shot("photo");
        play.Press(Key::Return);
      }
      // Lifted before the next round, because AimPhotoCamera begins with a new press of the same
      // finger.
      Hand::PointerUp(Finger);
    }
    play.Tap("Close photo");
  }
  LandHelicopter(play, PositionOf(script.DestinationLandCopter));
}

namespace {

void TakePhotos(Play& play, TutorialHeliPhoto& script) {
  WatchIntro(play);
  // The script is a checkpoint course first; the photo spots come after its last gate.
  HoverGates(play, script);
  PhotographSpots(play, script);
}

void FindUranium(Play& play, UraniumRadar& script) {
  const Vec3 site = PositionOf(script.UraniumTargetFake) + Vec3::Up * 85;
  // Worked out before take-off, while he still stands at the start: 480 further on the level line
  // from there over the site. With the site 1000 to the north, the point lies 1480 to the north,
  // at the same height.
  const Vec3 beyond = site + (site - OwnVehicle().Position()).Flat().Normalized() * 480;
  WatchIntro(play);
  TakeOff(play);
  FlyTo(play, site);
  play.Shot("radar");
  FlyTo(play, beyond);
  // Comes back over the site from the far side, then goes home.
  FlyTo(play, site, {.Within = 40});
  LandAircraft(play, At(Place::Runway14L));
}

void DestroyTurrets(Play& play, TurretHeli& script) {
  WatchIntro(play);
  // Holds the place that the next attack comes from: first the landing place, then each turret
  // just dealt with. The turrets are taken from the last index down to 0.
  Vec3 from = PositionOf(script.DestinationPos);
  for (int i = script.NbTurret - 1; i >= 0; --i) {
    const Ref<TurretOne> turret = script.AllTurret[i];
    const Vec3 at = turret->Object().Position();
    if (i == script.NbTurret - 1)
      HoverTo(play, Lerp(OwnVehicle().Position(), from, 0.8f) + Vec3::Up * 70, {.Within = 60, .Settle = false});
    // The exchange gives the previous place for the heading and stores this one for the next turn.
    // The position is a copy, since the turret's object may be gone before the pass ends; the null
    // test comes first for the same reason.
    Strafe(
        play, [at] { return at; }, HeadingOf(at - std::exchange(from, at)), [&] { return !turret || turret->isDead; });
  }
  LandHelicopter(play, PositionOf(script.DestinationPos));
}

void RecoverUranium(Play& play, ShootHideoutUranium& script) {
  DriveAndFight(play, script);
  // Either getting within 2 of the beacon or the script's end stops the walk.
  WalkTo(play, PositionOf(script.BeaconUranium), {.Within = 2, .StopWhen = Over(script)});
}

void Snipe(Play& play, BuildingSniper& script) {
  WatchIntro(play);
  LandHelicopter(play, PositionOf(script.DrivePos));
  GetOut(play);
  // A closer goal than in other walks, because the fight is then fought from this very spot
  // without moving.
  WalkTo(play, PositionOf(script.SnipePos), {.Within = 0.4f});
  play.Wait(3);
  play.Shot("post");
  WinFight(play, script.MySoldiers, {.HoldPosition = true});
}

void JumpOffRoof(Play& play, BasejumpBuilding& script) {
  WatchIntro(play);
  // Heads for a point 60 out from the start, so that he runs over the edge and does not stop at
  // it. The glider is opened only after that.
  RunOffEdge(play, script.StartPos->PointToWorld({0, 0, 60}));
  SetGlider(play, true);
  GlideGates(play, script);
  GlideTo(play, PositionOf(script.DestinationPos));
}

void FindBoats(Play& play, Razmotte& script) {
  const FlyOptions low{.Clearance = 14};
  WatchIntro(play);
  TakeOff(play, 12);
  // Sets the height to 25 whatever the aircraft's own is, and goes 400 straight on before turning
  // towards the boats.
  FlyTo(play, OwnVehicle().PointToWorld({0, 0, 400}).WithY(25), low);
  // Options given here replace the low set as a whole, so its clearance has to be repeated.
  FlyTo(play, PositionOf(script.TargetRadar) + Vec3::Up * 18, {.Within = 300, .Clearance = low.Clearance});
  play.Shot("boats");
  FlyTo(play, At(Place::Runway14LEnd).Local(0, 12, -300), {.Within = 1000, .Clearance = low.Clearance});
  LandAircraft(play, At(Place::Runway14LEnd), {}, 400);
}

void Escort(Play& play, FollowCarAttack& script) {
  WatchIntro(play);
  // Follows the president's route behind his car until the script announces the attack, then
  // leaves the car to fight on foot.
  DriveAlong(play, Path(script.AIPresident->Route),
             {.StopWhen = [&] { return script.isPlayerAttack; }, .Behind = script.AIPresident->Object()});
  GetOut(play);
  play.Shot("ambush");
  Fight(play, script);
}

void Track(Play& play, LocatePresident& script) {
  WatchIntro(play);
  DriveTo(play, PositionOf(script.TargetDestinationPos), {.StopWhen = Over(script)});
}

void Rescue(Play& play, ShootHideoutPresident& script) {
  WatchIntro(play);
  Fight(play, script);
  WalkTo(play, PositionOf(script.BeaconPresident), {.Within = 2, .StopWhen = Over(script)});
}

void TailAircraft(Play& play, FollowMe& script) {
  const Node& boss = script.myAi1->Object();
  WatchIntro(play);
  TakeOff(play);
  // Flies in legs of about a second, because the throttle is chosen once for each leg. At a
  // distance of 200 the leg runs at full throttle, at 150 it runs at 0.6. The goal is a function,
  // so it keeps up with the aircraft within a leg.
  while (script.stepFollowing != 2) {
    const float turn = play.Seconds() + 1;
    FlyTo(
        play, [&] { return boss.Position() + Vec3::Up * 15; },
        {.Within = 0, .Throttle = script.Distance > 170 ? 1 : 0.6f, .StopWhen = [&] { return play.Seconds() > turn; }});
  }
  LandAircraft(play, At(Place::PortRunway), {.Throttle = 0.5f}, 450);
}

void TailBoats(Play& play, FollowGangsterBoat& script) {
  WatchIntro(play);
  const BoatAI& boat = *script.AllIA.front();
  // The line starts 25 ahead of his own boat, so that he sets off forwards before joining the
  // other's waypoints.
  std::vector<Vec3> way{OwnVehicle().PointToWorld({0, 0, 25})};
  for (const auto& waypoint : boat.AllWaypoints) way.push_back(waypoint->Position());
  DriveAlong(play, Path(way), {.StopAtEnd = false, .Seconds = 400, .Behind = boat.Object()});
}

void StopConvoy(Play& play, DemolitionHeliCars& script) {
  WatchIntro(play);
  for (const auto& car : script.AllDestroyObject) {
    // A car may be gone or dead by the time its turn comes, so both are tested.
    if (!car || car->isDead) continue;
    // The heading is the car's own when the attack begins, so he comes in from behind; the
    // position is read again at each call, as the car may move. A car that has gone gives a zero
    // position, and the condition then ends the attack.
    Strafe(
        play, [&] { return car ? car->Object().Position() : Vec3{}; }, HeadingOf(car->Object().Forward()),
        [&] { return !car || car->isDead; });
  }
  LandHelicopter(play, PositionOf(script.DestinationPos));
}

void Showdown(Play& play, ShootHideoutBoss& script) {
  WatchIntro(play);
  Fight(play, script);
}

}  // namespace

// The ids matter beyond this table: ArriveAt and TakeRankOfStory take every lower id as won, so an
// entry added here also raises the stars and rank with which later missions start. A function may
// take a base class, as RamFugitives does for two scripts; a script of another class makes the
// cast throw.
std::vector<Solution> StorySolutions() {
  return {
      {11, "ShootBank", DriveAndFight<ShootBank>},
      {12, "FollowGangster", Tail},
      {13, "TutorialHeliPhoto", TakePhotos},
      {14, "ShootHideout", DriveAndFight<ShootHideout>},
      {21, "UraniumRadar", FindUranium},
      {22, "TurretHeli", DestroyTurrets},
      {23, "ShootHideoutUranium", RecoverUranium},
      {31, "BuildingSniper", Snipe},
      {32, "BasejumpBuilding", JumpOffRoof},
      {33, "ArrestCar", RamFugitives},
      {41, "Razmotte", FindBoats},
      {42, "DockerBoat", CarryLoad},
      {43, "ArrestGangsterBoat", RamFugitives},
      {51, "FollowCarAttack", Escort},
      {52, "LocatePresident", Track},
      {53, "ShootHideoutPresident", Rescue},
      {61, "FollowMe", TailAircraft},
      {62, "FollowGangsterBoat", TailBoats},
      {63, "DemolitionHeliCars", StopConvoy},
      {64, "ShootHideoutBoss", Showdown},
  };
}

}  // namespace playtest

namespace playtest {
namespace {

/// A new player follows the arrow: from the headquarters' parking he steers straight at the bank, and gets there in
/// time without ever being stuck on the way.
const Scenario byTheArrow("missions/bank-by-the-arrow", 200, [](Play& play) {
  auto& script = dynamic_cast<ShootBank&>(ArriveAt(play, 11));
  WatchIntro(play);
  play.Shot("setting-off");
  const float began = play.Seconds();
  // A loss ends the drive too, so that the test goes on to its figures and checks at once.
  const Condition over = [&] { return script.Step == 2 || Config::Step == GameStepEnum::Lost; };
  const int pinned = DriveStraightAt(play, PositionOf(script.Beacon), {.Speed = 20, .StopWhen = over});
  // Logged before the checks, so that the time and the count are there even when one of them
  // fails.
  Log::Info(Format("Straight at the bank: stuck {} times, {} s on the way", pinned, Fixed(play.Seconds() - began)));
  play.Shot("arrival");
  play.Expect(script.Step == 2, "him to reach the bank in time");
  play.Expect(pinned == 0, Format("him never to be stuck, not {} times", pinned));
});

}  // namespace
}  // namespace playtest
