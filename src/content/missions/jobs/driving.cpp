/*
 * Sets up the jobs numbered 71 to 78, six by car and two by boat. The table at the end binds a
 * job's texts, ride and start to its build function, which creates the script and then furnishes
 * the world around it. Where a job has a course, it is laid out first as a path; gates, rivals,
 * stars and the finish are then placed by their distance along it and their offset to the side.
 * Rivals and targets come after the waypoints or lanes they drive on, and are handed to the script
 * in AllIA.
 */
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/missions/equipment.h"
#include "content/missions/mission_kit.h"
#include "content/screens/shared_parts.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/missions/driving/courses.h"
#include "game/missions/driving/following.h"
#include "game/missions/driving/races.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/demolition.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/flashes.h"
#include "game/world/movers.h"
#include "game/world/physical_props.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

void BuildMountainTrial(MissionKit& kit) {
  auto& script = kit.Script<CheckpointCar>();
  const Path track = Roads().Route(kit.Start.Position, Where(Place::Lookout));
  // The time follows from the length of the road: an average of 14 m/s, about 50 km/h, plus 20
  // seconds to spare. A road of 1400 m gives 100 + 20 = 120 seconds, so a change to the route
  // changes the limit with it.
  script.TimeLeft = Round(track.Length() / 14) + 20;
  kit.Gates(track, 190, GateStyle::Arch, 7);
  script.myHelipadWarn = AddFinishBanner(kit.Point("Finish", Along(track, track.Length())), 8);
  // A cone stands every 130 m, by turns 2.4 m to either side of the middle. None stands in the
  // last 60 m, which keeps the finish free: on a road of 1400 m the last is number 10, at 1300 m.
  for (int i = 1; i * 130 < track.Length() - 60; ++i) {
    Node& cone = AddProp(kit.Root, Prop::Cone, OnSurface(track.PointAt(i * 130.f, i % 2 ? 2.4f : -2.4f)));
    cone.Tag = Tag::RigidKine;
    cone.Add<AddRigidbody>().Weight = 5;
    // Every cone reports to the same handler, so the script can count touches without knowing the
    // cones one by one.
    cone.Add<CheckTouched>().TouchedConeEvent.Subscribe(script, &CheckpointCar::EventTouchCone);
  }
  // The second star is measured back from the end, so the track has to be longer than 280 m.
  kit.Stars(1.6f, Above(Where(Place::Hairpin), 1.2f), track.PointAt(track.Length() - 280, 1.5f) + Vec3::Up * 1.2f);
  kit.IntroShot(At(Place::Lookout), {30, 30, -45});
}

RadarFlash& AddSpeedCamera(MissionKit& kit, const Anchor& at) {
  // The mesh is cached under a name, and its builder captures nothing, so it doesn't depend on
  // where a camera stands.
  const MeshPtr camera = CachedMesh("mission/speed camera", [](MeshBuilder& m) {
    for (const float turn : {0.f, 120.f, 240.f})
      m.Paint(palette::Steel).Beam(DirectionOf(turn) * 0.6f, {0, 1.3f, 0}, 0.05f);
    m.Paint(palette::Yellow).BevelBox({0, 1.5f, 0}, {0.5f, 0.45f, 0.6f}, 0.05f);
    m.Paint(palette::Glass, finish::Glass).Cylinder({0, 1.5f, 0.3f}, {0, 1.5f, 0.4f}, 0.13f);
  });
  // The lamp is 0.5 m ahead of the middle, just beyond the lens, which ends at 0.4 m, so the flash
  // isn't hidden inside the housing. The shutter's sound is on the same node.
  Node& lamp = AddThing(kit.Root, camera, at.Position, at.Heading, false).AddChild("Flash", {0, 1.6f, 0.5f});
  AddSound(lamp, sounds::Shutter());
  auto& flash = lamp.Add<RadarFlash>();
  flash.white = lamp.Add<Flare>();
  // The flare begins dark; RadarFlash holds it in `white` and can light it from there.
  flash.white->Brightness = 0;
  flash.white->Size = 0.4f;
  return flash;
}

