/*
 * Models stage props from simple primitives, measured from the origin of the lot that is passed
 * in. Fixed geometry goes through lot.Mesh into one of the lot's batches, collision is added
 * separately with lot.Solid, and things that need a live node, such as cars, people and fires, are
 * handed to lot.Fix. Paint stays in force until the next Paint call, so the order of chained calls
 * matters. Variation in shade, height and scatter is drawn from lot.Luck. Larger pieces reuse
 * smaller ones, as Wreck and CarLift do with Car.
 */
#include "content/missions/sets/pieces.h"

#include "content/map/scenery/fixtures.h"
#include "content/missions/props.h"
#include "game/world/blinkers.h"

namespace content::pieces {
namespace {

using namespace palette;

constexpr Color Banknote = Color::Hex(0x6FB36A);
constexpr Color Brights[] = {Red, Yellow, Sky, Lime, Pink};

// The second coordinate of a ground point becomes Z, not Y: {3, 5} at height 2 gives {3, 2, 5}.
Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

// Calls the model once for each corner of a rectangle centred on the origin, at ground level. A
// size of {4, 2} gives x = ±2 and z = ±1.
void ForCorners(Vec2 size, const std::function<void(Vec3)>& model) {
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f}) model({x * size.x, 0, z * size.y});
  }
}

void AddFlasher(Node& car, Vec3 position, Color color, float period) {
  // The mesh is plain white and takes its colour from the tinted material below, so one mesh under
  // this key serves every colour. Its shape must therefore not depend on the arguments.
  const MeshPtr halo = CachedMesh("set/flasher", [](MeshBuilder& m) {
    m.Paint(Color::White).Ellipsoid({}, {0.3f, 0.16f, 0.22f}, 8);
  });
  Node& node = car.AddChild("Flasher", position).SetLayer(MediumLayer);
  Show(node, halo, materials::Tinted(color, materials::Emissive())).CastsShadow = false;
  auto& blinker = node.Add<ClignoteMeshEnabled>();
  // Lit and dark times are equal, so a full cycle lasts twice the period: 0.22 gives 0.44.
  blinker.TimeOn = blinker.TimeOff = period;
}

void Flames(Lot& lot, Vec3 at, float size) {
  lot.Fix({"Fire", [size](Node& node) { AddBlaze(node, {}, size); }}, at);
}

void Drum(MeshBuilder& m, Vec3 base, const Color& color) {
  m.Paint(color, finish::Satin).Cylinder(base, base + Vec3::Up * 0.92f, 0.32f, 8);
  // The band's radius of 0.335 is a little more than the body's 0.32, so it stands proud of the
  // drum instead of sharing its surface.
  m.Paint(color.Shaded(0.4f)).Cone(base + Vec3::Up * 0.36f, base + Vec3::Up * 0.58f, 0.335f, 0.335f, 8, false);
}

void Trestle(Lot& lot, float length, const Color& top) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(top).Box({0, 0.8f, 0}, {length, 0.08f, 1.1f}).Paint(Charcoal);
  ForCorners({length - 0.3f, 0.9f}, [&](Vec3 foot) { m.Block(foot, {0.08f, 0.78f, 0.08f}); });
  lot.Solid({}, {length, 0.85f, 1.1f});
}

}  // namespace

void Car(Lot&& lot, const CarLook& look) {
  // The look is copied into the callback, which therefore does not depend on the caller's
  // reference staying valid.
  lot.Fix({"Parked car", [look](Node& node) {
             AddParkedCar(node, look, {}, 0);
             if (!(look.Extras & Beacons)) return;
             // The mount point comes from the body style, so the same code fits the flashers to a
             // patrol car and to a van.
             const Vec3 bar = ShapeOf(look.Style).BeaconBase() + Vec3::Up * 0.1f;
             // The two periods differ, so the red and blue lamps drift in and out of step rather
             // than blinking as a pair.
             AddFlasher(node, bar + Vec3::Left * 0.35f, Color::Red, 0.22f);
             AddFlasher(node, bar + Vec3::Right * 0.35f, Color::Hex(0x2F7BFF), 0.31f);
           }});
}

