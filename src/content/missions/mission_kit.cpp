/*
 * Turns short requests from mission builders into placed nodes, triggers and computer-driven
 * traffic. Free functions find places on the road network: a lane, a point along it, a parking
 * spot with room. The MissionKit methods hang nodes under Root, attach triggers and subscribe the
 * mission's script to them, often storing the result in that script as well. They share the script
 * pointer, which must be set before a method that uses it is called. Gates and slow zones also
 * need a script of the matching base class.
 */
#include "content/missions/mission_kit.h"

#include "content/kit/synth.h"
#include "content/map/island.h"
#include "content/models/people/person.h"
#include "content/screens/shared_parts.h"
#include "engine/physics/collider.h"
#include "game/missions/flying/sling_mission.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/movers/movers.h"
#include "game/world/blinkers.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

constexpr float LaneOffset = 2.6f;  // metres right of a road's middle
constexpr float OpeningDrop = 12;   // metres fallen before the glider opens

// The room that the largest car of the catalogue takes, with a hand's breadth about it: half its width and length, and
// its height.
constexpr Vec3 CarRoom{1.5f, 3.6f, 3.4f};
constexpr float KerbSide = 1.3f;     // metres in from the kerb to a parked car's middle
constexpr float ParkingStep = 3;     // metres along the road between the places tried
constexpr float FarthestPark = 120;  // metres along the road that a car may be parked from where it was asked for

/// Whether two rectangles overlap on the ground, each given by its middle, its half sizes and its heading.
bool Overlaps(Vec2 middleA, Vec2 halfA, float headingA, Vec2 middleB, Vec2 halfB, float headingB) {
  // Gives a rectangle's own right and forward directions on the ground, in the order of its half
  // sizes: x goes with right, y with forward.
  const auto axes = [](float heading) {
    const Vec3 forward = DirectionOf(heading);
    return std::array{Vec2{forward.z, -forward.x}, forward.XZ()};
  };
  const auto a = axes(headingA), b = axes(headingB);
  const Vec2 apart = middleB - middleA;
  // Two rectangles are apart exactly when a gap shows along one of their four side directions, so
  // the first gap settles it. A car of half width 1.5 and a post of 0.7, side by side and 2.3 m
  // apart, are clear, as 2.3 exceeds 2.2. Touching edges count as an overlap.
  for (const Vec2 axis : {a[0], a[1], b[0], b[1]}) {
    const float reachA = halfA.x * Abs(Dot(a[0], axis)) + halfA.y * Abs(Dot(a[1], axis));
    const float reachB = halfB.x * Abs(Dot(b[0], axis)) + halfB.y * Abs(Dot(b[1], axis));
    if (Abs(Dot(apart, axis)) > reachA + reachB) return false;
  }
  return true;
}

/// Whether a car parked at `at` stands clear of what the map puts there: solids, loose things and fixtures, and trees,
/// from their roots to their crowns.
bool HasRoomForACar(const Anchor& at) {
  // CarRoom holds half the width, the full height and half the length, so x and z go into the
  // rectangle as they are while y is added whole to the floor.
  const Vec2 middle = at.Position.XZ(), half{CarRoom.x, CarRoom.z};
  const float floor = at.Position.y, top = floor + CarRoom.y;
  // A round thing is tested as an unturned square of the same half width, which errs towards
  // refusing a place near its corners.
  const auto standsIn = [&](Vec2 point, float radius) {
    return Overlaps(middle, half, at.Heading, point, {radius, radius}, 0);
  };
  for (const Island::District& district : TheIsland().Districts) {
    const Scenery& scenery = district.Contents;
    for (const Scenery::Solid& solid : scenery.Solids) {
      const Vec3 centre = solid.Middle.Position;
      const float heading = solid.Middle.Rotation.Angles().y;
      // A solid counts when it reaches below the car's roof and more than 0.3 m above the floor.
      // Kerbs and slabs lower than that are let through, as is a bridge deck whose underside is
      // above the roof.
      if (centre.y - solid.Size.y / 2 < top && centre.y + solid.Size.y / 2 > floor + 0.3f &&
          Overlaps(middle, half, at.Heading, centre.XZ(), solid.Size.XZ() / 2, heading))
        return false;
    }
    // A post, a bench or a sign is at most this far across.
    constexpr float Fitting = 0.7f;
    for (const auto* things : {&scenery.Fixtures, &scenery.Installations, &scenery.Props}) {
      // Heights are compared both ways, so a lamp on a bridge 5 m above, or on a road 5 m below,
      // doesn't take the place.
      for (const Scenery::Fixture& thing : *things)
        if (Abs(thing.Where.Position.y - floor) < CarRoom.y && standsIn(thing.Where.Position.XZ(), Fitting))
          return false;
    }
  }
  const TerrainData& ground = *TheIsland().Ground;
  for (const TerrainData::Tree& tree : ground.Trees) {
    const Bounds shape = ground.TreeKinds[tree.Kind].Near->Box;
    // The reach is the farthest side of the crown's box from the trunk, scaled as the tree is. A
    // lopsided crown is thus treated as if it were that wide all round.
    const float reach = Max(Max(-shape.Low.x, shape.High.x), Max(-shape.Low.z, shape.High.z)) * tree.Scale;
    if (tree.Position.y + shape.Low.y * tree.Scale < top && standsIn(tree.Position.XZ(), reach)) return false;
  }
  return true;
}

}  // namespace