void BuildSpeeders(MissionKit& kit) {
  auto& script = kit.Script<ArrestCarSpeeding>();
  const Anchor camera = kit.Start.Grounded(1, -14, 195);
  // The lane begins 60 m behind the player, and the camera stands about 14 m behind him. The cars
  // start 22 m and 0 m along the lane, roughly 38 and 60 m behind him, so both pass the camera
  // first and then the player.
  const Path way = LaneThrough({kit.Start.Local(0, 0, -60), Where(Place::MotorwayNorth), Where(Place::MotorwayEast),
                                Where(Place::MotorwaySouth)});
  script.Timeleft = 170;
  script.myRadar = AddSpeedCamera(kit, camera);
  // The faster car, at 92 km/h, starts ahead of the one at 82, so the second doesn't run into the
  // first. Calls inside braces are made from left to right, which fixes their order in AllIA.
  script.AllIA = {AddFugitive(kit, script, CivilianCar(CarStyle::Supercar, palette::Orange), way, 22, 92),
                  AddFugitive(kit, script, CivilianCar(CarStyle::Sports, palette::Lime), way, 0, 82)};
  kit.Stars(1.8f, way.PointAt(500, 3.5f) + Vec3::Up * 1.2f);
  kit.IntroShot(camera, {5, 0, 7});
}

void BuildCarRace(MissionKit& kit) {
  auto& script = kit.Script<RaceMain>();
  const Path lap = LaneThrough({{1975, 0, 900}, {2560, 0, 800}, {1900, 0, 260}, {1755, 0, 760}}).Shifted(-2.6f);
  // Distance along the lap at which the race begins. The waypoints start here, and the cars line
  // up behind it.
  constexpr float Line = 40;
  // The rivals keep to either side of the middle of the road, a car's width clear of it, so that he can pass them
  // there without touching: at a car's width apart, every overtaking ended in a spin.
  constexpr float RivalSide = 3.6f;
  script.WaypointContainer = kit.Waypoints(lap.Slice(Line, lap.Length()), 14);
  // The player starts 8 m along the lap, behind the rivals at 32, 24 and 16 m, and has to overtake
  // them.
  script.StartPos = kit.Point("Grid", Along(lap, Line - 32, -2.2f));
  script.CountdownUI = CountDownTemplate();
  script.myHelipadWarn = AddFinishBanner(kit.Point("Finish", Along(lap, lap.Length())), 8);
  for (const CarStyle style : {CarStyle::Sports, CarStyle::Muscle, CarStyle::Cruiser}) {
    // The number of rivals already in the list is the place of the next one, so it has to be read
    // before the push_back at the end of the loop. Place 0 starts foremost with 118 km/h, place 1
    // has 104 and place 2 has 90, so the field spreads out instead of bunching up.
    const int place = static_cast<int>(script.AllIA.size());
    // The rivals keep the look of the patrol car and differ in the style of the body.
    CarLook look = PatrolCar();
    look.Style = style;
    driving::AiDriver& rival =
        kit.AiCar(look, lap.Shifted(place % 2 ? -RivalSide : RivalSide), Line - 8 * (place + 1), 118.f - 14 * place);
    // Copies the rival's own top speed into the car, so the two limits agree.
    rival.Car().maximumBrideSpeedDefaultInit = rival.MaximumSpeed;
    // The route from AiCar is thrown away and rebuilt from the race's waypoints, each moved 3.6 m
    // sideways in its own axes, so the rival stays on its side through the bends. The waypoints
    // must therefore exist before the rivals.
    rival.Route.clear();
    for (const Node* waypoint : script.WaypointContainer->ChildList())
      rival.Route.push_back(waypoint->PointToWorld({place % 2 ? -RivalSide : RivalSide, 0, 0}));
    script.AllIA.push_back(rival);
  }
  // Arrows hang 5 m above the road every 70 m, and each points at the road 45 m further on, so it
  // shows a bend before the car is in it. The first comes at 120 m, well past the grid.
  for (float along = 120; along < lap.Length() - 40; along += 70) {
    kit.Arrow(lap.PointAt(along) + Vec3::Up * 5, lap.PointAt(along + 45), 3.1f);
  }
  kit.Stars(1.6f, lap.PointAt(420, 2) + Vec3::Up * 1.2f, lap.PointAt(1700, -2) + Vec3::Up * 1.2f);
}

