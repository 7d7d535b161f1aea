/*
 * Sets up three missions about a leader: escorting his limousine into an ambush, following a
 * signal to a house, and freeing him from a forest hideout. The builders create a script, place
 * people, cars and zones around a few anchors, and store in the script what it has to work with.
 * Most places are given relative to an anchor or as a distance along a lane, so a scene moves as a
 * whole when its anchor does. KidnapChapter lists the missions with the place where each begins.
 */
#include "content/combat/squads.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/missions/sets/sets.h"
#include "game/missions/driving/following.h"
#include "game/missions/on_foot/shootouts.h"
#include "game/missions/searches.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

void BuildAmbush(MissionKit& kit) {
  auto& script = kit.Script<FollowCarAttack>();
  const Path way = LaneThrough({kit.Start.Position, {600, 0, -1670}, Where(Place::AirportTerminal)});
  constexpr float CarAhead = 26;
  script.AIPresident = kit.AiCar(Limousine(), way, CarAhead, 70);
  AddPointer(script.AIPresident->Object(), 2.4f, 1.2f, palette::Lime);
  // The passenger starts 10 to the side of the lane at distance 27 and walks to 1.4 from its line
  // at distance 25, which brings him beside the limousine at 26. Both ends use CarAhead, so he
  // stays with the car if it is moved.
  script.myPassanger1 =
      kit.Walker(LeaderLook(), {OnSurface(way.PointAt(CarAhead + 1, 10)), way.PointAt(CarAhead - 1, 1.4f)});

  // Nearest turns a map position into a distance along the lane. The ambush anchor, the second
  // gangster's goal and one of the stars are all derived from it.
  const float ambushAt = way.Nearest({150, 0, -1830});
  const Anchor ambush = Along(way, ambushAt);
  script.AttackPos = kit.Point("Ambush", ambush);
  script.DistanceStopPresident = 35;
  script.DistanceStopPlayer = 75;
  script.MySoldiers = AddSquad(kit.Root);
  ForLearners(*script.MySoldiers);
  // x is the offset across the road and y the offset along it from the ambush. The turn of 180
  // makes the soldiers face back towards the arriving cars.
  for (const Vec2 post : {Vec2{5, 2}, {-10, 5}, {6.5f, 14}, {-9.5f, 17}}) {
    const Anchor at = ambush.Grounded(post.x, post.y, 180);
    // Offsets from the soldier's anchor follow his own heading, so 1.1 forwards is towards the
    // arriving cars. For the post (5, 2) the sandbags land at (5, 0.9), between him and the road
    // he watches.
    AddProp(kit.Root, Prop::Sandbags, at.Grounded(0, 1.1f).Position, at.Heading);
    SoldierMain& soldier = AddSoldier(*script.MySoldiers, at.Position, at.Heading);
    soldier.PreferCover = AddCoverPoint(kit.Root, at.Position, at.Heading);
    soldier.VisiblePlayerDistance = 50;
  }
  // Shelter for the officer on either side of the road, where he comes within their sight, as a stronghold has.
  for (const float side : {-1.f, 1.f}) {
    // The factor mirrors both place and turn: -1 gives x -7.5 turned by -12, and 1 gives x 7.5
    // turned by 12. Both shelters stand 28 before the ambush.
    const Anchor shelter = ambush.Grounded(side * 7.5f, -28, side * 12);
    AddProp(kit.Root, Prop::TallCrates, shelter.Position, shelter.Heading);
  }
  AddSet(*script.AttackPos, sets::Ambush);
  script.myGangster2 = kit.Walker(GangsterLook(5), {ambush.Grounded(9, -12).Position, way.PointAt(ambushAt - 21, 1)});
  kit.Stars(1.6f, way.PointAt(260) + Vec3::Up * 1.2f, way.PointAt(ambushAt - 300) + Vec3::Up * 1.2f);
  kit.IntroShot(Along(way, CarAhead), {-6, 0.5f, 9});
}