// Needs at least two points. Routes are joined along the middle of the road first and shifted once
// at the end, so the offset is the same over the joints.
Path LaneThrough(const std::vector<Vec3>& points) {
  Path way = Roads().Route(points[0], points[1]);
  for (std::size_t i = 2; i < points.size(); ++i) way = way.Then(Roads().Route(points[i - 1], points[i]));
  return way.Shifted(LaneOffset);
}

// The offset to the right counts from the path that is given: on a lane from LaneThrough, 0 is the
// lane and -2.6 the road's middle. The heading is the path's own at that distance.
Anchor Along(const Path& path, float distance, float right) {
  return {path.PointAt(distance, right), path.HeadingAt(distance)};
}

// Tries places 3 m apart and takes the first with room, at 0, 3, 6 and so on up to 120 m or the
// end of the route. The kerb is found from the width of the road nearest to the starting point. If
// no place has room it falls back to the first, so the caller gets an anchor but no promise that
// it is clear.
Anchor Roadside(Vec3 near, Vec3 towards) {
  const float halfWidth = Roads().Roads[Roads().Nearest(near).Road].HalfWidth();
  const Path route = Roads().Route(near, towards);
  const auto place = [&](float along) { return Along(route, along).Grounded(halfWidth - KerbSide, 0); };
  for (float along = 0; along <= Min(FarthestPark, route.Length()); along += ParkingStep) {
    if (HasRoomForACar(place(along))) return place(along);
  }
  return place(0);
}

Vec3 Above(Vec3 point, float height) { return OnSurface(point) + Vec3::Up * height; }

Node& MissionKit::Point(const char* name, const Anchor& at) {
  return Root.AddChild(name).SetPose({at.Position, at.Rotation()});
}

Node& MissionKit::Goal(const char* name, const Anchor& at, float radius, Color color) {
  Node& goal = Point(name, at);
  AddBeacon(goal, radius, color);
  return goal;
}

Node& MissionKit::Arrow(Vec3 position, Vec3 to, float size) {
  Node& arrow = Point("Arrow", {position, HeadingOf(to - position)});
  // The tilt goes on the chevrons, not on the arrow's node, whose heading it would otherwise
  // replace. Sizes up to 3 lie flat; larger ones are pitched by 20 degrees.
  AddChevrons(arrow, size).SetLocalAngles({size > 3 ? -20.f : 0.f, 0, 0});
  return arrow;
}

SoundSource& MissionKit::Speaker(Sound clip, bool loop, float volume) {
  return AddSound(Root.AddChild("Sound"), std::move(clip), {.Volume = volume, .Loop = loop});
}

// The number of stars picks the handler. A single star reports to EventGetStar, while a pair
// reports to EventGetStar1 and EventGetStar2, and without a second position Star2Pos is left
// alone. The trigger grows with the model: size 7 gives a radius of 6.3 m.
void MissionKit::Stars(float size, Vec3 first, std::optional<Vec3> second) {
  const auto star = [&](Vec3 position, void (MissionScript::*collect)()) -> Node& {
    Node& node = Point("Star", position);
    AddStarModel(node, size);
    node.Add<SphereCollider>(size * 0.9f).SetTrigger();
    node.Add<OneStar>().SetEvent.Subscribe(*script, collect);
    return node;
  };
  script->Star1Pos = star(first, second ? &MissionScript::EventGetStar1 : &MissionScript::EventGetStar);
  if (second) script->Star2Pos = star(*second, &MissionScript::EventGetStar2);
}

// The camera's place is given in the subject's own frame, so {10, 4, -18} is 10 m to its right, 4
// m up and 18 m behind, whichever way it faces.
void MissionKit::IntroShot(const Anchor& subject, Vec3 from) {
  script->CameraLookIntro = Point("Intro subject", subject);
  script->CameraPosIntro = Point("Intro camera", subject.Local(from.x, from.y, from.z));
}

Node& MissionKit::Volume(Node& parent, Vec3 size) {
  // The box gains a metre of height and is centred half a metre lower, so it spans from 1 m below
  // the parent to the requested height: 3 becomes -1 to 3. This catches things on ground that
  // falls away slightly. The trigger's node is returned so that callers can put their component
  // beside the collider.
  return parent.AddChild("Zone").Add<BoxCollider>(size + Vec3::Up, Vec3{0, size.y / 2 - 0.5f, 0}).SetTrigger().Object();
}