void Wreck(Lot&& lot) {
  // The fourth argument of At is a height: the car alone sinks by 0.18, while the scorch mark and
  // the flames keep to the lot's own ground.
  Car(lot.At(0, 0, 0, -0.18f), CivilianCar(CarStyle::Estate, Rust.Shaded(0.45f)));
  // The lift keeps the disc from lying in the same plane as the ground, where the two would
  // flicker.
  lot.Mesh(Batch::Paint).Paint(Charcoal, Pattern::Grain).Disc(Vec3::Up * PaintLift * 2, Vec3::Up, 3.2f, 9);
  Flames(lot, {0, 0.7f, 1.3f}, 1.3f);
}

// Only the pointer to the state's name is captured, so the text must outlive the callback. String
// literals do.
void Extra(Lot&& lot, const Look& look, const char* state) {
  lot.Fix({"Extra", [look, state](Node& node) { AddBystander(node, look, {}, 0, state); }});
}

// Splits the line into spans of at most 4, each with 8 stripes and a post at both ends. A length
// of 10 gives 3 spans, 24 stripes and 4 posts. The two ends must lie apart, because the length
// decides the divisor in the interpolation.
void Tape(Lot& lot, Vec2 from, Vec2 to, const Color& stripe) {
  constexpr int StripesPerSpan = 8;
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  const int stripes = StripesPerSpan * CeilToInt((to - from).Length() / 4);
  const auto along = [&](int i) {
    // The remainder restarts the sine at each post, so the tape hangs at 1 there and sags to 0.85
    // halfway, at the fourth stripe of a span.
    return Lerp(OnGround(from), OnGround(to), static_cast<float>(i) / stripes) +
           Vec3::Up * (1 - 0.15f * std::sin(Pi * (i % StripesPerSpan) / StripesPerSpan));
  };
  // The loop runs one step past the last stripe to set the closing post; the check on the next
  // stripe keeps that step from drawing tape beyond the end.
  for (int i = 0; i <= stripes; ++i) {
    const Vec3 a = along(i), b = along(i + 1), width = Vec3::Up * 0.13f;
    if (i < stripes) m.Paint(i % 2 ? Yellow : stripe).Sheet({a, b, b + width, a + width});
    if (i % StripesPerSpan == 0) m.Paint(Orange).Taper(a.Flat(), {0.22f, 0.22f}, {0.06f, 0.06f}, 1.2f);
  }
}

void Banknotes(Lot&& lot, float radius) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // The number of notes grows with the radius, not with the area, so wider scatters are thinner. A
  // radius of 3.2 gives 44.8, rounded to 45 notes.
  for (int i = 0; i < RoundToInt(radius * 14); ++i) {
    // Flattening a point within a sphere gathers the notes towards the middle. The small random
    // height keeps overlapping notes out of one plane.
    const Vec3 at = lot.Luck.InSphere().Flat() * radius + Vec3::Up * lot.Luck.Range(0.08f, 0.11f);
    m.Paint(Banknote.Shaded(lot.Luck.Range(0.75f, 1.2f))).At(at, {0, lot.Luck.Range(0, 180), 0}, [&] {
      m.Floor({}, {0.34f, 0.16f});
    });
  }
}

void Board(Lot&& lot, const std::string& text, const Color& ground, const Color& ink) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // The ink box is 0.15 larger each way and sits 0.02 further back, so only its edge shows, as a
  // frame around the ground colour.
  m.Paint(ground).Box({0, 1.9f, 0}, {3.4f, 1, 0.08f}).Paint(ink).Box({0, 1.9f, -0.02f}, {3.55f, 1.15f, 0.08f});
  // Mirrored repeats the part on the other side of X, which gives posts at 1.4 and -1.4.
  m.Paint(Steel).Mirrored([&] { m.Block({1.4f, 0, -0.1f}, {0.1f, 2.2f, 0.1f}); });
  lot.Sign({0, 1.9f, 0.1f}, text, 0.46f, ink);
}

