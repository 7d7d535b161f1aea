/*
 * Builds the port: a town on a grid, the harbour front, a scrapyard and an airfield, and it
 * supplies the ship hull that the carrier also uses. BuildPort runs the four parts one after the
 * other. In the town a map of letters picks the builder for each block, once its pavement is laid.
 * The harbour sets many lots straight at world positions, and the cranes, the freighter and the
 * quay line up only through those numbers, so moving one means checking the others. Variety comes
 * from each lot's Luck, or from a Dice seeded by position for the containers ashore.
 */
#include "content/map/districts/districts.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "content/map/scenery/life.h"

namespace content {
namespace {

using namespace palette;

constexpr float ContainerHeight = 2.6f;
// The harbour picks from these with % 4, so a change in their number has to be made there too.
constexpr Color Sheds[] = {Color::Hex(0x6E93B5), Color::Hex(0xB9735A), Color::Hex(0xC9CDC4), Color::Hex(0x7FA38B)};

// From above, north at the top: works, high and low flats, houses, the police.
constexpr const char* Blocks[] = {"ffhh", "fFFh", "wFPf", "wwfh"};

void BuildWorks(Lot& block, float plot) {
  block.PaveWithSlabs({}, {plot, plot});
  buildings::Warehouse(block.At(-22, 8), {34, 56}, 9, block.Luck.Pick(Sheds));
  buildings::Warehouse(block.At(22, -18, 180), {30, 38}, 7, block.Luck.Pick(Sheds));
  for (const float x : {14.f, 31.f}) buildings::Tank(block.At(x, 26), 6.5f, block.Luck.Range(9, 15), Silver);
  MeshBuilder& m = block.Mesh(Batch::Landmark);
  m.Push()
      .Move({-30, 0, -32})
      .Lathe({{2.4f, 0}, {1.8f, 26}, {1.7f, 31}, {1.6f, 36}, {1.5f, 41}, {0, 40}}, 8,
             [&](int band, int) {
               // Band 0 is the brick shaft up to 26, and the bands above it alternate white and
               // red. The last one runs inwards from 41 down to 40, which gives the chimney a
               // hollow mouth.
               m.Paint(band == 0 ? Brick : band % 2 ? White : Red);
             })
      .Pop();
  block.Solid({-30, 0, -32}, {3.6f, 41, 3.6f});
  block.Install(life::ChimneySmoke(), {-30, 41, -32});
  block.Prop(life::Dumpster(), {2, 0, 38});
  for (const float x : {-14.f, -12.f, -9.f}) block.Prop(fixtures::Crate(), {x, 0, -26});
}

void BuildTown(Scenery& scenery) {
  const plan::Grid& grid = plan::PortCity;
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      Lot block(scenery, {grid.Block(column, row)});
      BuildPavement(block, grid);
      // Row 0 of the grid is the southernmost and so reads the last string: with four rows, row 1
      // reads Blocks[2], "wFPf". The map holds four rows of four letters, and the grid must not be
      // larger.
      switch (Blocks[grid.Rows - 1 - row][column]) {
        case 'w': BuildWorks(block, grid.PlotSize()); break;
        case 'F': BuildTerraces(block, grid.PlotSize(), 4, 9); break;
        case 'f': BuildTerraces(block, grid.PlotSize(), 2, 4); break;
        case 'h': BuildSuburb(block, grid.PlotSize()); break;
        // P ends up here, as would any unknown letter. The station is placed by the world position
        // of its door, so P has to stand on the block that holds that door.
        default:
          BuildPoliceBlock(block, grid.PlotSize(), Place::PortPoliceDoor, SpotRow::PortParking, 3, "港口警局 POLICE");
      }
    }
  }
}

