/*
 * Fills the countryside with scenery: a small town, farms, hideouts, a nuclear plant, turbines, a
 * mountain top, and scattered rocks and cottages. BuildCountry and BuildNature are the entry
 * points; they turn places of the plan into a Lot, a local frame, and hand it to a builder that
 * works in metres from its origin. Builders add visible shapes to batched meshes and give
 * collision separately through Solid, so a change to one usually needs the same change to the
 * other. Moving parts and effects are hung on the lot as nodes of their own. The scattered pieces
 * draw from fixed seeds and test each spot against the land, the roads and the plan.
 */
#include "content/kit/effects.h"
#include "content/map/districts/districts.h"
#include "content/map/land.h"
#include "content/map/scenery/buildings.h"
#include "content/map/scenery/dressing.h"
#include "content/map/scenery/fixtures.h"
#include "game/core/layers.h"
#include "game/world/clouds.h"
#include "game/world/distance_culling.h"
#include "game/world/movers.h"

namespace content {
namespace {

using namespace palette;
using buildings::Walls;

constexpr Color BarnRed = Color::Hex(0xB04636), Yard = Color::Hex(0xB3966A);

// The paving ends at z = plot / 2 - 32 and the grass runs from 2 to 34, so the two strips meet
// without a gap or overlap for a plot of 68.
void BuildChurch(Lot& block, float plot) {
  constexpr Color Stone = Color::Hex(0xE6DCC8);
  constexpr float Eaves = 9.5f, Belfry = 22;
  block.Pave({0, -16}, {plot, plot - 32}, Color::Hex(0xCFC4B2), Pattern::Paving);
  block.Pave({0, 18}, {plot, 32}, Grass);
  dressing::Rosette(block.At(0, -18), 8, Slate, White);
  for (const float x : {-13.f, 13.f}) dressing::FlowerBed(block.At(x, 0), {9, 2.4f});
  // Turned by 180, the church's +Z end with tower and door looks at the paved square. The door, at
  // 15.85 in church space, lands at 17 - 15.85 = 1.15 in the block.
  Lot church = block.At(0, 17, 180);
  MeshBuilder &m = church.Mesh(Batch::Landmark), &detail = church.Mesh(Batch::Detail);
  Walls(m.Paint(Stone, Pattern::Bricks), {}, {14, Eaves, 30});
  // The height passed is what remains above the eaves, which keeps the ridge at the plan's
  // ChurchRidge when Eaves changes.
  buildings::GableRoof(m, {0, Eaves, 0}, {14, 30}, plan::ChurchRidge - Eaves, Terracotta, Stone);
  m.Paint(Stone, Pattern::Bricks)
      .Block({0, 0, 12.5f}, {6.5f, Belfry, 6.5f})
      .Paint(White)
      .Box({0, Belfry, 12.5f}, {7.3f, 0.5f, 7.3f});
  // The spire ends at 22 + 13 = 35. The upright of the cross is centred at 36 and 2.6 tall, so its
  // foot at 34.7 is buried in the tip and nothing floats.
  m.Paint(Slate, Pattern::RoofTiles).Taper({0, Belfry, 12.5f}, {6.8f, 6.8f}, {0, 0}, 13);
  church.Solid({}, {14, Eaves + 2, 30});
  church.Solid({0, 0, 12.5f}, {6.5f, Belfry + 4, 6.5f});
  detail.Paint(Gold, finish::Gloss)
      .Box({0, Belfry + 14, 12.5f}, {0.2f, 2.6f, 0.2f})
      .Box({0, Belfry + 14.5f, 12.5f}, {1.4f, 0.2f, 0.2f});
  // A pointed arch as a five-point outline: straight sides up to three quarters of the height,
  // then two slopes to the tip. arch(0, 0, 3, 5) has sides at -1.5 and 1.5 up to 3.75 and its tip
  // at 5.
  const auto arch = [](float at, float sill, float width, float height) {
    return Outline{{at - width / 2, sill},
                   {at - width / 2, sill + height * 0.75f},
                   {at, sill + height},
                   {at + width / 2, sill + height * 0.75f},
                   {at + width / 2, sill}};
  };
  // Four windows, at -11, -5.5, 0 and 5.5. Each is one prism right through the nave, whose walls
  // are at 7, so it shows 8 cm on both sides. The loop stops short of the tower, which begins at
  // 9.25.
  for (float z = -11; z < 9; z += 5.5f)
    detail.Paint(Color::Hex(0x4C5FA8), {.Gloss = 200, .NightGlow = 255}).ExtrudeX(arch(z, 2.8f, 2, 5), -7.08f, 7.08f);
  // The tower's front is at 12.5 + 3.25 = 15.75. Door, belfry openings and clock end slightly
  // beyond it, or the wall would cover them.
  detail.Paint(Brown, Pattern::Planks).ExtrudeZ(arch(0, 0, 3, 5), 15, 15.85f);
  detail.Paint(Charcoal).ExtrudeZ(arch(0, 17, 2, 3.8f), 9.2f, 15.8f).ExtrudeX(arch(12.5f, 17, 2, 3.8f), -3.3f, 3.3f);
  // The hands lie 5 cm in front of the dial, which keeps the two from flickering through each
  // other.
  detail.Paint(White, finish::NightLit)
      .Disc({0, 13, 15.8f}, Vec3::Forward, 1.5f)
      .Paint(Black)
      .Beam({0, 13, 15.85f}, {0, 14.2f, 15.85f}, 0.12f)
      .Beam({0, 13, 15.85f}, {0.8f, 12.7f, 15.85f}, 0.12f);
  for (const float side : {-1.f, 1.f}) {
    for (const float z : {-26.f, -8.f, 10.f, 28.f})
      block.Tree(side * 29, z, z > 0 ? TreeKind::Pine : TreeKind::Maple, 0.8f);
    block.Prop(fixtures::Bench(), {side * 25, 0, -17}, side * -90);
  }
}

// Builds the blocks of the town grid from a small letter map, then the helipads and the houses
// outside the grid.
void BuildTown(Scenery& scenery) {
  constexpr const char* Blocks[] = {"hCh", "PfL"};  // houses, the church; the police, flats, helipads
  const plan::Grid& grid = plan::Town;
  const float plot = grid.PlotSize();
  for (int row = 0; row < grid.Rows; ++row) {
    for (int column = 0; column < grid.Columns; ++column) {
      Lot block(scenery, {grid.Block(column, row)});
      BuildPavement(block, grid);
      // The strings read like a map with the last row on top: with two rows, row 0 takes "PfL".
      // The indexes are not checked, so a larger plan::Town needs more letters here first. 'P' has
      // no case of its own and lands in the default.
      switch (Blocks[grid.Rows - 1 - row][column]) {
        case 'h': BuildSuburb(block, plot); break;
        case 'C': BuildChurch(block, plot); break;
        case 'f': BuildTerraces(block, plot, 2, 3); break;
        // This block gets grass alone; the pads come from BuildHelipads after the loop, which
        // finds them by their SpotRow.
        case 'L': block.Pave({}, {plot, plot}, Grass); break;
        default: BuildPoliceBlock(block, plot, Place::TownPoliceDoor, SpotRow::TownParking, 3, "小镇警局 POLICE");
      }
    }
  }
  BuildHelipads(scenery, SpotRow::TownHelipads);
  // Houses line the outer side of its streets too.
  for (int column = 0; column < grid.Columns; ++column) {
    // Two houses per column on each outer side, 20 m beyond the first and the last street. Those
    // past the last row are turned by 180, so both rows face the town.
    for (const float along : {28.f, 62.f}) {
      buildings::House(Lot(scenery, {grid.Crossing(column, 0) + Vec3{along, 0, -20}}));
      buildings::House(Lot(scenery, {grid.Crossing(column, grid.Rows) + Vec3{along, 0, 20}, 180}));
    }
  }
}

void BuildWindmill(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Building);
  // The profile gives radius and height, from 1 m below the ground so that a slope shows no gap.
  // Band 0 is the white wall up to 13; the later bands are the overhanging cap.
  m.Lathe({{4.6f, -1}, {3, 13}, {3.5f, 13}, {2.6f, 15.5f}, {0, 17}}, 8,
          [&](int band, int) { band == 0 ? m.Paint(White, Pattern::Bricks) : m.Paint(Brown, Pattern::RoofTiles); });
  lot.Solid({}, {6.5f, 16, 6.5f});
  // The sails are a node of their own, outside the batched mesh, so that they can move. Muehlenrad
  // sits on the child and DistanceObject on its parent.
  lot.Install({"Sails",
               [](Node& node) {
                 Node& sails = node.SetLayer(LargeLayer).AddChild("Wheel");
                 sails.Add<Muehlenrad>();
                 node.Add<DistanceObject>();
                 // The mesh is cached under its name, and both farms have a windmill. The builder
                 // must therefore not depend on the lot.
                 Show(sails, CachedMesh("map/sails", [](MeshBuilder& sail) {
                        sail.Paint(Brown).Cylinder({0, 0, -2}, {0, 0, 0.3f}, 0.4f, 6);
                        for (int i = 0; i < 4; ++i) {
                          // Four arms at 0, 90, 180 and 270 degrees. The boards span x from 0.1 to
                          // 2.1, to one side of the spar, as on a real sail.
                          sail.At({}, {0, 0, i * 90.f}, [&] {
                            sail.Paint(Brown)
                                .Box({0, 5, 0}, {0.25f, 10, 0.2f})
                                .Paint(Cream, Pattern::Planks)
                                .Box({1.1f, 6.2f, 0}, {2, 7.4f, 0.08f});
                          });
                        }
                      }));
               }},
              {0, 13.5f, 4.8f});
}

void BuildFarm(Lot&& lot) {
  // The disc is lifted a little so that it doesn't flicker against the land beneath it.
  lot.Mesh(Batch::Paving).Paint(Yard, Pattern::Grain).Disc(Vec3::Up * PavingLift, Vec3::Up, 31);
  buildings::Barn(lot.At(0, 36, 180), {15, 24}, BarnRed);
  buildings::Barn(lot.At(33, 2, -90), {11, 16}, Wood);
  buildings::House(lot.At(-32, 0, 90));
  for (const float x : {15.f, 23.f}) buildings::Tank(lot.At(x, 34), 3.2f, 14, Silver);
  BuildWindmill(lot.At(-34, 38, 150));
  dressing::Patches(lot.At(0, 0), 24, Yard.Shaded(0.86f));
  dressing::Tractor(lot.At(-15, 22, 140));
  dressing::LogPile(lot.At(-27, -17, 30));
  dressing::FlowerBed(lot.At(-25, 9), {2.4f, 6});
  // The remainder is taken before the product, so the bales zigzag between two rows: bale 3 lies
  // at x = 28.6, z = -17.5, turned by 60 degrees.
  for (int i = 0; i < 5; ++i) lot.Prop(fixtures::HayBale(), {22 + i * 2.2f, 0, -20 + i % 2 * 2.5f}, i * 20.f);
  for (const float z : {-20.f, -34.f, 16.f}) lot.Tree(-42, z, TreeKind::Oak);
  fixtures::Fence(lot, {12, -40}, {48, -40}, 1.1f, White, Pattern::Planks);
  fixtures::Fence(lot, {48, -40}, {48, 45}, 1.1f, White, Pattern::Planks);
}

// A cabin on four leaning legs. One leg and one brace are described, then mirrored in x and
// repeated for both signs of z.
void BuildWatchtower(Lot&& lot) {
  MeshBuilder& m = lot.Mesh(Batch::Building).Paint(Brown);
  for (const float z : {-1.f, 1.f})
    m.Mirrored([&] {
      // The legs lean in from 2.2 at the ground to 1.4 at 10 m. At 6.5 m a leg is therefore at
      // about 1.7, which is where the brace from the opposite foot meets it.
      m.Beam({2.2f, 0, z * 2.2f}, {1.4f, 10, z * 1.4f}, 0.3f)
          .Beam({2.2f, 0.5f, z * 2.2f}, {-1.7f, 6.5f, z * 1.7f}, 0.15f);
    });
  m.Paint(Wood, Pattern::Planks)
      .Box({0, 7.4f, 0}, {3.8f, 1.2f, 3.8f})
      .Paint(Rust, Pattern::Corrugated)
      .Taper({0, 10, 0}, {4.6f, 4.6f}, {0, 0}, 1.4f)
      .Box({0, 10, 0}, {4.6f, 0.05f, 4.6f});
  // The legs and the cabin: between the legs there is room.
  for (const float x : {-1.8f, 1.8f})
    for (const float z : {-1.8f, 1.8f}) lot.Solid({x, 0, z}, {1, 10, 1});
  // Solid counts from its underside and Box from its middle, so 6.8 here matches the cabin drawn
  // at 7.4 with a height of 1.2. The leg solids are upright at 1.8, halfway along the lean, and
  // leave 2.6 m between them.
  lot.Solid({0, 6.8f, 0}, {3.8f, 1.2f, 3.8f});
}

// One layout serves three sites; the colour of the sheds and tents is what tells them apart.
// Moving anything here moves it at each of them.
void BuildHideout(Lot&& lot, const Color& sheds) {
  constexpr float Half = 52;
  lot.Mesh(Batch::Paving).Paint(Yard.Shaded(0.92f), Pattern::Grain).Disc(Vec3::Up * PavingLift, Vec3::Up, 40, 11);
  buildings::Warehouse(lot.At(4, 41, 180), {24, 18}, 6, sheds);
  buildings::Barn(lot.At(-40, 8, 90), {11, 17}, Wood.Shaded(0.8f));
  buildings::Warehouse(lot.At(41, 12, -90), {12, 16}, 4, Rust);
  BuildWatchtower(lot.At(-30, -34));
  buildings::Tank(lot.At(-26, 38), 3, 6, Khaki);
  for (const float x : {36.f, 39.f}) fixtures::Container(lot.At(x, -18));
  for (const float x : {20.f, 21.f, 22.5f}) lot.Prop(fixtures::Barrel(), {x, 0, 33});
  // The position doubles as a source of uneven angles: z = -8 gives -72 degrees, z = -12 gives
  // -108.
  for (const float z : {-8.f, -9.5f, -12.f}) lot.Prop(fixtures::Crate(), {-33, 0, z}, z * 9);
  fixtures::Lamp(lot, {-12, 32}, 180);
  dressing::Patches(lot.At(0, 0), 32, Yard.Shaded(0.8f));
  // The angle follows from x so that the tents turn in towards the yard: 20.4 degrees at x = -17,
  // -31.2 at x = 26.
  for (const float x : {-17.f, 18.f, 26.f}) dressing::Tent(lot.At(x, -38, x * -1.2f), sheds);
  dressing::LogPile(lot.At(-42, -14, 80));
  dressing::LogPile(lot.At(-41, 28, 50));
  dressing::Pallets(lot.At(30, 30, 45), 5);
  dressing::Tyres(lot.At(33, -2));
  dressing::Tanker(lot.At(42, 40, -120), Olive);
  for (const Vec2 at : {Vec2{-46, 46}, {-47, -26}, {47, -34}, {46, -4}, {22, 48}})
    lot.Tree(at.x, at.y, at.y < 0 ? TreeKind::Pine : TreeKind::Bush);
  // Each pass fences the +Z edge of a frame turned by -90, 0 or 90 degrees. The -Z edge gets no
  // fence and stays open as the way in.
  for (int side = -1; side <= 1; ++side) {
    Lot edge = lot.At(0, 0, side * 90.f);
    fixtures::Fence(edge, {-Half, Half}, {Half, Half}, 2, Wood.Shaded(0.75f), Pattern::Planks);
  }
}

void BuildCoolingTower(Lot&& lot) {
  constexpr float Height = 90;
  MeshBuilder& m = lot.Mesh(Batch::Landmark).Smooth();
  // Eight profile points make seven bands. Band 0 is the steel foot up to 5 m and band 5 the red
  // ring from 80 to 85; adding a point below the ring shifts these numbers.
  m.Lathe({{34, 0}, {32.5f, 5}, {26, 26}, {21, 48}, {19, 66}, {19.8f, 80}, {20.5f, 85}, {21.5f, Height}}, 18,
          [&](int band, int) {
            m.Paint(band == 0 ? Steel : band == 5 ? Red : Color::Hex(0xDEDCD4));
          });
  // A lid just below the rim hides the hollow inside. Its radius of 21.4 fits the shell there,
  // about 21.44.
  m.Smooth(false).Paint(Steel).Disc({0, Height - 0.3f, 0}, Vec3::Up, 21.4f, 18);
  // Two boxes turned 45 degrees apart stand in for a round body: a wide pair up to 26 m for the
  // flare and a slim pair for the full height.
  for (const float turn : {0.f, 45.f}) {
    Lot core = lot.At(0, 0, turn);
    core.Solid({}, {46, 26, 46});
    core.Solid({}, {33, Height, 33});
  }
  lot.Install({"Steam",
               [](Node& node) {
                 // The steam's own colours are greys about half as bright as it should look.
                 static const MaterialPtr bright = materials::Tinted({1.7f, 1.7f, 1.7f, 0.75f}, materials::Smoke());
                 auto& steam = effects::Steam(node.SetLayer(ExtraLayer), 36);
                 steam.SetMaterial(bright);
                 // Puffs that live 13 to 16 seconds at this rate make a column of about 10 to 13
                 // at a time. Prewarm lets it stand there from the start instead of growing
                 // slowly.
                 steam.Rate = 0.8f;
                 steam.StartLifetime = {13, 16};
                 steam.StartSpeed = 1;
                 steam.Acceleration = {3, 8, 1};
                 steam.EndSize = 2.6f;
                 steam.Spin = 5;
                 steam.Prewarm = true;
                 node.Add<CloudNuclearPlant>();
                 node.Add<DistanceRunway>();
               }},
              {0, Height, 0});
  lot.Fix(fixtures::WarningLight(), {21.5f, Height + 0.5f, 0});
}

void BuildNuclearPlant(Lot&& lot) {
  // The walls run from z = -60 to 240 and 140 m to each side, and the slabs take their middle and
  // size from the same constants: 280 by 300, centred on z = 90.
  constexpr float Side = 140, Front = -60, Back = 240;
  lot.PaveWithSlabs({0, (Front + Back) / 2}, {2 * Side, Back - Front});
  for (const float side : {-1.f, 1.f}) {
    BuildCoolingTower(lot.At(side * 75, 185));
    Lot reactor = lot.At(side * 32, 105);
    reactor.Mesh(Batch::Landmark).Smooth().Paint(White).Lathe({{17, 0}, {17, 28}, {15, 35}, {9, 41}, {0, 43}}, 14);
    reactor.Solid({}, {29, 40, 29});
    // The front wall starts 9 m from the middle on both sides. The 18 m left open is the gate,
    // where the barrier is installed at the end.
    fixtures::Fence(lot, {side * 9, Front}, {side * Side, Front}, 3, Concrete, Pattern::Bricks);
    fixtures::Fence(lot, {side * Side, Front}, {side * Side, Back}, 3, Concrete, Pattern::Bricks);
    for (const float z : {-30.f, 30.f}) fixtures::Lamp(lot, {side * 36, z}, side * -90);
  }
  fixtures::Fence(lot, {-Side, Back}, {Side, Back}, 3, Concrete, Pattern::Bricks);
  buildings::Warehouse(lot.At(0, 66, 90), {30, 110}, 18, Color::Hex(0x6E93B5));
  // The hall is 30 m deep around z = 66, so its front wall is at 51. The sign's frame sits 20 cm
  // before it and is turned to face the gate.
  Lot hall = lot.At(0, 50.8f, 180);
  buildings::Signboard(hall, {0, 12, 0}, {30, 4}, Navy, "核电站 NUCLEAR PLANT");
  buildings::Apartments(lot.At(-85, -10, 90), {45, 18}, 6);
  for (const float z : {-25.f, 0.f, 25.f}) buildings::Tank(lot.At(105, z), 9, 12, Silver);
  lot.Pave({0, -5}, {14, 110}, Asphalt, Pattern::Grain, 1);
  dressing::PipeRack(lot.At(88, 55), 170);
  dressing::PipeRack(lot.At(0, 138, 90), 170);
  for (const float z : {45.f, 60.f, 75.f, 90.f}) {
    for (const float x : {-85.f, -100.f}) dressing::Transformer(lot.At(x, z, 90));
  }
  for (const float z : {40.f, 100.f}) dressing::Pylon(lot.At(-122, z));
  for (const float x : {-48.f, 48.f}) {
    // With x at 48 either way, the lawns are centred 72 m out and run from 17 to 127, clear of the
    // gate. The multiplied tree positions, 33.6 to 105.6, stay on them.
    lot.Pave({x * 1.5f, -52}, {110, 12}, Grass, Pattern::Grain, 1);
    for (const float spread : {0.7f, 1.2f, 1.7f, 2.2f}) lot.Tree(x * spread, -52, TreeKind::Birch, 0.8f);
    dressing::Floodlight(lot.At(x, 44, 180));
  }
  // Ten bays, the last at 11.4. The bay is always drawn, and the lot's dice leave about half of
  // them without a car.
  for (float z = -30; z < 12; z += 4.6f) {
    fixtures::ParkingBay(lot.At(-66, z, 90));
    if (lot.Luck.Chance(0.5f)) fixtures::ParkedCar(lot.At(-66, z, 90));
  }
  dressing::Tanker(lot.At(74, -12), White);
  for (const float z : {40.f, 41.f, 43.f}) lot.Prop(fixtures::Barrel(), {62, 0, z});
  lot.Install(fixtures::Barrier(14), {0, 0, Front});
}

void BuildWindTurbine(Lot&& lot) {
  constexpr float Hub = 52;
  // The mast starts 3 m below the ground, so uneven land doesn't bare its foot.
  lot.Mesh(Batch::Landmark)
      .Smooth()
      .Paint(White)
      .Cone({0, -3, 0}, {0, Hub, 0}, 1.9f, 1, 7, false)
      .Capsule({0, Hub, -2.5f}, {0, Hub, 2.5f}, 1.5f, 1.3f, 6);
  lot.Solid({}, {2.8f, Hub, 2.8f});
  lot.Fix({"Rotor",
           [](Node& node) {
             Show(node.SetLayer(ExtraLayer), CachedMesh("map/turbine", [](MeshBuilder& m) {
                    for (int i = 0; i < 3; ++i)
                      m.At({}, {0, 0, i * 120.f}, [&] {
                        // A thin blade that is widest at 5 m and comes to a point at 24, so with
                        // the hub at 52 the tips pass 28 m above the lot.
                        m.Paint(White).ExtrudeZ({{-0.5f, 0}, {-0.5f, 24}, {1.7f, 5}}, -0.2f, 0.2f);
                      });
                  }));
             auto& spin = node.Add<RotationWheel>();
             spin.direction = Vec3::Forward;
             spin.speed = 55;
           }},
          {0, Hub, 3.6f});
}

void BuildMountain(Scenery& scenery) {
  Lot deck(scenery, At(Place::CliffTop));
  // A short ramp climbs 0.3 m from the ground behind, then the level deck runs to the lot's
  // origin. Both parts must share the point at z = -44, or a step appears.
  BuildWalk(deck, {0, -0.3f, -52}, {0, 0, -44}, 7);
  BuildWalk(deck, {0, 0, -44}, {}, 7);
  MeshBuilder& m = deck.Mesh(Batch::Building).Paint(Red);
  // One strut under the overhang and one handrail, mirrored to the other side. The rails at 3.4
  // stay within the deck's half width of 3.5.
  m.Mirrored([&] { m.Beam({3, -0.4f, -3}, {3, -34, -32}, 0.6f).Beam({3.4f, 1, -44}, {3.4f, 1, -3}, 0.1f); });
  deck.Install(fixtures::WindSock(), {-6, -0.3f, -46});

  Lot summit(scenery, At(Place::Summit));
  buildings::Barn(summit.At(-40, 8, 90), {9, 12}, Wood);
  summit.Prop(fixtures::Bench(), {30, 0, 30}, 45);
  dressing::Patches(summit.At(0, 0), 40, Rock.Shaded(1.1f));
  dressing::Tent(summit.At(-38, 28, 110), Orange);
  for (const float x : {-18.f, 14.f}) dressing::CafeTable(summit.At(x, 44));
  Lot mast = summit.At(-40, -42);
  MeshBuilder& lattice = mast.Mesh(Batch::Landmark);
  lattice.Lathe({{2.4f, 0}, {1.6f, 10}, {1, 20}, {0.6f, 30}, {0.1f, 42}}, 4,
                [&](int band, int) { lattice.Paint(band % 2 ? White : Red); });
  mast.Solid({}, {2.5f, 40, 2.5f});
  mast.Fix(fixtures::WarningLight(), {0, 42, 0});

  Lot strip(scenery, plan::MountainStrip);
  strip.Pave({}, {30, 420}, Yard);
  // Eleven pairs of edge marks. A mark is 7 m long, so the outermost end at 208.5, just inside the
  // strip's end at 210.
  for (float z = -205; z <= 205; z += 41)
    strip.Mesh(Batch::Marking).Paint(White).Mirrored([&] {
      strip.Mesh(Batch::Marking).Floor({14, PaintLift, z}, {1.2f, 7});
    });
  strip.Install(fixtures::WindSock(), {-30, 0, -150});
  buildings::Barn(strip.At(-41, -60, 90), {9, 12}, Olive);
}

/// Boulders on the slopes, and by the wilder shores.
void ScatterRocks(Scenery& scenery) {
  // This counts attempts, not rocks: a spot that fails the tests below is dropped and not
  // replaced.
  constexpr int Tries = 5000;
  const Land& land = TheLand();
  // The fixed seed gives the same rocks on each build. One more or one fewer draw inside the loop
  // would move the rocks after it.
  Dice luck(11);
  for (int i = 0; i < Tries; ++i) {
    Vec3 at{luck.Range(-3000, 3000), 0, luck.Range(-3000, 3000)};
    at.y = land.Height.At(at.x, at.z);
    // True from 2 m out in the water to 42 m inland, and more than 300 m from the beach, which
    // stays clear.
    const bool shore = Abs(land.ToSea.At(at.x, at.z) - 20) < 22 && FlatDistance(at, At(Place::Beach).Position) > 300;
    // A shore rock keeps 120 m from what the plan builds, a mountain rock 25. A spot that is both
    // counts as shore and takes the wider margin.
    if (!(shore || at.y > 70) || land.ToRoad.At(at.x, at.z) < 16 || plan::IsBuiltOn(at.x, at.z, shore ? 120 : 25))
      continue;
    Lot lot(scenery, {at, luck.Range(0, 360)});
    const float size = luck.Range(2, 5);
    MeshBuilder& m = lot.Mesh(Batch::Building).Paint(Rock.Shaded(luck.Range(0.9f, 1.15f)));
    m.At({}, {luck.Range(-30, 30), 0, 20}, [&] { m.Ellipsoid({}, Vec3{1.3f, 0.9f, 1} * size, 5); });
    // The box reaches from one size below the ground to 0.6 of it above: for size 5, from -5 to 3.
    // The buried part leaves no gap on a steep slope.
    lot.Solid({0, -size, 0}, Vec3{1.5f, 1.6f, 1.2f} * size);
  }
}

/// Cottages, here and there along the country roads.
void ScatterCottages(Scenery& scenery) {
  const Land& land = TheLand();
  Dice luck(5);
  for (const traffic::Road& road : Roads().Roads) {
    if (road.Kind != traffic::RoadKind::Country) continue;
    // Cottages keep 90 m from both ends of a road. The random step is taken after a refused spot
    // too, so the loop moves on.
    for (float at = 90; at < road.Line.Length() - 90; at += luck.Range(60, 330)) {
      const float side = luck.Chance(0.5f) ? 1 : -1;
      const Vec3 spot = OnSurface(road.Line.PointAt(at, side * 21));
      // Two points 8 m away must together differ by less than 0.9 m from the spot. Absolute values
      // keep a rise and a drop from cancelling: +0.5 and -0.5 add up to 1 and fail.
      const bool level =
          Abs(land.Height.At(spot.x + 8, spot.z + 8) - spot.y) + Abs(land.Height.At(spot.x - 8, spot.z + 8) - spot.y) <
          0.9f;
      // The spot is 21 m from its own road's line, so the road test mostly catches another road,
      // or the same one bending back.
      if (!level || land.ToRoad.At(spot.x, spot.z) < 13 || land.ToFreshWater.At(spot.x, spot.z) < 80 ||
          plan::IsBuiltOn(spot.x, spot.z, 30))
        continue;
      // Turns the house to face its road, whichever side it stands on: on the right of a road
      // heading 0 it looks to -90.
      Lot lot(scenery, {spot, road.Line.HeadingAt(at) - side * 90});
      buildings::House(lot.At(0, 0));
      lot.Tree(12, 2, TreeKind::Oak, 0.8f);
    }
  }
}

}  // namespace

void BuildCountry(Scenery& scenery) {
  BuildTown(scenery);
  for (const Place farm : {Place::Farm, Place::EastFarm}) BuildFarm(Lot(scenery, At(farm)));
  BuildHideout(Lot(scenery, At(Place::Hideout)), Steel);
  BuildHideout(Lot(scenery, At(Place::UraniumHideout)), Khaki);
  BuildHideout(Lot(scenery, At(Place::ForestHideout)), Olive);
  BuildNuclearPlant(Lot(scenery, At(Place::NuclearPlant)));
  BuildMooring(scenery, plan::LakeJetty);
  buildings::Barn(Lot(scenery, At(Place::LakeJetty).Moved(-17, -22, 90)), {8, 11}, Teal);
  // Five turbines in a slanting row, from x = 150, z = -2130 to x = 630, z = -1990. Each is set on
  // the land at its own spot, and they share one heading.
  for (int i = 0; i < 5; ++i) BuildWindTurbine(Lot(scenery, {OnSurface({150 + i * 120.f, 0, -2130 + i * 35.f}), 200}));
  ScatterCottages(scenery);
}

void BuildNature(Scenery& scenery) {
  BuildMountain(scenery);
  ScatterRocks(scenery);
}

}  // namespace content