void BuildSpeedTest(MissionKit& kit) {
  auto& script = kit.Script<ReachSpeed>();
  // The job asks for 25 seconds at 200 km/h, so 65 seconds leave 40 for getting up to speed.
  // Holding that speed takes nearly 1400 m of road, which is why the star can lie 900 m ahead.
  script.Timeleft = 65;
  script.audioDetection = kit.Speaker(sounds::Counting(), true, 0.35f);
  kit.Stars(2, kit.Start.Local(-5, 1.3f, 900));
}

/// The last of the storm still blows leaves across the road, wherever the car is.
void AddBlownLeaves(Node& parent) {
  // The yaw blows the leaves across the road, and the slight pitch keeps them from drifting quite
  // level.
  Node& gust = parent.AddChild("Gust", {}, Quat::Euler(-8, 70, 0));
  auto& leaves = gust.Add<ParticleEmitter>();
  leaves.SetMaterial(materials::SoftDot());
  leaves.Shape = ParticleEmitter::Form::Box;
  leaves.BoxSize = {70, 6, 70};
  // At 160 a second and a life of 2 seconds about 320 leaves are in the air. The box is wide but
  // just 6 m high, which keeps them near the car, and FollowPlayer moves the box along with it.
  leaves.Rate = 160;
  leaves.StartSpeed = {5, 9};
  leaves.StartLifetime = 2;
  leaves.StartSize = {0.12f, 0.22f};
  leaves.StartColorMin = Color::Hex(0x4f7d2a);
  leaves.StartColorMax = Color::Hex(0xd08a2c);
  AddSound(gust, sounds::Wind(), {.Volume = 0.4f, .Loop = true});
  gust.Add<FollowPlayer>();
}

void BuildStormDebris(MissionKit& kit) {
  auto& script = kit.Script<DemolitionCarObject>();
  AddBlownLeaves(kit.Root);
  const Path road = Roads().Route(kit.Start.Position, {600, 0, 2240});
  constexpr int Piles = 5;
  for (int i = 1; i <= Piles; ++i) {
    // The piles divide the road evenly, 25 m short of each fifth: on a road of 500 m they lie at
    // 75, 175, 275, 375 and 475 m. They stand by turns on either side of the middle. The length is
    // a float, so the division loses nothing.
    Node& pile = kit.Point("Debris", Along(road, road.Length() * i / Piles - 25, i % 2 ? 1.8f : -1.8f));
    auto& debris = pile.Add<DemolitionCarObjectOne>();
    // A kinematic body isn't moved by forces, so the pile stays where it is put until a script
    // acts on it.
    pile.Add<Body>().SetKinematic(true);
    // Odd piles are logs and even ones crates, and the planks are turned 40 degrees further from
    // pile to pile, so no two look alike.
    AddProp(pile, i % 2 ? Prop::Log : Prop::Crates, {}, 15).Tag = Tag::RigidKine;
    AddProp(pile, Prop::Planks, {0.8f, 0, 2.4f}, 40.f * i).Tag = Tag::RigidKine;
    debris.TipsFleche = AddPointer(pile, 2.2f, 1.4f);
    debris.SetEventDestroy.Subscribe(script, &DemolitionCarObject::EventDestroyObject);
  }
  script.Timeleft = 100;
  kit.Stars(1.6f, road.PointAt(170, -2) + Vec3::Up * 1.2f, road.PointAt(420, 2) + Vec3::Up * 1.2f);
  // Uses the same formula as the first pile, i = 1, so the camera looks at it. Keep the two in
  // step.
  kit.IntroShot(Along(road, road.Length() / Piles - 25), {-5, 1, -11});
}