/// A gantry crane whose boom reaches out along +Z.
void BuildCrane(Lot&& lot) {
  constexpr float Deck = 30, Apex = 46;
  MeshBuilder& m = lot.Mesh(Batch::Landmark).Paint(Orange, finish::Satin);
  // Beams at x 7 are repeated at -7, and the ones that lean in to x 0 meet their mirror images at
  // the apex.
  m.Mirrored([&] {
    for (const float z : {-9.f, 9.f}) m.Beam({7, 0, z}, {7, Deck, z}, 1.3f);
    m.Beam({7, 12, -9}, {7, 12, 9}, 1)
        .Beam({7, 12, -9}, {7, Deck, 9}, 0.7f)
        .Beam({2.5f, Deck, -22}, {2.5f, Deck, 48}, 1.2f, 1.8f);
    m.Beam({7, Deck, 9}, {0, Apex, 6}, 0.9f)
        .Beam({0, Apex, 6}, {2.5f, Deck, 40}, 0.35f)
        .Beam({0, Apex, 6}, {2.5f, Deck, -20}, 0.35f);
  });
  // These beams already cross from side to side, so they stay out of the mirrored part. The legs'
  // solids are set for both sides by hand.
  for (const float z : {-9.f, 9.f}) {
    m.Beam({-7, Deck, z}, {7, Deck, z}, 1.4f);
    for (const float x : {-7.f, 7.f}) lot.Solid({x, 0, z}, {1.4f, Deck, 1.4f});
  }
  m.Paint(White, Pattern::Corrugated)
      .Box({0, Deck + 3, -13}, {8, 4.5f, 12})
      .Paint(Glass, finish::Glass)
      .BevelBox({0, Deck - 2.4f, 20}, {3, 2.6f, 3.5f}, 0.4f);
  m.Paint(Charcoal).Beam({0, Deck, 26}, {0, 19, 26}, 0.25f).Paint(Yellow).Box({0, 19, 26}, {12, 0.6f, 2.4f});
  // Follows the boom: 13 plus or minus 35 is -22 to 48.
  lot.Solid({0, Deck - 1, 13}, {6, 2, 70});
  lot.Fix(fixtures::WarningLight(), {0, Apex + 1, 6});
}

// Piles up containers on a grid centred on the lot. The Dice is taken by value, so the caller's
// own doesn't advance, and equal seeds give equal stacks.
void StackContainers(const Lot& lot, int across, int along, int tallest, Dice luck) {
  for (int i = 0; i < across * along; ++i) {
    // The height of a pile is drawn once, as its loop starts, not again for each level.
    for (int level = 0, levels = luck.Int(1, tallest + 1); level < levels; ++level) {
      // Six across gives columns from -2.5 to 2.5, times 2.8, so -7 to 7. The last argument raises
      // each level by one container.
      fixtures::Container(lot.At((i % across - (across - 1) / 2.f) * 2.8f, (i / across - (along - 1) / 2.f) * 12.8f, 0,
                                 level * ContainerHeight));
    }
  }
}

void BuildFreighter(Lot&& lot) {
  constexpr Vec3 Size{22, 7, 150};
  BuildHull(lot, Size, Navy);
  // Seven rows around z 4 reach back to about -41, which keeps them clear of the deckhouse, whose
  // front is at -48.
  StackContainers(lot.At(0, 4, 0, Size.y), 6, 7, 3, lot.Luck);
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  m.Paint(White, Pattern::Windows).Block({0, Size.y, -54}, {18, 14, 12});
  m.Paint(White, Pattern::RibbonWindows).Box({0, Size.y + 15.7f, -52}, {23, 3.4f, 8});
  m.Paint(Red).Taper({0, Size.y, -65}, {6, 7}, {4, 5}, 20, {0, -1});
  lot.Solid({0, Size.y, -57}, {18, 17, 20});
}

