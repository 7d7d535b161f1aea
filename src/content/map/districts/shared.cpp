/*
 * Holds the builders that districts have in common: pavements and the blocks inside them, runways,
 * aircraft stands, helipads, walkways and moorings. Block builders take a lot centred on the block
 * and a plot size, and mostly build one side and repeat it by turning. The runway, stand, helipad
 * and mooring builders make their own lots from anchors. BuildWalk is the base for moorings and
 * jetties and gives both the planks and the slope to walk on. Random choices draw from the block's
 * Luck, so the order of the draws is part of the result.
 */
#include "content/map/districts/districts.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/world/distance_culling.h"

namespace content {

using namespace palette;

namespace {

/// A figure or the letter L or R, in strokes, 5 m wide and 14 m long.
void PaintCharacter(MeshBuilder& m, char character, Vec2 at) {
  // Top, upper right, lower right, bottom, lower left, upper left, middle.
  static const std::map<char, int> strokes{{'0', 0x3F}, {'1', 0x06}, {'2', 0x5B}, {'3', 0x4F}, {'4', 0x66},
                                           {'7', 0x07}, {'9', 0x6F}, {'L', 0x38}, {'R', 0x77}};
  // The strokes' middles in the order of the bits, from bit 0: 0x07, the figure 7, sets the first
  // three, so top, upper right and lower right.
  constexpr Vec2 Middles[] = {{0, 7}, {2, 3.5f}, {2, -3.5f}, {0, -7}, {-2, -3.5f}, {-2, 3.5f}, {0, 0}};
  for (int i = 0; i < 7; ++i) {
    // Strokes 0, 3 and 6 lie across and the others upright. The table has no 5, 6 or 8, and at()
    // throws for a missing character, so a runway name that uses one needs a new entry first.
    if (strokes.at(character) >> i & 1)
      m.Floor({at.x + Middles[i].x, PaintLift, at.y + Middles[i].y}, i % 3 == 0 ? Vec2{5, 1.8f} : Vec2{1.1f, 8.8f});
  }
}

/// Half a runway, from its middle back to one threshold.
void BuildRunwayEnd(Lot&& lot, Vec2 size, const std::string& name) {
  const float start = -size.y / 2, edge = size.x / 2;
  MeshBuilder& m = lot.Mesh(Batch::Marking).Paint(White);
  for (size_t i = 0; i < name.size(); ++i)
    PaintCharacter(m, name[i], {(i - (name.size() - 1) / 2.f) * 7.5f, start + 62});
  // Stops short of 0, the runway's middle, so that the two halves never paint the same dash twice.
  for (float z = start + 100; z < 0; z += 50) m.Floor({0, PaintLift, z}, {0.9f, 26});
  m.Mirrored([&] {
    for (float x = 3; x < edge - 3; x += 3.6f) m.Paint(White).Floor({x, PaintLift, start + 22}, {1.8f, 28});
    m.Floor({edge - 1.2f, PaintLift, start / 2}, {0.8f, -start}).Floor({edge / 2, PaintLift, start + 200}, {5, 40});
    m.Paint(Charcoal).Floor({3.5f, PaintLift, start + 170}, {1.4f, 110});
  });
  // The node sits on the threshold, so the lamps below count their z from there and not from the
  // runway's middle. The builder captures by value and so doesn't depend on this call's locals.
  lot.Install({"RunwayLights",
               [=](Node& node) {
                 node.SetLayer(ExtraLayer).Add<RunwayLight>();
                 node.Add<DistanceRunway>();
                 const auto halo = [&](float x, float z, const Color& color, bool always) {
                   Node& lamp = node.AddChild("Halo", {x, 0.5f, z});
                   auto& light = lamp.Add<Light>();
                   light.Halo = true;
                   light.Tint = color;
                   light.AfterDark = !always;
                   lamp.Add<HaloOne>();
                 };
                 // The lamps at z 0 are green and lit by day too, the rest only after dark. On a
                 // 900 long runway they follow every 65 up to 390, as 455 would pass the middle.
                 for (const float x : {-edge - 2, edge + 2}) {
                   halo(x, 0, {0.2f, 1, 0.4f}, true);
                   for (float z = 65; z <= -start; z += 65) halo(x, z, palette::Lamp, false);
                 }
               }},
              {0, 0, start});
}

}  // namespace

void BuildPavement(Lot& block, const plan::Grid& grid) {
  const float size = grid.BlockSize(), kerb = size / 2;
  const auto rim = [&](float inset, float y) {
    Ring ring = BevelRing({}, size - 2 * inset, size - 2 * inset, 1.6f - inset * 0.6f);
    // The ring comes flat in X and Y, so its Y becomes the ground's Z here.
    for (Vec3& point : ring) point = {point.x, y, point.y};
    return ring;
  };
  block.Mesh(Batch::Detail)
      .Paint(Color::Hex(0xD5D3CC))
      .Loft({rim(0, -plan::KerbHeight), rim(0.04f, 0), rim(0.35f, 0)}, false);
  // The pavement is a frame: what a block holds paves its own plot.
  const float strip = plan::PavementWidth;
  MeshBuilder& m = block.Mesh(Batch::Paving).Paint(Pavement, Pattern::Paving);
  block.Solid({0, -1, 0}, {size, 1, size});
  for (int side = 0; side < 4; ++side) {
    // 1.39 is the bevel that rim gives at an inset of 0.35, 1.6 - 0.35 * 0.6. These numbers have
    // to change together, or the paving no longer meets the kerb.
    const float out = kerb - 0.35f, in = kerb - strip, cut = out - 1.39f;
    m.At({}, {0, side * 90.f, 0}, [&] {
      // A quarter of the frame. Its outer corners lie 0.7 in, about halfway along the bevel, where
      // the next quarter takes over.
      m.Face({{-in, 0, in},
              {-out + 0.7f, 0, out - 0.7f},
              {-cut, 0, out},
              {cut, 0, out},
              {out - 0.7f, 0, out - 0.7f},
              {in, 0, in}},
             Vec3::Up);
    });
    Lot edge = block.At(0, 0, side * 90.f);
    // Each side gets its own Dice for a single draw from the block, so however many draws a side
    // makes, the other sides and the buildings stay as they were.
    Dice luck(block.Luck.Next());
    const float line = kerb - 0.8f;
    for (const float x : {-0.36f, 0.14f}) fixtures::Lamp(edge, {x * size, line}, 0);
    edge.Prop(fixtures::TrafficLight(), {kerb - 5, 0, line}, -90);
    edge.Prop(luck.Chance(0.5f) ? fixtures::Bin() : fixtures::Hydrant(), {luck.Range(0.18f, 0.24f) * size, 0, line});
    if (luck.Chance(0.12f)) fixtures::BusShelter(edge.At(-0.29f * size, kerb - 3.7f));
    // Ends the side without trees, so anything added below here is skipped as well.
    if (!luck.Chance(0.7f)) continue;
    for (const float x : {-0.22f, 0.3f})
      edge.Tree(x * size, line - 0.2f, luck.Chance(0.2f) ? TreeKind::Maple : TreeKind::Birch, 0.72f);
  }
}

void BuildTerraces(Lot& block, float plot, int fewestStoreys, int mostStoreys) {
  constexpr float Depth = 17;
  // On a plot of 100, run is 82 and a side's second building ends at 28.5. The next side's
  // building starts between 31.5 and 32.5, depending on its setback, which leaves an alley 3 to 4
  // wide.
  const float run = plot - Depth - 1;
  block.Pave({}, {plot, plot}, Pavement.Shaded(0.94f), Pattern::Paving);
  block.Pave({}, Vec2{1, 1} * (plot - 2 * Depth - 10), Grass, Pattern::Grain, 1);
  for (int side = 0; side < 4; ++side) {
    Lot edge = block.At(0, 0, side * 90.f);
    const float split = block.Luck.Range(0.38f, 0.62f) * run, left = 0.5f - plot / 2;
    // Each side starts at its own corner and stops short of the next side's building, leaving an alley.
    for (const Vec2 span : {Vec2{0, split}, Vec2{split, run - 4}}) {
      const float setBack = block.Luck.Range(0.5f, 1.5f);
      buildings::Apartments(edge.At(left + (span.x + span.y) / 2, (plot - Depth) / 2 - setBack),
                            {span.y - span.x, Depth}, block.Luck.Int(fewestStoreys, mostStoreys + 1));
    }
    edge.Tree(block.Luck.Range(3, plot / 8), plot / 9, TreeKind::Oak);
  }
}

void BuildSuburb(Lot& block, float plot) {
  // Rounds down, then shares out the rest: a plot of 100 gets 4 houses, each 25 wide. A plot under
  // 22 gets none.
  const int houses = static_cast<int>(plot / 22);
  const float width = plot / houses;
  block.Pave({}, {plot, plot}, Grass);
  for (const float turn : {0.f, 180.f}) {
    const Lot row = block.At(0, 0, turn);
    for (int i = 0; i < houses; ++i)
      buildings::Homestead(row.At((i + 0.5f) * width - plot / 2, plot / 4), {width, plot / 2});
  }
}

void BuildPoliceBlock(Lot& block, float plot, Place door, SpotRow bays, int storeys, const std::string& name) {
  // The station and the bays are placed by world positions made relative by subtraction, so the
  // block must not be turned.
  const Vec3 doorstep = At(door).Position - block.Where.Position;
  const float yard = plot / 2 - 6;
  // The front paving begins at z -6 whatever the plot's size, just where the yard behind it ends.
  block.Pave({0, (plot / 2 - 6) / 2}, {plot, plot / 2 + 6}, Pavement, Pattern::Paving);
  block.Pave({0, -6 - yard / 2}, {plot, yard}, Asphalt.Shaded(1.12f));
  block.Pave({0, -6 - yard / 2}, {6, yard}, Color::Hex(0x9FB0C8), Pattern::Paving, 1);
  buildings::PoliceStation(block.At(doorstep.x, doorstep.z, 180), storeys > 3 ? 42 : 33, storeys, name);
  for (const float side : {-1.f, 1.f})
    dressing::Patches(block.At(side * (yard / 2 + 4), -6 - yard / 2), yard / 2 - 4, Asphalt.Shaded(1.03f));
  block.Prop(life::Caller(storeys, true), {8, 0, -1.5f}, 200);
  for (const Anchor& bay : Spots(bays)) {
    const Vec3 at = bay.Position - block.Where.Position;
    fixtures::ParkingBay(block.At(at.x, at.z, bay.Heading));
  }
  for (const float side : {-1.f, 1.f}) {
    fixtures::Lamp(block, {side * 20, -6}, 180);
    dressing::FlowerBed(block.At(side * 27, -4.5f), {9, 2});
    dressing::Planter(block.At(side * (plot / 2 - 2), -8), TreeKind::Birch);
    block.Prop(fixtures::Bench(), {side * 11, 0, 0.5f}, 180);
    block.Prop(fixtures::Cone(), {side * 3.6f, 0, -7});
    MeshBuilder& m = block.Mesh(Batch::Detail);
    m.Paint(White).Cone({side * 15, 0, -3}, {side * 15, 10, -3}, 0.1f, 0.05f, 5, false);
    m.Paint(side > 0 ? PoliceBlue : Gold)
        .Sheet({{side * 15, 9.9f, -3},
                {side * 15 + 2.6f, 9.7f, -3.5f},
                {side * 15 + 2.6f, 8.1f, -3.5f},
                {side * 15, 8.3f, -3}});
  }
}

void BuildRunway(Scenery& scenery, const Anchor& middle, Vec2 size, const std::string& nearName,
                 const std::string& farName) {
  Lot lot(scenery, middle);
  lot.Pave({}, size, Asphalt.Shaded(0.92f));
  BuildRunwayEnd(lot.At(0, 0), size, nearName);
  BuildRunwayEnd(lot.At(0, 0, 180), size, farName);
  lot.Install(fixtures::WindSock(), {size.x / 2 + 25, 0, 120 - size.y / 2}, 160);
}

void BuildStands(Scenery& scenery, SpotRow row, float length) {
  for (const Anchor& stand : Spots(row)) {
    Lot lot(scenery, stand);
    lot.Mesh(Batch::Marking)
        .Paint(Yellow)
        .Floor({0, PaintLift, length / 2 - 8}, {0.4f, length})
        .Floor({0, PaintLift, -8}, {7, 0.4f});
    fixtures::LightPool(lot, {}, 22);
  }
}

void BuildHelipads(Scenery& scenery, SpotRow row) {
  for (const Anchor& pad : Spots(row)) fixtures::Helipad(Lot(scenery, pad));
}

// Lays a walkway whose upper surface runs from one point to the other. The points must lie apart
// on the ground: equal ones would give no piles and a division of 0 by 0, and one straight above
// the other gives no sideways direction.
void BuildWalk(Lot& lot, const Vec3& from, const Vec3& to, float width) {
  constexpr float Thickness = 0.4f;
  // The beam is centred on its line, so it goes down by half its thickness to bring its top up to
  // the given points.
  const Vec3 down = Vec3::Down * (Thickness / 2), side = Cross(Vec3::Up, to - from).Normalized() * (width / 2 - 0.1f);
  lot.Mesh(Batch::Building).Paint(Wood.Shaded(1.15f), Pattern::Planks).Beam(from + down, to + down, width, Thickness);
  lot.Slope(from, to, width, Thickness);
  // The number of gaps between piles, none longer than 12: a walk of 35 has 3 gaps and so 4 piles,
  // all along one side.
  const int piles = CeilToInt(Distance(from, to) / 12);
  for (int i = 0; i <= piles; ++i) {
    const Vec3 at = Lerp(from, to, static_cast<float>(i) / piles) - side;
    lot.Mesh(Batch::Detail).Paint(Brown).Cylinder(at + Vec3::Down * 4, at + Vec3::Up * 0.7f, 0.16f, 5);
  }
}

void BuildMooring(Scenery& scenery, const plan::Mooring& mooring) {
  constexpr float Ramp = 20, Width = 3, BerthGap = 4;
  Lot lot(scenery, {mooring.Shore.Position.WithY(SeaLevel), mooring.Shore.Heading});
  const float y = plan::PontoonHeight, walk = mooring.Reach;
  const auto fingerOf = [&](int berth) {
    // The finger lies beside its berth, its near edge 4 from the berth's middle. Three berths
    // spaced 20 apart put the fingers at -25.5, -5.5 and 14.5.
    return (berth - (mooring.Berths - 1) / 2.f) * mooring.Spacing - BerthGap - Width / 2;
  };
  BuildWalk(lot, {0, mooring.Shore.Position.y, 0}, {0, y, Ramp}, 4);
  // Stops at the near edge of the cross walk, as the fingers start at its far edge, so planks of
  // the same height don't overlap. Reach has to be longer than the ramp plus half a width.
  BuildWalk(lot, {0, y, Ramp}, {0, y, walk - Width / 2}, 4);
  BuildWalk(lot, {fingerOf(0) - Width / 2, y, walk}, {fingerOf(mooring.Berths - 1) + Width / 2, y, walk}, Width);
  for (int berth = 0; berth < mooring.Berths; ++berth) {
    BuildWalk(lot, {fingerOf(berth), y, walk + Width / 2}, {fingerOf(berth), y, walk + plan::Mooring::BerthAhead + 5},
              Width);
  }
}

}  // namespace content