void BuildConvoy(MissionKit& kit) {
  auto& script = kit.Script<FollowCar>();
  const Anchor door = At(Place::HeadquartersDoor);
  // The way ends 59 m in front of the door, which leaves room for the cars to stop and the
  // passengers to walk in.
  const Path way = LaneThrough({kit.Start.Position, {600, 0, -1670}, door.Local(0, 0, 59)});
  const float end = way.Length();
  // The limousine is listed first, and the pointer below relies on that. It starts 18 m behind the
  // patrol car, and its lane is cut 12 m short, so it stops behind the patrol car instead of
  // running into it.
  script.AllIA = {kit.AiCar(Limousine(), way.Slice(0, end - 12), 24, 76), kit.AiCar(PatrolCar(), way, 42, 76)};
  script.TargetDestinationPos = AddPointer(script.AllIA.front()->Object(), 2.4f, 1.2f, palette::Lime);
  for (const Look& look : {LeaderLook(), OfficerLook(4)}) {
    // The count before the push_back is 0 for the first passenger and 1 for the second, and spaces
    // them a step apart so that they don't walk through each other.
    const float offset = static_cast<float>(script.Passengers.size());
    // The first pair of points leads from the roadside to the side of the limousine, which waits
    // 24 m along the way. The second list begins near the place where it stops, 12 m before the
    // end, and leads to the door.
    script.Passengers.push_back(
        kit.Walker(look, {OnSurface(way.PointAt(23 + offset * 2, 5.5f)), way.PointAt(23 + offset, 1.4f)},
                   {way.PointAt(end - 14 + offset, -1.6f), door.Local(offset, 0, 44), door.Local(offset, 0, 3)}));
  }
  Node& station = kit.Goal("Station", Along(way, end - 22), 5, palette::Lime);
  // The end zone and the volume below share one size but do different work: the volume is what
  // calls SetEndFollow on the script. If one is resized, resize the other.
  kit.EndZone(station, {50, 10, 70});
  MissionKit::Volume(station, {50, 10, 70}).Add<FlyingZone>().SetEvent.Subscribe(script, &FollowCar::SetEndFollow);
  script.WinSpawnCharacter = kit.Point("Door", door);
  kit.Stars(1.6f, way.PointAt(600) + Vec3::Up * 1.2f, way.PointAt(end - 500) + Vec3::Up * 1.2f);
  kit.IntroShot(Along(way, 24), {-6, 0.5f, 10});
}

void BuildBoatLesson(MissionKit& kit) {
  auto& script = kit.Script<TutorialBoat>();
  const Anchor& s = kit.Start;
  // The points swing from one side to the other and then turn back in a wide hook, so the boat has
  // to steer from gate to gate.
  const Path course = Path({s.Position, s.Local(0, 0, 130), s.Local(-50, 0, 260), s.Local(50, 0, 420),
                            s.Local(210, 0, 470), s.Local(370, 0, 380), s.Local(400, 0, 200)})
                          .Rounded(70);
  script.TimeLeft = 75;
  kit.Gates(course, 125, GateStyle::Buoys, 13);
  kit.Stars(3, course.PointAt(310, 4) + Vec3::Up * 2, course.PointAt(690, -4) + Vec3::Up * 2);
  // The camera looks at the course 125 m along, the same distance as the spacing of the gates.
  kit.IntroShot(Along(course, 125), {20, 6, -34});
}

void BuildBoatRace(MissionKit& kit) {
  auto& script = kit.Script<RaceBoat>();
  // The race doesn't begin at the berth but 60 m to the side and 130 m ahead of it. Course, start
  // and rivals are all measured from this anchor, so moving it moves the whole race.
  const Anchor grid = kit.Start.Moved(60, 130);
  const Path course = Path({grid.Position, grid.Local(0, 0, 430), grid.Local(330, 0, 560), grid.Local(650, 0, 430),
                            grid.Local(620, 0, 130), grid.Local(200, 0, 90)})
                          .Rounded(150);
  script.StartPos = kit.Point("Grid", grid);
  script.WaypointContainer = kit.Waypoints(course, 85);
  // The gates stop 20 m before the end, so no buoys land on the finish banner when the length
  // comes close to a multiple of 200.
  kit.Gates(course.Slice(0, course.Length() - 20), 200, GateStyle::Buoys, 22);
  script.CountdownUI = CountDownTemplate();
  script.myHelipadWarn = AddFinishBanner(kit.Point("Finish", Along(course, course.Length())), 24);
  // The rivals start 11 m to the left and right of the player and 6 m ahead, which leaves him a
  // free lane between them. Both steer by the waypoints, so the container has to be filled first.
  script.AllIA = {
      kit.AiBoat(Config::BoatEnum::ZodiacPro6, palette::Blue, grid.Moved(-11, 6), *script.WaypointContainer, 18.5f),
      kit.AiBoat(Config::BoatEnum::VedetteD34, palette::Navy, grid.Moved(11, 6), *script.WaypointContainer, 17)};
  kit.Stars(3, course.PointAt(500, 6) + Vec3::Up * 2, course.PointAt(1250, -6) + Vec3::Up * 2);
}

}  // namespace