void BuildQuay(Scenery& scenery) {
  constexpr int Stretches = 5;
  constexpr float Length = (plan::QuayNorth - plan::QuaySouth) / Stretches, Wall = 26, Depth = 12;
  for (int i = 0; i < Stretches; ++i) {
    // The lot's origin lies on the quay's edge at the middle of its stretch, so +X runs inland and
    // y 0 is the quay's surface.
    Lot lot(scenery, {{plan::QuayEdge, plan::QuayHeight, plan::QuaySouth + (i + 0.5f) * Length}});
    // The wall's landward side stands under the quay's paving and never shows; its ends close the seams between
    // stretches.
    MeshBuilder& wall = lot.Mesh(Batch::Landmark).Paint(Concrete.Shaded(0.85f), Pattern::Bricks);
    const float half = Length / 2;
    wall.Face({{0, -Depth, -half}, {0, -Depth, half}, {0, 0, half}, {0, 0, -half}}, Vec3::Left);
    // The sign of end also gives the direction each of these walls faces, outwards at both ends.
    for (const float end : {-half, half})
      wall.Face({{0, -Depth, end}, {Wall, -Depth, end}, {Wall, 0, end}, {0, 0, end}}, {0, 0, end});
    lot.Solid({Wall / 2, -Depth, 0}, {Wall, Depth, Length});
    lot.PaveWithSlabs({plan::QuayWidth / 2, 0}, {plan::QuayWidth, Length});
    lot.Pave({0.9f, 0}, {0.4f, Length}, Yellow, Pattern::None, 1);
    for (float z = 12 - Length / 2; z < Length / 2; z += 24) {
      Lot edge = lot.At(0, z);
      edge.Mesh(Batch::Detail)
          .Move({2, 0, 0})
          .Paint(Charcoal)
          .Lathe({{0.22f, 0}, {0.18f, 0.45f}, {0.36f, 0.6f}, {0, 0.7f}}, 6);
    }
    // Lamps at the quarter points stay half a stretch apart, even across a seam.
    for (const float z : {-Length / 4, Length / 4}) fixtures::Lamp(lot, {plan::QuayWidth - 3, z}, -90);
  }
}

void BuildHarbour(Scenery& scenery) {
  BuildQuay(scenery);
  // Sets a lot on the quay by world X and Z. A heading of 270 turns its +Z towards -X, which is
  // out to sea.
  const auto ashore = [&](float x, float z, float heading = 0) {
    return Lot(scenery, {{x, plan::QuayHeight, z}, heading});
  };
  // The hoist hangs 26 along the boom, so at x -2213, nearly over the freighter's middle at -2214.
  for (const float z : {1235.f, 1300.f}) BuildCrane(ashore(-2187, z, 270));
  BuildFreighter(Lot(scenery, {{-2214, SeaLevel, 1270}}));
  for (const float z : {1060.f, 1115.f, 1245.f, 1300.f}) {
    // The seed comes from the position, 1060 + 2135 = 3195 for the first field. The eight seeds
    // all differ, and moving a field reshuffles it.
    for (const float x : {-2135.f, -2090.f}) StackContainers(ashore(x, z), 7, 3, 3, Dice(RoundToInt(z - x)));
  }
  // The colour follows from z: 1385 / 50 rounds to 28 and gives 0, 1435 gives 1 and 985 gives 0,
  // so the two neighbours differ.
  for (const float z : {1385.f, 1435.f, 985.f})
    buildings::Warehouse(ashore(-2092, z, 270), {36, 54}, 9, Sheds[RoundToInt(z / 50) % 4]);
  buildings::Hangar(ashore(-2138, 930, 270), {32, 38}, 11);
  Lot promenade = ashore(-2110, 1620, 270);
  promenade.Pave({0, 48}, {300, 80}, Color::Hex(0xD9C8B4), Pattern::Paving, 1);
  for (float x = -120; x <= 150; x += 34) {
    // The first step, at -120, gets no flats but keeps its trees, tables and stall. Flats 30 wide
    // every 34 leave gaps of 4.
    if (x > -90) buildings::Apartments(promenade.At(x, -12), {30, 16}, promenade.Luck.Int(2, 5));
    promenade.Tree(x + 10, 62, TreeKind::Palm);
    promenade.Tree(x + 17, 14, TreeKind::Palm);
    promenade.Prop(fixtures::Bench(), {x, 0, 66});
    for (const float along : {-6.f, 0.f, 6.f}) dressing::CafeTable(promenade.At(x + along, 3));
    dressing::FlowerBed(promenade.At(x, 40), {14, 3});
    dressing::Stall(promenade.At(x + 17, 28));
    fixtures::Lamp(promenade, {x - 7, 64}, 180);
  }
  promenade.Install(life::Surf(), {-90, 0, 95});
  promenade.Prop(life::Chat(8), {-60, 0, 55}, 40);
  BuildMooring(scenery, plan::Marina);
  BuildMooring(scenery, plan::SeaplaneBase);
  for (const float z : {1020.f, 1150.f, 1350.f}) dressing::Floodlight(ashore(-2062, z, 270));
  for (const float z : {1005.f, 1350.f, 1410.f, 1440.f}) dressing::Pallets(ashore(-2130, z, 90), 6);
  Lot quay(scenery, At(Place::Quay));
  for (const float x : {28.f, 29.5f, 31.f}) quay.Prop(fixtures::Barrel(), {x, 0, 20});

  Lot platform(scenery, At(Place::HarbourPlatform));
  // The box is centred 0.6 down, so its top lies level with the anchor. The solid below has the
  // same top but goes down to 8.
  MeshBuilder& m = platform.Mesh(Batch::Landmark).Paint(Concrete, Pattern::Grain).Box({0, -0.6f, 0}, {30, 1.2f, 30});
  for (const float z : {-12.f, 12.f}) m.Paint(Yellow).Mirrored([&] { m.Cylinder({12, -14, z}, {12, -1, z}, 1.3f, 8); });
  platform.Solid({0, -8, 0}, {30, 8, 30});

  Lot breakwater(scenery, {{-2470, SeaLevel, 1010}, 8});
  breakwater.Mesh(Batch::Landmark).Paint(Rock, Pattern::Bricks).Taper({0, -6, 0}, {30, 470}, {7, 450}, 9);
  breakwater.Solid({0, -6, 0}, {12, 9, 452});
  // The breakwater's top is at -6 + 9 = 3, where the beacon stands. It ends at 14, just under the
  // warning light.
  MeshBuilder& beacon = breakwater.Mesh(Batch::Building).Move({0, 3, 220});
  beacon.Lathe({{2, 0}, {1.6f, 4}, {1.3f, 8}, {2, 8.4f}, {0, 11}}, 8,
               [&](int band, int) { beacon.Paint(band == 1 ? White : Green); });
  breakwater.Fix(fixtures::WarningLight(), {0, 14.5f, 220});
  for (const float z : {1360.f, 1600.f}) Lot(scenery, {{-2480, SeaLevel, z}}).Fix(fixtures::Buoy());
}