void MissionKit::EndZone(Node& parent, Vec3 size, float delay) {
  auto& zone = Volume(parent, size).Add<EndMission>();
  zone.delay = delay;
  zone.SetEvent.Subscribe(*script, &MissionScript::EventEndMission);
}

Node& MissionKit::Helipad(const Anchor& at, float radius) {
  Node& pad = Goal("Helipad", at, radius, palette::Lime);
  EndZone(pad, {2.6f * radius, 8, 2.6f * radius});
  script->myHelipadWarn = AddPadBlinker(Point("Pad", at), radius * 0.75f);
  script->WinSpawnCharacter = Point("Way out", at.Local(-20, 0, 10));
  return pad;
}

Node& MissionKit::LandingStrip(const Anchor& threshold, float length, float width) {
  // The marker goes where an aircraft should touch down, halfway along a short strip but never
  // more than 220 m in: 300 m gives 150, 1000 m gives 220.
  const float touchdown = Min(length / 2, 220);
  Node& goal = Goal("Destination", threshold.Moved(0, touchdown), Min(width / 2, 20), palette::Lime);
  // The goal is off centre, so the zone is moved back to the strip's middle: for 1000 m it lies
  // 280 m past the marker. It extends 20 m beyond both ends and 15 m to either side.
  EndZone(goal.AddChild("Strip", {0, 0, length / 2 - touchdown}), {width + 30, 12, length + 40});
  return goal;
}

void MissionKit::SlowZone(const Anchor& at, float radius, float speed) {
  // A cast to a reference throws std::bad_cast when the script is of another kind, so a wrong
  // pairing fails while the mission is being built.
  auto& slowed = dynamic_cast<SlowZoneMission&>(*script);
  auto& zone = Volume(Point("Slow zone", at), {2 * radius, 90, 2 * radius}).Add<SlowTrigger>();
  zone.SlowSpeed = speed;
  zone.SlownInEvent.Subscribe(slowed, &SlowZoneMission::EventSlowIn);
  zone.SlowOutEvent.Subscribe(slowed, &SlowZoneMission::EventSlowOut);
}

void MissionKit::Chain(const std::vector<Pose>& poses, GateStyle style, float radius) {
  auto& run = dynamic_cast<CheckpointRun&>(*script);
  CheckMat& course = AddCourse(Root.AddChild("Course"));
  course.ValideEvent.Subscribe(run, &CheckpointRun::ValidCheckpoint);
  course.MissEvent.Subscribe(run, &CheckpointRun::MissCheckpoint);
  // link points at the slot that the next gate must fill: first FirstCheck, then the nextCheck of
  // the gate just made. The list thus needs no special case for its head, and the last gate's
  // nextCheck stays at its default. With no poses FirstCheck is left as it was.
  Ref<CheckOne>* link = &run.FirstCheck;
  for (const Pose& pose : poses) {
    *link = AddGate(course.Object().AddChild("Gate").SetPose(pose), course, style, radius);
    link = &(*link)->nextCheck;
  }
}

void MissionKit::Gates(const std::vector<Vec3>& points, GateStyle style, float radius) {
  std::vector<Pose> poses;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 in = (points[i] - (i > 0 ? points[i - 1] : Start.Position)).Normalized();
    // The gate leans towards the next leg, with the approach weighing double. At a right-angled
    // corner it turns about 27 degrees out of the 90. The double weight also keeps the sum from
    // vanishing at a complete about-turn. Neighbouring points must differ, or there is no
    // direction to take.
    const Vec3 way = i + 1 < points.size() ? in * 2 + (points[i + 1] - points[i]).Normalized() : in;
    // Only rings may tilt with a climb; arches and buoys get a level direction so that their posts
    // stand upright.
    poses.push_back({points[i], Quat::Look(style == GateStyle::Ring ? way : way.Flat())});
  }
  Chain(poses, style, radius);
}

void MissionKit::Gates(const Path& path, float spacing, GateStyle style, float radius) {
  // The spacing is a wish: it is rounded to a whole number of equal steps, at least one. With 1000
  // m and a spacing of 300 the gates stand at about 333, 667 and 1000 m, so the last is at the
  // path's end and none at its start.
  const int count = std::max(1, RoundToInt(path.Length() / spacing));
  std::vector<Pose> poses;
  for (int i = 1; i <= count; ++i) {
    const Anchor at = Along(path, path.Length() * i / count);
    poses.push_back({at.Position, at.Rotation()});
  }
  Chain(poses, style, radius);
}