void Drums(Lot&& lot, int count, const Color& color) {
  for (int i = 0; i < count; ++i) {
    // Turning by 137.5 degrees while the radius grows with the square root spreads the drums
    // evenly, without rows. The first stands 0.34 from the centre, the fifth 0.94.
    const Vec3 at = DirectionOf(i * 137.5f) * (0.44f * std::sqrt(i + 0.6f));
    Drum(lot.Mesh(Batch::Detail), at, color.Shaded(lot.Luck.Range(0.8f, 1.05f)));
  }
  // One square box stands in for the whole group. Its side follows the square root of the count,
  // so 4 drums get 1.5.
  const float side = 0.75f * std::sqrt(static_cast<float>(count));
  lot.Solid({}, {side, 0.92f, side});
}

void Brazier(Lot&& lot) {
  Drum(lot.Mesh(Batch::Detail), {}, Rust);
  lot.Solid({}, {0.6f, 0.92f, 0.6f});
  // The fire starts at 0.9, just below the drum's rim at 0.92.
  Flames(lot, {0, 0.9f, 0}, 0.45f);
}

void WorkLight(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(Yellow);
  for (const float leg : {0.f, 120.f, 240.f}) m.Beam(DirectionOf(leg) * 0.8f, {0, 1.3f, 0}, 0.07f);
  m.Block({0, 1.2f, 0}, {0.09f, 2.4f, 0.09f}).Mirrored([&] {
    m.Paint(Charcoal).Box({0.36f, 3.6f, 0}, {0.62f, 0.46f, 0.22f});
    // The glowing panel reaches 0.02 further forward than its housing, so it is not buried in the
    // dark box.
    m.Paint(Headlight, finish::Glow).Box({0.36f, 3.6f, 0.11f}, {0.52f, 0.36f, 0.04f});
  });
  fixtures::LightPool(lot, {0, 4}, 7);
}

void Awning(Lot&& lot, Vec2 size, const Color& color) {
  constexpr float Eaves = 2.7f;
  MeshBuilder& m = lot.Mesh(Batch::Building).Paint(Silver);
  ForCorners(size, [&](Vec3 foot) { m.Block(foot, {0.1f, Eaves, 0.1f}); });
  const Vec2 roof = size + Vec2{0.3f, 0.3f};
  m.Paint(color.Shaded(0.8f)).Box({0, Eaves, 0}, {roof.x, 0.3f, roof.y});
  // The ridge is as long as the roof's width exceeds its depth, which gives all slopes the same
  // pitch. A size of {8, 4.5} makes a roof of 8.3 by 4.8 with a ridge of 3.5; a square one rises
  // to a point. Max does the same for a roof deeper than it is wide.
  m.Paint(color).Taper({0, Eaves + 0.15f, 0}, roof, {Max(roof.x - roof.y, 0), 0}, 1.1f);
}

void CountingTable(Lot&& lot) {
  Trestle(lot, 2.6f, Wood);
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // The integer division i / 2 picks one of four columns and i % 2 one of two rows. Bundle 5 lands
  // in column 2, row 1, at x = -0.2 and z = 0.2.
  for (int i = 0; i < 8; ++i)
    m.Paint(Banknote).Block({i / 2 * 0.4f - 1, 0.84f, i % 2 * 0.4f - 0.2f}, {0.32f, lot.Luck.Range(0.06f, 0.3f), 0.2f});
  m.Paint(Silver, finish::Gloss).Block({0.85f, 0.84f, 0}, {0.6f, 0.1f, 0.45f});
  m.Block({0.85f, 0.84f, -0.25f}, {0.6f, 0.5f, 0.06f});
}

void Sofa(Lot&& lot, const Color& color) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(color);
  m.BevelBox({0, 0.28f, 0}, {2.1f, 0.45f, 0.9f}, 0.08f).BevelBox({0, 0.62f, -0.38f}, {2.1f, 0.75f, 0.26f}, 0.08f);
  m.Paint(color.Shaded(0.8f)).Mirrored([&] { m.BevelBox({1.1f, 0.38f, 0}, {0.28f, 0.7f, 0.95f}, 0.08f); });
  lot.Solid({}, {2.4f, 0.9f, 1});
}