void BuildScrapyard(Lot&& lot) {
  constexpr float Half = 46;
  constexpr Color Wrecks[] = {Rust, Maroon, Steel, Olive, Navy, Silver};
  lot.Pave({}, {2 * Half, 2 * Half}, Earth.Shaded(0.85f));
  // Turns of -90, 0 and 90 degrees cover three sides with one piece of code. The fourth is fenced
  // further down, with a gap of 18 for the gate.
  for (int side = -1; side <= 1; ++side) {
    Lot edge = lot.At(0, 0, side * 90.f);
    fixtures::Fence(edge, {-Half, Half}, {Half, Half}, 2.6f, Rust, Pattern::Corrugated);
    // Stopping at 30 keeps a row out of the corner, where the next side's piles stand 38 from the
    // middle.
    for (float x = -30; x <= 30; x += 7.5f) {
      Lot pile = edge.At(x, 38, lot.Luck.Range(-25, 25));
      const int cars = lot.Luck.Int(1, 5);
      for (int i = 0; i < cars; ++i) {
        // 0.95 is the height of one wreck, 0.65 of body and 0.3 of cabin, so each rests on the one
        // below. Push and Pop keep one wreck's turn from tilting the next.
        MeshBuilder& m = pile.Mesh(Batch::Detail)
                             .Push()
                             .Move({0, i * 0.95f, 0})
                             .Turn({lot.Luck.Range(-5, 5), lot.Luck.Range(-18, 18), 0});
        m.Paint(lot.Luck.Pick(Wrecks))
            .Taper({}, {1.9f, 4.3f}, {1.75f, 4}, 0.65f)
            .Paint(Charcoal)
            .Taper({0, 0.65f, -0.3f}, {1.6f, 2.2f}, {1.3f, 1.5f}, 0.3f)
            .Pop();
      }
      pile.Solid({}, {2.2f, cars * 0.95f, 4.3f});
    }
  }
  for (const float side : {-1.f, 1.f})
    fixtures::Fence(lot, {side * 9, -Half}, {side * Half, -Half}, 2.6f, Rust, Pattern::Corrugated);
  dressing::Patches(lot.At(0, 0), 29, Earth.Shaded(0.72f));
  for (const float x : {-24.f, -28.f, -33.f}) dressing::Tyres(lot.At(x, -41, x * 20));
  buildings::Warehouse(lot.At(22, -37), {14, 10}, 4, Olive);
  for (const float x : {-14.f, -15.f, -17.f}) lot.Prop(fixtures::Barrel(), {x, 0, -41});
}