void BuildTracker(MissionKit& kit) {
  auto& script = kit.Script<LocatePresident>();
  const Anchor garden = At(Place::CityHouse);
  script.TargetDestinationPos = kit.Point("Tracker", garden);
  AddParkedCar(*script.TargetDestinationPos, Limousine(), {5, 0, -3}, 10);
  // Deep enough to take in the street before the house and its front garden, where a driver who follows the signal
  // comes to a stop.
  kit.EndZone(*script.TargetDestinationPos, {44, 10, 120}, 0.5f);
  script.LocateHouseEffect = kit.Goal("House", garden, 10, palette::Lime);
  script.audioBeep = kit.Speaker(sounds::HighBeep(), false, 0.4f);
  // No vehicle drives this lane; it serves to place the stars. They sit at shares of its length,
  // 35% and 75%, so they stay on the way whatever distance the road takes.
  const Path way = LaneThrough({kit.Start.Position, garden.Position});
  kit.Stars(1.6f, way.PointAt(way.Length() * 0.35f) + Vec3::Up * 1.2f,
            way.PointAt(way.Length() * 0.75f) + Vec3::Up * 1.2f);
  kit.IntroShot(garden.Moved(5, -3), {-4, 0.5f, -9});
}

void BuildRescue(MissionKit& kit) {
  auto& script = kit.Script<ShootHideoutPresident>();
  const Anchor hideout = At(Place::ForestHideout);
  // The mission itself starts at -50 from the same anchor, so this point lies 6 in front of the
  // player's start.
  script.StartPos = kit.Point("Start", hideout.Grounded(0, -44));
  Node& yard = kit.Point("Hideout", hideout);
  script.MySoldiers = AddStronghold(yard, 6);
  ForLearners(*script.MySoldiers);
  script.MyHostages = AddCaptives(yard, *script.MySoldiers, 2);
  // Runs before the leader is added on the next line, so he is not among the hostages it changes.
  // Swapping the two could set CanScared on him as well.
  for (const auto& hostage : yard.GetAllInChildren<HostageController>()) hostage->CanScared = true;
  // The leader stands at (-17, 12) in the yard, and the beacon below uses the same numbers from
  // the same anchor. The end zone is centred on that beacon, so moving him means moving it too.
  script.MyPresident = AddHostage(*script.MyHostages, {-17, 0, 12}, 150, {-15, 0, 8.5f});
  AddSet(yard, sets::ForestCamp);
  script.BeaconPresident = kit.Goal("Leader", hideout.Moved(-17, 12), 3, palette::Lime);
  kit.EndZone(*script.BeaconPresident, {7, 4, 7}, 0.3f);
  kit.Stars(1.4f, hideout.Local(13, 1.2f, -12));
  kit.IntroShot(hideout.Moved(-16, 11), {10, 0.5f, -3});
}

}  // namespace

// Two of the starts are computed with Roadside, from a spot near a building and the place the
// player has to reach. The rescue starts on foot, from an offset to the hideout.
Chapter KidnapChapter() {
  return {
      {.Id = 51,
       .Name = "护送组长 The Escort",
       .Desc = "护送组长前往机场\nEscort the leader to the airport",
       .Panel = Hud::CarFollow,
       .By = Ride::Car,
       .Start = Roadside(At(Place::HeadquartersDoor).Local(40, 0, 59), Where(Place::AirportTerminal)),
       .Build = BuildAmbush,
       .CanGoOut = true,
       .HideTraffic = true},
      {.Id = 52,
       .Name = "追踪信号 The Tracker",
       .Desc = "跟随信号找到组长\nFollow the signal to the leader",
       .Panel = Hud::CarFollow,
       .By = Ride::Car,
       .Start = Roadside(At(Place::CitySquare).Local(0, 0, 55), Where(Place::CityHouse)),
       .Build = BuildTracker,
       .CanGoOut = true},
      {.Id = 53,
       .Name = "营救组长 The Rescue",
       .Desc = "救出组长和人质\nFree the leader and the hostages",
       .Panel = Hud::Stars,
       .By = Ride::Foot,
       .Start = At(Place::ForestHideout).Grounded(0, -50),
       .Build = BuildRescue},
  };
}

}  // namespace content