void CarLift(Lot&& lot, const CarLook& look) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(Blue, finish::Satin).Box({0, 3.9f, 0}, {3.5f, 0.22f, 0.3f});
  m.Mirrored([&] {
    m.Paint(Blue, finish::Satin).Block({1.6f, 0, 0}, {0.32f, 3.9f, 0.42f});
    for (const float z : {-1.f, 1.f}) m.Paint(Yellow).Beam({1.6f, 2.05f, 0}, {0.6f, 2.05f, z}, 0.16f);
  });
  m.Paint(Red, finish::Gloss).BevelBox({2.6f, 0.55f, 1}, {0.6f, 1.1f, 1.1f}, 0.05f);
  // Only the two posts get solids here, which leaves the space between them open.
  for (const float x : {-1.6f, 1.6f}) lot.Solid({x, 0, 0}, {0.32f, 3.9f, 0.42f});
  lot.Pave({}, {6, 7}, Concrete.Shaded(0.8f), Pattern::Grain, 2);
  // The car's height of 1.95 goes with the arms at 2.05, so move both together.
  Car(lot.At(0, 0, 0, 1.95f), look);
}

void Net(Lot&& lot, Vec2 size) {
  constexpr int Cells = 6;
  // Olive is listed twice to make it the likeliest draw.
  constexpr Color Dapples[] = {Olive, Pine, Khaki, Olive};
  // Height depends only on the grid position, so neighbouring cells meet without gaps. The net
  // domes from 4.6 in the middle to 2.9 at the corners, just below the tops of the 3.1 poles, and
  // odd knots are raised by 0.22 to ruffle it. The factor 1.f prevents integer division.
  const auto knot = [&](int column, int row) {
    const float x = 1.f * column / Cells - 0.5f, z = 1.f * row / Cells - 0.5f;
    return Vec3{x * size.x, 4.6f - 3.4f * (x * x + z * z) + (column + row) % 2 * 0.22f, z * size.y};
  };
  MeshBuilder& m = lot.Mesh(Batch::Building);
  for (int i = 0; i < Cells * Cells; ++i) {
    const int x = i % Cells, z = i / Cells;
    m.Paint(lot.Luck.Pick(Dapples)).Sheet({knot(x, z), knot(x, z + 1), knot(x + 1, z + 1)});
    m.Paint(lot.Luck.Pick(Dapples)).Sheet({knot(x, z), knot(x + 1, z + 1), knot(x + 1, z)});
  }
  ForCorners(size, [&](Vec3 foot) { m.Paint(Brown).Block(foot, {0.14f, 3.1f, 0.14f}); });
}

void RoadBlock(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(Concrete, Pattern::Grain);
  m.Taper({}, {3, 0.8f}, {3, 0.3f}, 0.65f);
  // Six stripes of 0.5, centred from -1.25 to 1.25, exactly cover the block's length of 3.
  for (int i = 0; i < 6; ++i) m.Paint(i % 2 ? Black : Yellow).Block({i * 0.5f - 1.25f, 0.65f, 0}, {0.5f, 0.3f, 0.3f});
  lot.Solid({}, {3, 0.95f, 0.6f});
}

void TankTrap(Lot&& lot) {
  for (const float turn : {0.f, 120.f, 240.f}) {
    // Each beam runs from its foot through the middle to the opposite side, at a height of 1.3.
    // The sideways shift of 0.08 keeps the three from crossing in a single point.
    const Vec3 foot = DirectionOf(turn) * 0.75f, aside = DirectionOf(turn + 90) * 0.08f;
    lot.Mesh(Batch::Detail).Paint(Rust.Shaded(0.7f)).Beam(foot + aside, aside - foot + Vec3::Up * 1.3f, 0.15f);
  }
  lot.Solid({}, {1, 1.1f, 1});
}

void RadioMast(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Building);
  for (int i = 0; i < 6; ++i) m.Paint(i % 2 ? Red : White).Block({0, i * 2.f, 0}, {0.22f, 2, 0.22f});
  for (const float stay : {0.f, 120.f, 240.f}) m.Paint(Steel).Beam(DirectionOf(stay) * 3.5f, {0, 9, 0}, 0.04f);
  m.Paint(Silver).Cone({0, 7, 0.1f}, {0, 7.2f, 0.7f}, 0.1f, 0.9f, 8);
  m.Paint(Olive, Pattern::Corrugated).Block({1, 0, 0}, {1.5f, 1.1f, 1});
  // A single box, from x = -0.15 to 1.75, covers both the foot of the mast and the cabinet beside
  // it. The stays have no solid.
  lot.Solid({0.8f, 0, 0}, {1.9f, 1.1f, 1});
  lot.Fix(fixtures::WarningLight(), {0, 12.2f, 0});
}