void BuildAirfield(Scenery& scenery) {
  BuildRunway(scenery, plan::PortAirfield, {40, 900}, "09", "27");
  Lot field(scenery, plan::PortAirfield);
  field.PaveWithSlabs({110, -235}, {100, 400});
  // These strips run from x 20, the runway's edge, to 60, where the slabs of the apron begin.
  for (const float z : {-405.f, -235.f, -65.f}) field.Pave({40, z}, {40, 50}, Asphalt.Shaded(1.15f));
  BuildStands(scenery, SpotRow::PortStands, 40);
  BuildHelipads(scenery, SpotRow::PortHelipads);
  for (const float z : {-400.f, -250.f}) buildings::Hangar(field.At(176, z, -90), {38, 34}, 12);
  BuildControlTower(field.At(172, -190), 22);
  dressing::Tanker(field.At(153, -210, -90), Red);
  for (const float z : {-365.f, -285.f}) dressing::Floodlight(field.At(158, z, -90));
  field.Install(fixtures::Barrier(13), {175, 0, -320}, -90);
}

}  // namespace

// Lofts a hull along Z from five cross sections, stern first and bow at +Z. Height 0 is the
// waterline for lots set at sea level, with the bottom 3 below it and the deck at size.y.
void BuildHull(Lot& lot, const Vec3& size, const Color& color) {
  const auto station = [&](float along, float beam, float rake = 0) {
    const float x = size.x / 2 * beam;
    Ring ring = SymmetricRing(along * size.z, {{x * 0.6f, -3}, {x * 0.85f, 1}, {x, size.y - 0.6f}, {x, size.y}});
    // Rake shifts a point by its depth under the deck, so the deck line stays put. On a hull 7
    // high, the bow's 0.7 puts the bottom, 10 lower, 7 further back.
    for (Vec3& point : ring) point.z += rake * (point.y - size.y);
    return ring;
  };
  MeshBuilder& m = lot.Mesh(Batch::Landmark);
  m.Loft({station(-0.5f, 0.8f, -0.3f), station(-0.4f, 1), station(0.3f, 1), station(0.42f, 0.65f, 0.3f),
          station(0.5f, 0.03f, 0.7f)},
         true, [&](int segment, int side) {
           // Sides count round the ring from the bottom: 1 and 5 are the flanks, 2 and 4 the 0.6
           // high rim and 3 the deck, which leaves maroon for the underwater part. Another point
           // in the ring would renumber them.
           m.Paint(segment < 0 || side == 1 || side == 5 ? color
                   : side == 3                           ? Grey
                   : side == 2 || side == 4              ? White
                                                         : Maroon);
         });
  // Reaches from -0.49 to 0.41 of the length, so it ends about where the bow begins to narrow
  // sharply.
  lot.Solid({0, -3, -0.04f * size.z}, {size.x * 0.95f, size.y + 3, size.z * 0.9f});
}

void BuildPort(Scenery& scenery) {
  BuildTown(scenery);
  BuildHarbour(scenery);
  BuildScrapyard(Lot(scenery, At(Place::Scrapyard)));
  BuildAirfield(scenery);
}

}  // namespace content
