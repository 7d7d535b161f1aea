/*
 * Builds what connects the districts: road surfaces with their paint, bridges and roadside posts,
 * the junctions, the signs over the motorway and the railway. Nearly everything flat goes through
 * Lay, which cuts a stripe at the points of a Path and drapes it over the land; small differences
 * in lift decide which layer shows on top. BuildRoad picks the steps by the kind of road, and
 * BuildJunction then covers the corners where roads meet. The train is different: it is a live
 * node, which BuildRailwayTraffic fills with cars and level crossings and hands over to the Train
 * component.
 */
#include "content/map/ambience.h"
#include "content/map/districts/districts.h"
#include "content/map/land.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/fixtures.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/world/distance_culling.h"
#include "game/world/flashes.h"
#include "game/world/gates.h"
#include "game/world/physical_props.h"
#include "game/world/train.h"
#include "packages/traffic/agents.h"

namespace content {
namespace {

using namespace palette;
using traffic::Road;
using traffic::RoadKind;

constexpr Color RoadPaint = Color::Hex(0xE9E9E2), Dirt = Color::Hex(0xB3966A), Ballast = Color::Hex(0x8F877C);
constexpr float CountryLift = 0.04f;  // a road follows the land only roughly
// X and Z of the places where a road meets the rails. The gates take their direction from the road
// near this point and the train its distance from the nearest point of the line, so a point must
// lie on both.
constexpr Vec2 LevelCrossings[] = {{1930, -300}, {1700, 0}};

/// A point beside a line, on the land unless a bridge carries it.
Vec3 Beside(const Path& line, float distance, float right, float lift) {
  // The land can raise a point but not lower it, so a surface doesn't sink into a bump. The bridge
  // test looks at the middle of the line, which gives both edges of a stripe the same answer.
  Vec3 point = line.PointAt(distance, right);
  if (!TheLand().IsBridged(line.PointAt(distance))) point.y = Max(point.y, TheLand().Height.At(point.x, point.z));
  return point + Vec3::Up * lift;
}

// One band of colour to lay along a line. Where stripes overlap, the one with the greater Lift is
// seen.
struct Stripe {
  Batch Kind;
  Color Tint;
  float Middle, Width;  // metres to the right of the line
  float Lift;
  Pattern Surface = Pattern::None;
};

/// Lays a stripe along a stretch of a line, with a joint at each of the line's points.
void Lay(Scenery& scenery, const Path& line, float from, float to, const Stripe& stripe) {
  const float left = stripe.Middle - stripe.Width / 2, right = stripe.Middle + stripe.Width / 2;
  for (size_t i = 0; i + 1 < line.Points().size(); ++i) {
    // Clips each piece of the line to the wanted stretch. With points at 0, 50 and 100, a stripe
    // from 40 to 70 becomes two quads, 40 to 50 and 50 to 70.
    const float a = Max(line.DistanceOf(i), from), b = Min(line.DistanceOf(i + 1), to);
    // Pieces outside the stretch are skipped, and so an empty or reversed stretch lays nothing.
    if (a >= b) continue;
    // Each piece goes to the square around its own middle, so a long stripe is spread over the
    // squares it passes through.
    scenery.Square(stripe.Kind, line.PointAt((a + b) / 2))
        .Paint(stripe.Tint, stripe.Surface)
        .Quad(Beside(line, a, left, stripe.Lift), Beside(line, b, left, stripe.Lift),
              Beside(line, b, right, stripe.Lift), Beside(line, a, right, stripe.Lift));
  }
}

void LayDashes(Scenery& scenery, const Path& line, float from, float to, float period, const Stripe& stripe) {
  // A dash fills 35% of the period and starts a quarter into it: with a period of 12 from 0, they
  // run 3 to 7.2, then 15 to 19.2. A dash that would not end before the limit is left out.
  for (float at = from + period / 4; at + period * 0.35f < to; at += period)
    Lay(scenery, line, at, at + period * 0.35f, stripe);
}

void PaintStreet(Scenery& scenery, const Road& road) {
  // Measured from the ends of the street's line, in the middle of the crossroads: the zebra covers
  // 7.6 to 10.6, and the stop line ends at 12.2, where the centre dashes may begin.
  constexpr float Crossing = 7.6f, CrossingLength = 3, StopLine = 12.2f;
  const Path& line = road.Line;
  const auto stripe = [](float middle, float width, Color tint = RoadPaint) {
    return Stripe{Batch::Paint, tint, middle, width, PaintLift};
  };
  LayDashes(scenery, line, StopLine, line.Length() - StopLine, 9.5f, stripe(0, 0.2f, Yellow));
  for (const float start : {Crossing, line.Length() - Crossing - CrossingLength}) {
    // Eight bars, 1.6 m apart from -5.6 to 5.6, each 0.8 m wide.
    for (float x = -5.6f; x < 6; x += 1.6f) Lay(scenery, line, start, start + CrossingLength, stripe(x, 0.8f));
  }
  // Traffic keeps right. Cars arriving at the start of the line are on its left, hence -3.4, and
  // those arriving at its end are on its right.
  Lay(scenery, line, StopLine - 0.4f, StopLine, stripe(-3.4f, 6.4f));
  Lay(scenery, line, line.Length() - StopLine, line.Length() - StopLine + 0.4f, stripe(3.4f, 6.4f));
}

void PaintOpenRoad(Scenery& scenery, const Road& road) {
  const Path& line = road.Line;
  // The paint stops at the rim of the junction at both ends, so that no line crosses the place
  // where roads meet.
  const float from = Roads().Junctions[road.From].Radius, to = line.Length() - Roads().Junctions[road.To].Radius;
  const auto stripe = [](float middle, Color tint = RoadPaint, float width = 0.22f) {
    return Stripe{Batch::Paint, tint, middle, width, CountryLift + PaintLift};
  };
  for (const float side : {-1.f, 1.f}) {
    if (road.Kind == RoadKind::Track) {
      // A track gets two darker wheel ruts instead of lines, and the continue skips the edge lines
      // meant for asphalt.
      Lay(scenery, line, from, to, stripe(side * 1.9f, Dirt.Shaded(0.88f), 1.3f));
      continue;
    }
    Lay(scenery, line, from, to, stripe(side * (road.HalfWidth() - 0.8f)));
    if (road.Kind == RoadKind::Motorway) LayDashes(scenery, line, from, to, 14, stripe(side * 4.9f));
  }
  if (road.Kind == RoadKind::Motorway) Lay(scenery, line, from, to, stripe(0, Yellow, 0.45f));
  if (road.Kind == RoadKind::Country) LayDashes(scenery, line, from, to, 12, stripe(0));
}

void BuildBridge(Scenery& scenery, const Road& road, float from, float to) {
  constexpr float ArchHeight = 17;
  // Evenly spaced points about 10 m apart make the deck, the arch and the hangers regular,
  // whatever the spacing of the road's own points.
  const Path span = road.Line.Slice(from, to).Resampled(10);
  const float edge = road.HalfWidth() + 0.4f;
  Lot lot(scenery, {span.PointAt(0)});
  MeshBuilder& m = lot.Mesh(Batch::Building);
  const auto at = [&](size_t i, float right, float up) {
    // The lot sits unturned at the start of the span, so subtracting its position is enough to get
    // local coordinates.
    return span.PointAt(span.DistanceOf(i), right) + Vec3::Up * up - lot.Where.Position;
  };
  const size_t last = span.Points().size() - 1;
  // A parabola that is 0 at both ends and 17 in the middle. With 20 pieces, point 5 gives 17 * (1
  // - 0.25) = 12.75. With no pieces the loop doesn't run, so nothing divides by zero.
  const auto rise = [&](size_t i) { return ArchHeight * (1 - Square(2.f * i / last - 1)); };
  for (size_t i = 0; i < last; ++i) {
    // The slab's top ends 5 cm below the line, which leaves the road surface visible above it.
    m.Paint(Concrete, Pattern::Grain).Beam(at(i, 0, -0.7f), at(i + 1, 0, -0.7f), edge * 2 + 0.8f, 1.3f);
    // Slope is given by its top and Beam by its middle, which is why the heights for the deck and
    // the parapets differ between the two calls.
    lot.Slope(at(i, 0, 0), at(i + 1, 0, 0), edge * 2, 1.2f);
    for (const float side : {-edge, edge}) {
      m.Paint(White).Beam(at(i, side, 0.45f), at(i + 1, side, 0.45f), 0.5f, 1);
      lot.Slope(at(i, side, 1), at(i + 1, side, 1), 0.5f, 1);
      m.Paint(Red, finish::Satin).Beam(at(i, side, rise(i)), at(i + 1, side, rise(i + 1)), 0.9f);
      // The first point is left out because the arch has no height there and the hanger would have
      // no length.
      if (i > 0) m.Paint(White).Cone(at(i, side, 0), at(i, side, rise(i)), 0.15f, 0.15f, 3, false);
    }
    // Ties between the two arches appear where there is more than 9 m of room under them, so
    // traffic passes below.
    if (rise(i) > 9) m.Paint(Red, finish::Satin).Beam(at(i, -edge, rise(i)), at(i, edge, rise(i)), 0.5f);
  }
}

void BuildBridges(Scenery& scenery, const Road& road) {
  const auto& points = road.Line.Points();
  const auto bridged = [](const Vec3& point) { return TheLand().IsBridged(point); };
  const auto first = std::ranges::find_if(points, bridged), end = std::find_if_not(first, points.end(), bridged);
  // A bridge needs a point on land before and after it. This also covers a road without bridged
  // points, where both searches end at the end of the list.
  if (first == points.begin() || end == points.end()) return;
  // The span takes in one land point on each side so that the deck rests on the banks. The check
  // above is what keeps the index from going below zero. It covers the first run of bridged
  // points.
  BuildBridge(scenery, road, road.Line.DistanceOf(first - points.begin() - 1),
              road.Line.DistanceOf(end - points.begin()));
}

/// Lamps along the motorway, and marker posts along the other open roads.
void BuildRoadside(Scenery& scenery, const Road& road) {
  const bool lit = road.Kind == RoadKind::Motorway;
  const float spacing = lit ? 75 : 45;
  float side = 1;
  // The side changes in the loop's own step, so posts skipped on a bridge don't upset the
  // alternation.
  for (float at = 30; at < road.Line.Length() - 25; at += spacing, side = -side) {
    if (TheLand().IsBridged(road.Line.PointAt(at))) continue;
    // Stands 1.2 m outside the edge of the road and is turned to face it from either side.
    Lot lot(scenery, {Beside(road.Line, at, side * (road.HalfWidth() + 1.2f), 0), road.Line.HeadingAt(at) - side * 90});
    if (lit) {
      fixtures::Lamp(lot, {}, 0);
    } else {
      lot.Mesh(Batch::Paint)
          .Paint(White)
          .Block({}, {0.14f, 0.8f, 0.14f})
          .Paint(Red, finish::NightLit)
          .Block({0, 0.8f, 0}, {0.14f, 0.2f, 0.14f});
    }
  }
}

void BuildRoad(Scenery& scenery, const Road& road) {
  const bool street = road.Kind == RoadKind::Street, track = road.Kind == RoadKind::Track;
  const float lift = street ? PavingLift : CountryLift;
  // A street runs on to the far kerb of its crossroads; a track stops at the edge of the road that it leaves.
  const Vec3 over = road.Line.DirectionAt(0) * road.HalfWidth();
  // A street is rebuilt from its two end points alone, so it has to be straight. PaintStreet still
  // gets the unextended road, since its distances count from the junctions.
  const Path line = street ? Path({road.Line.Points().front() - over, road.Line.Points().back() + over}) : road.Line;
  const float from = track ? Roads().Junctions[road.From].Radius - 4.5f : 0;
  Lay(scenery, line, from, line.Length(),
      {Batch::Paving, track ? Dirt : Asphalt, 0, road.HalfWidth() * 2, lift, Pattern::Grain});
  // Streets leave here: they have no bridges or marker posts, and their paint follows the rules of
  // a crossroads.
  if (street) return PaintStreet(scenery, road);
  PaintOpenRoad(scenery, road);
  BuildBridges(scenery, road);
  BuildRoadside(scenery, road);
}

/// Rounds the corners where roads meet.
void BuildJunction(Scenery& scenery, const traffic::Junction& junction) {
  const auto is = [&](RoadKind kind) {
    return std::ranges::count_if(junction.Roads, [&](int road) { return Roads().Roads[road].Kind == kind; });
  };
  // One street is enough to make this a crossroads, with a square patch at the height of the
  // streets rather than a round one at that of country roads.
  if (is(RoadKind::Street) > 0) {
    const float side = junction.Radius * 1.6f;
    scenery.Square(Batch::Paving, junction.Position)
        .Paint(Asphalt, Pattern::Grain)
        .Floor(junction.Position + Vec3::Up * PavingLift, {side, side});
    return;
  }
  // Tracks don't count: a disc is laid where at least two asphalt roads meet, not where a track
  // branches off or a single road ends.
  if (is(RoadKind::Country) + is(RoadKind::Motorway) < 2) return;
  constexpr int Sides = 12;
  // Twelve rim points, 30 degrees apart, each dropped on the land. Point 12 falls on point 0
  // again, which closes the fan.
  const auto rim = [&](int i) {
    return OnSurface(junction.Position + DirectionOf(360.f * i / Sides) * junction.Radius) + Vec3::Up * CountryLift;
  };
  MeshBuilder& m = scenery.Square(Batch::Paving, junction.Position).Paint(Asphalt, Pattern::Grain);
  for (int i = 0; i < Sides; ++i) m.Triangle(junction.Position + Vec3::Up * CountryLift, rim(i), rim(i + 1));
}

void BuildGantry(Scenery& scenery, Place place, const std::string& ahead, const std::string& behind) {
  for (const float turn : {0.f, 180.f}) {
    // Both halves stand on the same spot, 40 m on, back to back. Each has one post and an arm to
    // the middle, so together they span the road, with one sign for each direction.
    Lot lot(scenery, At(place).Moved(0, 40, turn));
    lot.Mesh(Batch::Building)
        .Paint(Silver)
        .Block({-12.5f, -1, 0}, {0.5f, 9.5f, 0.5f})
        .Box({-6.25f, 8.2f, 0}, {12.5f, 0.4f, 0.4f});
    lot.Solid({-12.5f, 0, 0}, {0.5f, 8, 0.5f});
    buildings::Signboard(lot, {-6, 8.2f, 0.4f}, {10.5f, 1.8f}, Pine, turn > 0 ? ahead : behind);
  }
}

// Builds the gate for one direction of traffic and registers its parts with the crossing's
// PassageNiveau. Offsets are turned along with the gate, so calls with 0 and 180 give opposite
// corners.
void AddCrossingSide(Node& crossing, PassageNiveau& gates, float turn) {
  constexpr float Arm = 7;
  // The post stands at the right kerb, 6 m before the rails. Turned a further -90 degrees, its +Z
  // points across the lane, which is the way the arm lies.
  Node& post = crossing.AddChild("Post", Quat::Yaw(turn) * Vec3{Arm + 0.6f, 0, -6}, Quat::Yaw(turn - 90));
  Show(post, CachedMesh("map/crossing post", [](MeshBuilder& m) {
         m.Paint(White)
             .Cylinder({}, {0, 4, 0}, 0.1f, 6)
             .Paint(Charcoal)
             .BevelBox({0, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, 0.05f)
             .Box({-0.1f, 2.5f, 0}, {0.15f, 0.45f, 1.2f});
         for (const float tilt : {-0.45f, 0.45f})
           m.Paint(Red).Beam({-0.12f, 3.5f - tilt, -0.7f}, {-0.12f, 3.5f + tilt, 0.7f}, 0.04f, 0.2f);
       }));
  Node& arm = post.AddChild("Arm", {0.35f, 1, 0});
  Show(arm, fixtures::BarrierArm(Arm));
  arm.Tag = Tag::RigidKine;
  // Covers the arm from 0.6 to 7 m, leaving out the part beside the post.
  arm.Add<BoxCollider>(Vec3{0.15f, 0.2f, Arm - 0.6f}, Vec3{0, 0, Arm / 2 + 0.3f});
  arm.Add<AddRigidbody>();
  gates.Barrieres.push_back(arm);
  Node& line = crossing.AddChild("Approach", Quat::Yaw(turn) * Vec3{0, 0, -6}, Quat::Yaw(turn)).AddChild("StopLine");
  line.Add<traffic::StopLine>();
  gates.FakePlayer.push_back(line);
  for (const float side : {-1.f, 1.f}) {
    Node& lamp = post.AddChild("Lamp", {-0.25f, 2.5f, side * 0.4f});
    lamp.Add<Flare>().Tint = Red;
    auto& pulse = lamp.Add<FlareLerp>();
    pulse.col2 = 1.6f;
    pulse.Hz = 6;
    // The two lamps start half a turn apart, so they flash in alternation.
    pulse.Count = side > 0 ? Pi : 0;
    gates.LightFlares.push_back(lamp);
  }
}

MeshPtr CarriageMesh(bool hasCab) {
  // The two shapes need separate cache names, or whichever was built first would serve for both.
  return CachedMesh(hasCab ? "map/train cab" : "map/carriage", [&](MeshBuilder& m) {
    const auto section = [](float z, float top, float width) {
      // The Min calls keep the points in rising order when the roof comes down. For the nose, with
      // top 1.7, the heights are 0.7, 1.3, 1.4, 1.5 and 1.7.
      return SymmetricRing(z, {{1.3f * width, 0.7f},
                               {1.5f * width, 1.3f},
                               {1.5f * width, Min(2.1f, top - 0.3f)},
                               {1.42f * width, Min(3, top - 0.2f)},
                               {1 * width, top}});
    };
    std::vector<Ring> rings;
    // Rings come in pairs, since i / 2 is a whole number: -10.2, -9.4, -7.1, -6.3 and so on. Even
    // segments are pillars 0.8 m long, odd ones hold the windows.
    for (int i = 0; i < 12; ++i) rings.push_back(section(-10.2f + i / 2 * 3.1f + i % 2 * 0.8f, 3.8f, 1));
    rings.push_back(section(hasCab ? 7.2f : 9.4f, 3.8f, 1));
    if (hasCab) rings.push_back(section(9.2f, 2.4f, 0.9f));
    rings.push_back(hasCab ? section(10.3f, 1.7f, 0.65f) : section(10.2f, 3.8f, 1));
    m.Loft(rings, true, [&](int segment, int side) {
      // Counts bands up from the bottom on both flanks: sides 2 and 6 are both band 2, the
      // windows. The underside, side 9, gives -1 and is painted as steel. Segment 12 is the
      // windscreen on a car with a cab.
      const int band = std::min(side, 8 - side);
      const bool glazed = (band == 2 && segment % 2 == 1 && segment < 12) || (hasCab && segment == 12 && band >= 3);
      glazed ? m.Paint(Glass, finish::Glass) : m.Paint(band == 1 ? Red : band <= 0 ? Steel : White, finish::Satin);
    });
    for (const float z : {-7.f, 7.f}) m.Paint(Black).BevelBox({0, 0.5f, z}, {2.2f, 0.7f, 3.4f}, 0.2f);
    if (hasCab) m.Paint(Headlight, finish::Glow).Mirrored([&] { m.Sphere({0.55f, 1.3f, 10.25f}, 0.16f, 6); });
  });
}

/// The train and the crossings that it closes.
void BuildRailwayTraffic(Node& node) {
  constexpr int Carriages = 4;
  node.Name = "Train";
  auto& train = node.SetLayer(LargeLayer).Add<Train>();
  node.Add<DistanceObjectTrack>();
  train.Line = plan::Railway();
  for (int i = 0; i < Carriages; ++i) {
    Node& car = node.AddChild("Carriage");
    car.Tag = Tag::Train;
    car.SetInterpolated(true);
    car.Add<Body>().SetKinematic(true);
    // Fits the carriage mesh: 20.4 m long, and from 0.4 up to the roof at 3.8.
    car.Add<BoxCollider>(Vec3{3, 3.4f, 20.4f}, Vec3::Up * 2.1f);
    // The cab is at the mesh's +Z end, so the first car's model is turned to look outwards. The
    // turn is on the child, which leaves the body and its collider alone.
    Show(car.AddChild("Model", {}, Quat::Yaw(i == 0 ? 180 : 0)), CarriageMesh(i == 0 || i == Carriages - 1));
    train.Cars.push_back(car);
  }
  // The sound sits on the second car, so this must follow the loop and needs at least two
  // carriages.
  AddSound(*train.Cars[1], sounds::TrainRumble(), {.Loop = true, .PlayOnEnable = true, .Range = 200});
  for (const Vec2& at : LevelCrossings) {
    const Anchor road = Roads().Kerb({at.x, 0, at.y});
    Node& crossing = node.AddChild("LevelCrossing", OnSurface({at.x, 0, at.y}), road.Rotation()).SetLayer(MediumLayer);
    auto& gates = crossing.Add<PassageNiveau>();
    gates.audioBarriere = AddSound(crossing, sounds::CrossingBell(), {.Loop = true, .Range = 160});
    for (const float turn : {0.f, 180.f}) AddCrossingSide(crossing, gates, turn);
    // Local position serves as world position because BuildRailway puts the train's node at the
    // origin. The line must be set before Nearest is asked.
    train.Crossings.push_back({gates, train.Line.Nearest(crossing.LocalPosition())});
  }
}

void BuildStation(Lot&& lot, const std::string& name) {
  constexpr float Length = 88;
  MeshBuilder& m = lot.Mesh(Batch::Building);
  // The lot's origin is on the track and its X runs along it. The platform begins 2 m from the
  // middle of the rails, and its top is at 0.14, where the benches stand.
  m.Paint(Pavement, Pattern::Paving).Block({0, -1, -5.5f}, {Length, 1.14f, 7});
  m.Paint(Yellow).Block({0, 0, -2.5f}, {Length, 0.16f, 0.3f});
  // The roof is longest along Z, so it is turned by 90 degrees to follow the platform.
  m.At({0, 4.2f, -5.8f}, {0, 90, 0}, [&] { buildings::GableRoof(m, {}, {5, 50}, 1, Teal, Teal, Pattern::Corrugated); });
  for (float x = -24; x <= 24; x += 12) {
    m.Paint(Steel).Block({x, 0, -7}, {0.25f, 4.6f, 0.25f});
    lot.Prop(fixtures::Bench(), {x + 4, 0.14f, -7.5f});
    fixtures::LightPool(lot, {x, -4}, 8);
  }
  buildings::Apartments(lot.At(0, -16, 180), {24, 12}, 2);
  buildings::Signboard(lot, {0, 3.5f, -3.4f}, {9, 1}, Navy, name);
}

void BuildRailway(Scenery& scenery) {
  const Path& line = plan::Railway();
  // The layers rise from ballast at 0.02 through sleepers at 0.06 to rails at 0.12, so each covers
  // the one beneath.
  Lay(scenery, line, 0, line.Length(), {Batch::Paving, Ballast, 0, 5, 0.02f, Pattern::Grain});
  for (float at = 0; at < line.Length(); at += 1.4f)
    Lay(scenery, line, at, at + 0.4f, {Batch::Paint, Brown, 0, 2.6f, 0.06f});
  for (const float rail : {-0.75f, 0.75f})
    Lay(scenery, line, 0, line.Length(), {Batch::Paint, Silver, rail, 0.14f, 0.12f});
  BuildStation(Lot(scenery, {line.PointAt(60), line.HeadingAt(60) + 90}), "大城站 Big City");
  // A platform is 88 m long, so standing 46 m before the end leaves 2 m of line beyond it.
  BuildStation(Lot(scenery, {line.PointAt(line.Length() - 46), line.HeadingAt(line.Length()) + 90}), "小镇站 Town");
  Lot(scenery, {}).Fix({"Train", BuildRailwayTraffic});
}

}  // namespace

void BuildLinks(Scenery& scenery) {
  for (const Road& road : Roads().Roads) BuildRoad(scenery, road);
  for (const traffic::Junction& junction : Roads().Junctions) BuildJunction(scenery, junction);
  BuildGantry(scenery, Place::StraightStart, "港口城 Port City", "机场 Airport");
  BuildGantry(scenery, Place::MotorwayNorth, "小镇 Town", "港口城 Port City");
  BuildGantry(scenery, Place::MotorwayEast, "大城 Big City", "北岸 North Coast");
  BuildGantry(scenery, Place::MotorwaySouth, "机场 Airport", "大城 Big City");
  Lot(scenery, At(Place::SpeedCamera).Grounded(-12.5f, 0)).Prop(fixtures::SpeedCamera());
  BuildRailway(scenery);
}

}  // namespace content