void Campfire(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  for (int i = 0; i < 9; ++i) m.Paint(Rock).Sphere(DirectionOf(i * 40.f) * 0.8f + Vec3::Up * 0.1f, 0.24f, 5);
  for (int i = 0; i < 4; ++i) m.Paint(Black).Beam(DirectionOf(i * 90.f) * 0.55f, {0, 0.55f, 0}, 0.13f);
  for (const float side : {0.f, 110.f, 250.f}) {
    const Vec3 seat = DirectionOf(side) * 2.2f + Vec3::Up * 0.2f, half = DirectionOf(side + 90);
    m.Paint(Brown).Cylinder(seat - half, seat + half, 0.22f, 6);
  }
  Flames(lot, {0, 0.2f, 0}, 0.7f);
}

void Palisade(Lot&& lot, float length) {
  MeshBuilder& m = lot.Mesh(Batch::Building);
  // The first stake stands half a step in from the end: a length of 11 starts at x = -5.3.
  for (float x = 0.2f - length / 2; x < length / 2; x += 0.4f) {
    const Vec3 top{x, lot.Luck.Range(2.1f, 2.6f), 0};
    m.Paint(Brown.Shaded(lot.Luck.Range(0.85f, 1.25f))).Cone(top.Flat(), top, 0.22f, 0.2f, 5, false);
    m.Paint(Sand).Cone(top, top + Vec3::Up * 0.45f, 0.2f, 0, 5, false);
  }
  lot.Solid({}, {length, 2.4f, 0.4f});
}

void Cage(Lot&& lot) {
  constexpr float Half = 2, Height = 2.7f;
  // Each wall is modelled at +Z of a lot turned by this angle. Angle 0 is left out, which keeps
  // the front open.
  for (const float side : {90.f, 180.f, 270.f}) {
    Lot wall = lot.At(0, 0, side);
    for (float x = -Half; x <= Half; x += 0.4f)
      wall.Mesh(Batch::Detail).Paint(Charcoal).Block({x, 0, Half}, {0.06f, Height, 0.06f});
    wall.Mesh(Batch::Detail).Box({0, 1.3f, Half}, {2 * Half, 0.08f, 0.08f});
    wall.Solid({0, 0, Half}, {2 * Half, Height, 0.1f});
  }
  lot.Mesh(Batch::Detail).Paint(Rust, Pattern::Corrugated).Box({0, Height, 0}, {4.5f, 0.12f, 4.5f});
  lot.Pave({}, {4, 4}, Sand, Pattern::Planks, 2);
}

void Fountain(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(White);
  m.Lathe({{2.5f, 0}, {2.6f, 0.7f}, {2.25f, 0.7f}, {2.25f, 0.5f}}, 12);
  m.Lathe({{0.5f, 0.5f}, {0.25f, 1.5f}, {1.2f, 1.9f}, {0.2f, 1.9f}, {0.15f, 2.6f}}, 10);
  m.Paint(Shallows, finish::Glass).Disc({0, 0.55f, 0}, Vec3::Up, 2.3f).Disc({0, 1.92f, 0}, Vec3::Up, 1.05f, 10);
  m.Paint(Gold, finish::Gloss).Sphere({0, 2.8f, 0}, 0.32f, 8);
  m.Paint(Sky, finish::Gloss);
  for (int i = 0; i < 6; ++i) {
    const Vec3 out = DirectionOf(i * 60.f);
    // Each jet starts over the upper bowl, clears its rim at radius 1.2 and ends at the water of
    // the basin, at 0.55.
    m.Tube({out + Vec3::Up * 1.92f, out * 1.4f + Vec3::Up * 1.85f, out * 1.7f + Vec3::Up * 1.3f,
            out * 1.8f + Vec3::Up * 0.55f},
           0.04f, 3);
  }
  lot.Solid({}, {4.2f, 0.7f, 4.2f});
}