Path MissionKit::GlideGates(const std::vector<Vec3>& line, float cornerRadius, int count) {
  std::vector<Vec3> points;
  for (const Vec3 point : line) points.push_back(point.Flat());
  // Corners are rounded while the line is flat, and heights are put back afterwards. The samples
  // lie 8 m apart, so sharing the drop evenly among them gives one steady slope, from 12 m below
  // the first point to the height of the last.
  points = Path(points).Rounded(cornerRadius).Resampled(8).Points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].y = Lerp(line.front().y - OpeningDrop, line.back().y, i / (points.size() - 1.f));
  }
  const Path descent(points);
  // The descent is cut into count + 1.2 parts, so count gates fit and 1.2 parts remain for the
  // landing. With 8 gates over 920 m they stand at 100 to 800 m and leave 120 m free.
  Gates(descent.Slice(0, descent.Length() * count / (count + 1.2f)), descent.Length() / (count + 1.2f), GateStyle::Ring,
        12);
  return descent;
}

Node& MissionKit::Waypoints(const Path& path, float spacing) {
  Node& container = Root.AddChild("Waypoints");
  // Unlike Gates, this sets no minimum, so a path shorter than half the spacing yields an empty
  // container.
  const int count = RoundToInt(path.Length() / spacing);
  for (int i = 1; i <= count; ++i) {
    const Anchor at = Along(path, path.Length() * i / count);
    container.AddChild("Waypoint").SetPose({at.Position, at.Rotation()});
  }
  return container;
}

Passenger MissionKit::Walker(const Look& look, const std::vector<Vec3>& wayIn, const std::vector<Vec3>& wayOut) {
  // The way in needs two points, as the walker stands on the first and faces the second.
  Node& node = Point("Walker", {wayIn[0], HeadingOf(wayIn[1] - wayIn[0])});
  ManBrain& brain = node.Add<ManBrain>();
  brain.CharModel = node.AddChild("Model");
  brain.myAnim = AddPerson(*brain.CharModel, look, ExtraGraph());
  Passenger passenger{brain, AddCheckPoints(Root.AddChild("Way in"), wayIn, 0.6f).front()};
  // An empty way out is allowed and leaves ManGetOut unset, for a walker who boards but doesn't
  // get off.
  if (!wayOut.empty()) passenger.ManGetOut = AddCheckPoints(Root.AddChild("Way out"), wayOut, 0.6f).front();
  return passenger;
}

Passenger MissionKit::AirPassenger(const Look& look, int seat) {
  // Seats lie a metre apart towards the tail: seat 0 boards at 1 m behind the start's middle, seat
  // 1 at 2 m. The way in is laid from Start, while the way out is plain offsets under its own
  // node.
  const float back = -1.f - seat;
  return Walker(look, {Start.Local(-8 - seat * 1.2f, 0, back - 3), Start.Local(-0.8f, 0, back)},
                {{-1.2f, 0, back}, {-7, 0, back - 1}, {-11.f - seat, 0, back + 2}});
}

driving::AiDriver& MissionKit::AiCar(const CarLook& look, const Path& lane, float from, float topKmh, const char* tag) {
  Node& node = Point("AI car", Along(lane, from)).Move(Vec3::Up * 0.1f);
  node.Tag = tag;
  // The route begins 8 m ahead of the car, so its first point is never under or behind it. The
  // lane therefore has to run on for more than 8 m past the starting place.
  driving::AiDriver& driver = AddAiCar(node, look, lane.Slice(from + 8, lane.Length()).Resampled(8).Points());
  driver.MaximumSpeed = topKmh;
  return driver;
}

BoatAI& MissionKit::AiBoat(Config::BoatEnum model, Color paint, const Anchor& at, Node& waypoints, float topSpeed) {
  Node& node = Point("AI boat", at);
  BoatAI& pilot = AddAiBoat(node, model, paint, waypoints);
  // Both limits are set, since changing maxVelocity alone would leave the current one at the
  // model's value. AddAiBoat has to run first, as the BoatPhysics is fetched from the node that it
  // fitted out.
  node.Get<BoatPhysics>()->maxVelocity = node.Get<BoatPhysics>()->currentMaxVelocity = topSpeed;
  return pilot;
}

std::pair<AircraftAI*, std::vector<Ref<CheckPoint>>> MissionKit::AiAircraft(Config::AircraftEnum model,
                                                                            const std::vector<Vec3>& way, float speed) {
  // Needs two points, because the aircraft starts at the first and faces the second. The flight
  // plan is handed back with the pilot and not attached to it here; the caller passes it on, as
  // BuildInterception does with its first checkpoint.
  AircraftAI& aircraft = AddAiAircraft(Point("AI aircraft", {way[0], HeadingOf(way[1] - way[0])}), model);
  aircraft.MAXSPEED = speed;
  return {&aircraft, AddCheckPoints(Root.AddChild("Flight plan"), way, 45)};
}

}  // namespace content