// HideTraffic is set for jobs 72 to 76, where other cars would get in the way of a chase, a race,
// a speed run, a cleared road or a convoy. The mountain road and the boats keep the default.
// Roadside takes the place and then a point to head for, so swapping the two changes both where
// the car stands and which way it faces.
Chapter DrivingJobs() {
  return {
      {.Id = 71,
       .Name = "山路驾驶 Mountain Trial",
       .Desc = "限时通过所有检查点\nClimb through every gate in time",
       .Panel = Hud::CheckpointCar,
       .By = Ride::Car,
       .Start = Roadside(Where(Place::MountainFoot), Where(Place::Lookout)),
       .Build = BuildMountainTrial},
      {.Id = 72,
       .Name = "超速车辆 Speeders",
       .Desc = "拦下两辆超速车\nStop two speeding cars",
       .Panel = Hud::Gangster,
       .By = Ride::Car,
       .Start = Roadside(Where(Place::SpeedCamera), Where(Place::StraightEnd)),
       .Build = BuildSpeeders,
       .HideTraffic = true},
      {.Id = 73,
       .Name = "警车竞速 Police Race",
       .Desc = "跑进前两名\nFinish first or second",
       .Panel = Hud::Race,
       .By = Ride::Car,
       .Start = At(SpotRow::TownParking, 1),
       .Build = BuildCarRace,
       .HideTraffic = true},
      {.Id = 74,
       .Name = "极速测试 Speed Test",
       .Desc = "保持200 km/h达25秒\nHold 200 km/h for 25 seconds",
       .Panel = Hud::ReschSpeed,
       .By = Ride::Car,
       .Start = Roadside({-1400, 0, -1270}, Where(Place::StraightEnd)),
       .Build = BuildSpeedTest,
       .MaxSpeed = 240,
       .HideTraffic = true},
      {.Id = 75,
       .Name = "风暴过后 After the Storm",
       .Desc = "撞开路上的障碍物\nRam the debris off the road",
       .Panel = Hud::TimeleftStar,
       .By = Ride::Car,
       .Start = Roadside({600, 0, 1640}, Where(Place::ForestRoad)),
       .Build = BuildStormDebris,
       .HideTraffic = true},
      {.Id = 76,
       .Name = "总统车队 The Motorcade",
       .Desc = "护送车队到警察局\nEscort the cars to headquarters",
       .Panel = Hud::CarFollow,
       .By = Ride::Car,
       .Start = Roadside(At(Place::AirportTerminal).Local(0, 0, -45), Where(Place::BigCity)),
       .Build = BuildConvoy,
       .HideTraffic = true},
      {.Id = 77,
       .Name = "快艇训练 Boat Lesson",
       .Desc = "限时穿过浮标\nSlalom through the buoys",
       .Panel = Hud::Timeleft,
       .By = Ride::Boat,
       .Start = At(SpotRow::CityBerths, 1),
       .Build = BuildBoatLesson},
      {.Id = 78,
       .Name = "快艇竞速 Boat Race",
       .Desc = "夺得第一名\nFinish first",
       .Panel = Hud::Race,
       .By = Ride::Boat,
       .Start = At(SpotRow::CityBerths, 3),
       .Build = BuildBoatRace,
       .MaxSpeed = 27},
  };
}

}  // namespace content