void Hedge(Lot&& lot, float length) {
  lot.Mesh(Batch::Detail).Paint(Pine.Shaded(1.15f), Pattern::Grain).BevelBox({0, 0.5f, 0}, {length, 1.1f, 0.9f}, 0.16f);
  lot.Solid({}, {length, 1, 0.9f});
}

void Topiary(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(Terracotta).Taper({}, {0.6f, 0.6f}, {0.85f, 0.85f}, 0.6f);
  m.Paint(Brown).Block({}, {0.1f, 2.2f, 0.1f});
  m.Paint(Leaf).Sphere({0, 1.35f, 0}, 0.6f, 7).Sphere({0, 2.3f, 0}, 0.4f, 7);
  lot.Solid({}, {0.7f, 1.8f, 0.7f});
}

void Buffet(Lot&& lot) {
  Trestle(lot, 4, White);
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(Maroon).Block({0, 0.25f, 0}, {3.95f, 0.5f, 1.05f});
  // The tiers are nested cylinders that all start on the table top; each one further in is
  // narrower and 0.2 taller, so only its upper part shows.
  for (int tier = 0; tier < 3; ++tier)
    m.Paint(tier % 2 ? Pink : Cream).Cylinder({0, 0.84f, 0}, {0, 1.05f + tier * 0.2f, 0}, 0.4f - tier * 0.12f, 8);
  m.Mirrored([&] {
    m.Paint(Green, finish::Gloss).Cone({0.8f, 0.84f, 0.2f}, {0.8f, 1.25f, 0.2f}, 0.08f, 0.025f, 5);
    m.Paint(Orange).Ellipsoid({1.4f, 0.88f, 0}, {0.35f, 0.14f, 0.3f}, 6);
  });
}

void Garland(Lot& lot, Vec2 from, Vec2 to) {
  constexpr float Height = 5.2f;
  MeshBuilder& m = lot.Mesh(Batch::Detail).Paint(White);
  for (const Vec2 end : {from, to}) m.Block(OnGround(end), {0.12f, Height, 0.12f});
  // Bulbs hang about one unit apart: a length of 30 gives 31, counting both ends. The length must
  // round to at least 1, since it divides the share below.
  const int bulbs = RoundToInt((to - from).Length());
  std::vector<Vec3> wire;
  for (int i = 0; i <= bulbs; ++i) {
    const float share = static_cast<float>(i) / bulbs;
    // The wire sags by 1 in the middle, from 5.2 to 4.2. Its points are collected here and drawn
    // as one tube after the loop.
    wire.push_back(Lerp(OnGround(from, Height), OnGround(to, Height), share) + Vec3::Down * std::sin(Pi * share));
    m.Paint(Brights[i % std::size(Brights)], finish::Glow).Sphere(wire.back() + Vec3::Down * 0.12f, 0.13f, 4);
  }
  m.Paint(Charcoal).Tube(wire, 0.02f, 3);
}

void SpiltTrolley(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Detail);
  // The trolley is modelled upright, then rolled by 90 degrees and raised by about half its width
  // so that it rests on its side. Its mouth ends up towards -X, where the shopping is strewn.
  m.At({0.5f, 0.33f, 0}, {0, 0, 90}, [&] {
    m.Paint(Silver, Pattern::Corrugated).Taper({0, 0.45f, 0}, {0.5f, 0.75f}, {0.62f, 1}, 0.5f);
    m.Paint(Red).Box({0, 1.05f, -0.58f}, {0.62f, 0.06f, 0.06f});
    ForCorners({0.45f, 0.7f}, [&](Vec3 foot) {
      m.Paint(Steel).Block(foot, {0.04f, 0.45f, 0.04f}).Paint(Tyre).Sphere(foot, 0.08f, 4);
    });
  });
  for (const Color& color : Brights) {
    const Vec3 at{lot.Luck.Range(-2, -0.7f), 0, lot.Luck.Range(-0.9f, 0.9f)};
    m.Paint(color).At(at, {0, lot.Luck.Range(0, 90), 0}, [&] { m.Block({}, {0.3f, 0.2f, 0.42f}); });
  }
}

}  // namespace content::pieces
